// The language window: opening it, the apply step over the whole language table, the stored
// setting, start-up in English, and closing it without applying.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestDrives.h"
#include "UiTestSupport.h"
#include "app/OpenINIMod.h"
#include "ui/frmLang.h"

namespace {

using pictures::List;

// kFolder plays the program's folder on the fixed test drive, and kIni is the settings file the
// tests look for inside it; its absence after a test shows that nothing was stored.
const std::wstring kFolder = L"D:\\Program";
const std::wstring kIni = L"D:\\Program\\Option.ini";

class LanguageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    testdrives::EmptyDrive(testdrives::kFixed);
    testdrives::MakeFolder(kFolder);
    // Every read of the stored language by the main window goes through this hook, so each test
    // reads its choice from kFolder on the freshly emptied drive.
    main.readLanguage = [] { return OpenINIMod::ReadLanguageFrom(kFolder); };
    OpenINIMod::ReadLanguageFrom(kFolder);  // Option.ini is written beside the "program"
  }

  // Opens the window the way a user does, with a left click on LangBtn, then fetches it through
  // frmLang::Current. It throws instead of returning a bad reference, so a window that fails to
  // open stops the test instead of crashing it.
  frmLang& Open() {
    ClickWith(main.LangBtn.hwnd(), win::MouseLeft);
    frmLang* lang = frmLang::Current();
    if (!lang) throw std::runtime_error("the language window did not open");
    return *lang;
  }

  // Every row of the language table, in both languages.
  void ExpectLanguage(bool english) {
    // pick returns the English text when english is set and the Korean text otherwise, so each
    // text row names both and the check chooses one.
    auto pick = [english](const wchar_t* k, const wchar_t* e) { return std::wstring(english ? e : k); };
    EXPECT_EQ(main.LangType, english ? LangEnglish : LangKorean);
    // Each row names a picture control, the list its pictures come from, and the picture's index
    // in that list for Korean and for English; ScanBtn, for example, expects picture 3 of
    // MainImageList1 in Korean and picture 10 in English.
    struct PictureRow {
      const char* name;
      const win::PictureBox& control;
      List list;
      int korean, english;
    };
    const PictureRow pictureRows[] = {
        {"ScanBtn", main.ScanBtn, List::MainImageList1, 3, 10},
        {"ProtectBtn", main.ProtectBtn, List::MainImageList2, 3, 6},
        {"HiddenBtn", main.HiddenBtn, List::MainImageList3, 3, 6},
        {"Image1", main.Image1, List::MainImageList10, 4, 8},
        {"Image2", main.Image2, List::MainImageList10, 4, 8},
        {"Image3", main.Image3, List::MainImageList10, 3, 7},
        {"Image4", main.Image4, List::MainImageList10, 2, 6},
        {"Image5", main.Image5, List::MainImageList10, 1, 5},
        {"Image6", main.Image6, List::MainImageList10, 9, 10},
        {"DRefreshBtn", main.DRefreshBtn, List::MainImageList8, 5, 7},
        {"ScanStartBtn", main.ScanStartBtn, List::MainImageList8, 3, 10},
        {"HealStartBtn", main.HealStartBtn, List::MainImageList5, 2, 6},
        {"BackBtn", main.BackBtn, List::MainImageList5, 4, 8},
        {"SetOnBtn", main.SetOnBtn, List::MainImageList6, 2, 8},
        {"Refresh1Btn", main.Refresh1Btn, List::MainImageList6, 4, 10},
        {"ProSetBtn", main.ProSetBtn, List::MainImageList9, 2, 4},
        {"SetOptButton", main.SetOptButton, List::MainImageList6, 6, 12},
        {"HiddenStartBtn", main.HiddenStartBtn, List::MainImageList7, 2, 6},
        {"Refresh2Btn", main.Refresh2Btn, List::MainImageList7, 4, 8},
    };
    // Besides the picture handle, the client width must equal the picture's width, because a
    // picture control takes the size of its picture when it is set.
    for (const PictureRow& row : pictureRows) {
      HBITMAP expected = pictures::Get(row.list, english ? row.english : row.korean);
      EXPECT_EQ(row.control.Picture(), expected) << row.name;
      RECT r;
      GetClientRect(row.control.hwnd(), &r);
      EXPECT_EQ(r.right, pictures::Size(expected).cx) << row.name;
    }
    // actual is captured when the array is built, after the apply has run, so each row records the
    // text the apply left.
    struct TextRow {
      const char* name;
      std::wstring actual;
      const wchar_t *korean, *english;
    };
    const TextRow textRows[] = {
        {"DList 1", main.DList.Header(0), L"드라이브 목록", L"Drive List"},
        {"AList 1", main.AList.Header(0), L"발견된 파일 목록", L"Detected Location"},
        {"AList 2", main.AList.Header(1), L"파일 크기", L"File Size"},
        {"DriveList 1", main.DriveList.Header(0), L"드라이브 목록", L"Drive List"},
        {"DriveList 2", main.DriveList.Header(1), L"드라이브 타입", L"Drive Type"},
        {"DriveList 3", main.DriveList.Header(2), L"상태", L"Status"},
        {"HList 1", main.HList.Header(0), L"드라이브 선택", L"Select Drive"},
        {"Opt1", main.Opt1.Text(), L"보호 적용", L"Protect"},
        {"Opt2", main.Opt2.Text(), L"보호 해제", L"UnProtect"},
        {"Label1", main.Label1.Text(), L"'적용하기' 버튼을 눌러주세요.", L"Press 'Apply' Button."},
        {"AllDriveOpt", main.AllDriveOpt.Text(), L"모든 드라이브(권장)", L"All Drive (Default)"},
        {"HDDDriveOpt", main.HDDDriveOpt.Text(), L"하드 디스크", L"HDD Disk"},
        {"USBDriveOpt", main.USBDriveOpt.Text(), L"USB 드라이브 (이동식 디스크)", L"Removable Disk"},
        {"Label2", main.Label2.Text(), L"숨김파일을 찾을 드라이브를 선택해주세요.", L"Choose the drive to find Hidden Files."},
    };
    // Label1 is in this table, so an apply resets it to its prompt even after other text was
    // written into it.
    for (const TextRow& row : textRows) EXPECT_EQ(row.actual, pick(row.korean, row.english)) << row.name;
    // One set of pictures for both languages: not touched.
    EXPECT_EQ(main.InfoBtn.Picture(), pictures::Get(List::MainImageList1, 5));
    EXPECT_EQ(main.CloseBtn.Picture(), pictures::Get(List::MainImageList4, 2));
  }

  // After an apply this returns L"English" or L"Korean", read back from the settings file in
  // kFolder.
  std::wstring Stored() { return OpenINIMod::ReadLanguageFrom(kFolder); }
};

TEST_F(LanguageTest, OpensOwnedAndCentredWithTheCurrentLanguageChosen) {
  CreateMain();
  main.ShowCentred(SW_SHOWNOACTIVATE);
  // Both languages are checked, each time setting LangType directly before opening, so the
  // window's preselected option must follow the current language.
  for (Lang lang : {LangKorean, LangEnglish}) {
    SCOPED_TRACE(lang);
    main.LangType = lang;
    frmLang& window = Open();
    EXPECT_TRUE(IsWindowVisible(window.hwnd()));
    // While the language window is open, the main window is disabled until the language window
    // closes.
    EXPECT_FALSE(IsWindowEnabled(main.hwnd()));
    // Option2 stands for English and Option1 for Korean; exactly one of them is set.
    EXPECT_EQ(window.Option2.Value(), lang == LangEnglish);
    EXPECT_EQ(window.Option1.Value(), lang == LangKorean);
    EXPECT_EQ(GetWindow(window.hwnd(), GW_OWNER), main.hwnd());
    EXPECT_EQ(GetWindowLongW(window.hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);  // not in the taskbar
    // The window has no caption and no sizing frame.
    EXPECT_EQ(GetWindowLongW(window.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_EQ(window.Text(), L"Corvane\u2122 Language");
    EXPECT_FALSE(window.Frame1.Visible());
    EXPECT_EQ(window.LangSetBtn.Picture(), pictures::Get(List::LangImageList1, 2));
    RECT owner, self;
    GetWindowRect(main.hwnd(), &owner);
    GetWindowRect(window.hwnd(), &self);
    // The window is 216 by 126 and centred on its owner with integer halving: an owner 640 wide at
    // left 100 gives a left edge of 100 + (640 - 216) / 2 = 312.
    EXPECT_EQ(self.right - self.left, 216);
    EXPECT_EQ(self.bottom - self.top, 126);
    EXPECT_EQ(self.left, owner.left + (owner.right - owner.left - 216) / 2);
    EXPECT_EQ(self.top, owner.top + (owner.bottom - owner.top - 126) / 2);

    // Alt+F4 closes it without applying, and the main window is usable again.
    SendMessageW(window.hwnd(), WM_SYSKEYDOWN, VK_F4, 1 << 29);
    // The close runs through the message loop, so the test pumps until Current reports no window
    // before checking the owner.
    EXPECT_TRUE(uitest::PumpUntil([] { return frmLang::Current() == nullptr; }));
    EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
    // Closing this way leaves LangType as it was.
    EXPECT_EQ(main.LangType, lang);
  }
  // Opening and closing without applying never writes the settings file.
  EXPECT_FALSE(testdrives::Exists(kIni));
}

TEST_F(LanguageTest, ApplySetsEveryRowStoresTheChoiceAndLeavesWrittenTextAlone) {
  CreateMain();
  // Rows and labels written before the apply are set up here. The apply must keep Label3 and the
  // list cells, while Label1 is reset to its prompt.
  main.DList.AddRow(L"E:\\");
  main.DriveList.AddRow(L"E:\\");
  main.DriveList.SetCell(0, 1, L"이동식 디스크");
  main.DriveList.SetCell(0, 2, L"보호 안됨");
  main.Label3.SetText(L"치료가 완료되었습니다.");
  main.Label1.SetText(L"적용 되었습니다.");

  // The sequence is English, then Korean, then Korean again, so the test covers a change back and
  // also an apply of the language already in use.
  for (bool english : {true, false, false}) {
    SCOPED_TRACE(english);
    frmLang& window = Open();
    (english ? window.Option2 : window.Option1).SetValue(true);
    ClickWith(window.LangSetBtn.hwnd(), win::MouseLeft);
    // The window is gone as soon as the click returns, with no pumping needed.
    EXPECT_EQ(frmLang::Current(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
    ExpectLanguage(english);
    EXPECT_EQ(Stored(), english ? L"English" : L"Korean");
    EXPECT_EQ(Rows(main.DList), std::vector<std::wstring>{L"E:\\"});
    EXPECT_EQ(Rows(main.DriveList, 1), std::vector<std::wstring>{L"이동식 디스크"});
    EXPECT_EQ(Rows(main.DriveList, 2), std::vector<std::wstring>{L"보호 안됨"});
    EXPECT_EQ(main.Label3.Text(), L"치료가 완료되었습니다.");
  }
  // No message box is shown in any of the three applies.
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LanguageTest, RightClickOnApplyDoesNothing) {
  CreateMain();
  frmLang& window = Open();
  window.Option2.SetValue(true);
  // A right click is recorded in MouseBtn but applies nothing. The picture, the language, the
  // disabled owner and the missing settings file all stay as they were.
  ClickWith(window.LangSetBtn.hwnd(), win::MouseRight);
  ASSERT_EQ(frmLang::Current(), &window);
  EXPECT_EQ(window.MouseBtn, win::MouseRight);
  EXPECT_EQ(window.LangSetBtn.Picture(), pictures::Get(List::LangImageList1, 2));
  EXPECT_EQ(main.LangType, LangKorean);
  EXPECT_FALSE(IsWindowEnabled(main.hwnd()));
  EXPECT_FALSE(testdrives::Exists(kIni));
  // WM_CLOSE alone closes the window and enables the main window again.
  SendMessageW(window.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
}

TEST_F(LanguageTest, StartUpWithEnglishStoredShowsEnglishFromTheStart) {
  // The settings file is written before the main window exists, so Form_Load finds English through
  // the readLanguage hook.
  testdrives::MakeFile(kIni, "[Language]\r\nType=English\r\n");
  CreateMain();
  ASSERT_TRUE(main.Form_Load());
  ExpectLanguage(true);
  EXPECT_EQ(frmLang::Current(), nullptr);  // applied through the hidden window, then unloaded
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
  EXPECT_EQ(Stored(), L"English");
  // Label3 is not part of the language table, so it keeps its Korean start-up text even in
  // English.
  EXPECT_EQ(main.Label3.Text(), L"작업 진행중입니다.");
}

}  // namespace
