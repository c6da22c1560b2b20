// Start-up of the main window: the stored language, the first page, the error exit.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "MainWindowFixture.h"
#include "TestDrives.h"
#include "app/OpenINIMod.h"
#include "app/frmMainPictures.h"

namespace {

// The program folder on the fixed drive, where readLanguage looks for Option.ini in every test
// here.
const std::wstring kFolder = L"D:\\Program";
const std::wstring kIni = L"D:\\Program\\Option.ini";

class StartupTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    testdrives::EmptyDrive(testdrives::kFixed);
    testdrives::MakeFolder(kFolder);
    // Points the window's language source at kFolder, so each test controls the stored language by
    // writing or deleting kIni.
    main.readLanguage = [] { return OpenINIMod::ReadLanguageFrom(kFolder); };
  }
};

// What the window shows in each language (a sample from every kind of row of the apply step).
void ExpectLanguage(frmMain& main, bool english) {
  // Chooses the Korean or English form of one expected text.
  auto pick = [english](const wchar_t* k, const wchar_t* e) { return std::wstring(english ? e : k); };
  EXPECT_EQ(main.LangType, english ? LangEnglish : LangKorean);
  // The text and picture expected for each button come from its NormalPicture entry, so this check
  // follows that table.
  for (MainButton b : {MainButton::ScanBtn, MainButton::ScanStartBtn, MainButton::ProSetBtn, MainButton::Refresh2Btn}) {
    const NormalPicture& look = NormalPictureOf(b);
    EXPECT_EQ(main.Button(b).Text(), pick(look.lettering.korean, look.lettering.english));
    EXPECT_EQ(main.Button(b).Picture(), pictures::Get(look.list, english ? look.english : look.korean));
  }
  EXPECT_EQ(main.Image5.Picture(), pictures::Get(pictures::List::MainImageList10, english ? 5 : 1));
  EXPECT_EQ(main.Image6.Picture(), pictures::Get(pictures::List::MainImageList10, english ? 10 : 9));
  EXPECT_EQ(main.DList.Header(0), pick(L"드라이브 목록", L"Drive List"));
  EXPECT_EQ(main.AList.Header(1), pick(L"파일 크기", L"File Size"));
  EXPECT_EQ(main.DriveList.Header(2), pick(L"상태", L"Status"));
  EXPECT_EQ(main.HList.Header(0), pick(L"드라이브 선택", L"Select Drive"));
  EXPECT_EQ(main.Opt2.Text(), pick(L"보호 해제", L"UnProtect"));
  EXPECT_EQ(main.USBDriveOpt.Text(), pick(L"USB 드라이브 (이동식 디스크)", L"Removable Disk"));
  EXPECT_EQ(main.Label1.Text(), pick(L"'적용하기' 버튼을 눌러주세요.", L"Press 'Apply' Button."));
  EXPECT_EQ(main.Label2.Text(), pick(L"숨김파일을 찾을 드라이브를 선택해주세요.", L"Choose the drive to find Hidden Files."));
  EXPECT_EQ(main.Label3.Text(), L"작업 진행중입니다.");  // kept in both languages until a page writes it
}

// Only the exact words Korean and English select a language, with quoted blanks trimmed. Lower
// case, another word or another key leave Korean and the file byte for byte unchanged. A
// recognised value reads back afterwards as its bare word, with no blanks left in the file.
TEST_F(StartupTest, StoredLanguageIsAppliedOnlyWhenExactlyKoreanOrEnglish) {
  struct Case {
    std::optional<std::string> file;  // nullopt: no Option.ini
    bool english;
    std::optional<std::string> storedAfter;  // the value in the file afterwards; nullopt: file unchanged
  };
  const Case cases[] = {
      {std::nullopt, false, std::nullopt},
      {"[Language]\r\nType=Korean\r\n", false, "Korean"},
      {"[Language]\r\nType=English\r\n", true, "English"},
      {"[Language]\r\nType=\" English \"\r\n", true, "English"},  // blanks kept by the quotes, trimmed by the window
      {"[Language]\r\nType=english\r\n", false, std::nullopt},
      {"[Language]\r\nType=Deutsch\r\n", false, std::nullopt},
      {"[Language]\r\nKind=English\r\n", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("(no file)"));
    // Each case starts from its own file or from none, so the previous case's Option.ini is
    // deleted first.
    if (testdrives::Exists(kIni)) {
      ASSERT_TRUE(DeleteFileW(kIni.c_str()));
    }
    if (c.file) testdrives::MakeFile(kIni, *c.file);
    // A fresh window per case, given the fixture's readLanguage, so that Form_Load reads this
    // case's file.
    frmMain window;
    window.readLanguage = main.readLanguage;
    ASSERT_TRUE(window.Create());
    ASSERT_TRUE(window.Form_Load());
    ExpectLanguage(window, c.english);
    if (!c.file) {
      EXPECT_FALSE(testdrives::Exists(kIni));
    } else if (!c.storedAfter) {
      EXPECT_EQ(testdrives::ReadBytes(kIni), *c.file);
    } else {
      EXPECT_EQ(OpenINIMod::ReadLanguageFrom(kFolder), std::wstring(c.storedAfter->begin(), c.storedAfter->end()));
      EXPECT_EQ(testdrives::ReadBytes(kIni).find(" English "), std::string::npos);
    }
    window.Destroy();
    PumpMessages();
  }
  // No case, including those with an unrecognised value, may show a message box.
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartupTest, FirstStateIsTheScanPageWithItsDrives) {
  CreateMain();
  ASSERT_TRUE(main.Form_Load());
  EXPECT_TRUE(main.Main_S.Visible());
  EXPECT_FALSE(main.Main_1.Visible() || main.Main_2.Visible() || main.Main_3.Visible() || main.OptionFrame.Visible());
  EXPECT_EQ(Rows(main.DList), (std::vector<std::wstring>{L"C:\\", L"D:\\", L"E:\\", L"G:\\"}));
  EXPECT_EQ(main.AList.Count() + main.DriveList.Count() + main.HList.Count(), 0);
  EXPECT_TRUE(main.Opt1.Value() && main.AllDriveOpt.Value());
  EXPECT_FALSE(main.Opt2.Value() || main.HDDDriveOpt.Value() || main.USBDriveOpt.Value());
  EXPECT_FALSE(main.BtnStatus);
  EXPECT_EQ(main.MouseBtn, 0);
  EXPECT_EQ(main.DriveNo, 0);
  EXPECT_FALSE(IsWindowVisible(main.hwnd()));  // shown only by the caller, after the load
  // GW_CHILD gives the child at the top of the Z order, so OptionFrame must come first among
  // Main_2's children to lie over the list.
  EXPECT_EQ(GetWindow(main.Main_2.hwnd(), GW_CHILD), main.OptionFrame.hwnd()) << "the panel lies over the list";

  main.ShowCentred(SW_SHOWNOACTIVATE);
  RECT r;
  GetWindowRect(main.hwnd(), &r);
  // 587 x 403 is the fixed outer size, and the left edge is half the leftover screen width,
  // truncated by integer division.
  EXPECT_EQ(r.right - r.left, 587);
  EXPECT_EQ(r.bottom - r.top, 403);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 587) / 2);
  // The style has neither a caption nor a sizing border.
  EXPECT_EQ(GetWindowLongW(main.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
}

TEST_F(StartupTest, ErrorDuringLoadShowsOneBoxAndNoWindow) {
  struct Case {
    bool englishAlready;
    const wchar_t* text;
    const wchar_t* title;
  };
  const Case cases[] = {
      {false, L"프로그램 실행중 오류가 발생하였습니다.", L"오류"},
      {true, L"Error occurred.", L"Error"},
  };
  for (const Case& c : cases) {
    boxes.clear();
    frmMain window;
    // The throwing readLanguage makes Form_Load fail. The box's language then follows whatever
    // LangType held before the load, since no stored language was read.
    window.readLanguage = []() -> std::wstring { throw std::runtime_error("no program folder"); };
    ASSERT_TRUE(window.Create());
    if (c.englishAlready) window.LangType = LangEnglish;
    EXPECT_FALSE(window.Form_Load());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, c.text);
    EXPECT_EQ(boxes.shown()[0].title, c.title);
    // 0x30 is MB_ICONEXCLAMATION combined with MB_OK, whose value is zero.
    EXPECT_EQ(boxes.shown()[0].style, 0x30u);
    EXPECT_EQ(boxes.shown()[0].owner, window.hwnd());
    EXPECT_FALSE(IsWindowVisible(window.hwnd()));
    EXPECT_EQ(window.DList.Count(), 0);
    // The failed load creates no Option.ini.
    EXPECT_FALSE(testdrives::Exists(kIni));
    window.Destroy();
    PumpMessages();
  }
}

}  // namespace
