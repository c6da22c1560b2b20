// The protection page of the main window wired to the apply command: the window's own
// buttons, option buttons, list and status line on the test drives. The command's logic has
// its own tests; these check what reaches it from the window and what comes back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TestDrives.h"
#include "protect/Protection.h"
#include "protect/ProtectionFolder.h"

namespace {

using Texts = std::vector<std::wstring>;

// The page lists the roots of these drives in this order, and Removable below must agree with the
// kinds given here.
constexpr wchar_t kReadyDrives[] = {L'C', L'D', L'E', L'G'};  // C: and D: fixed, E: and G: removable
const Texts kReadyRoots = {L"C:\\", L"D:\\", L"E:\\", L"G:\\"};
const std::wstring kTitle = L"Corvane\u2122";
// Status text that no command writes, so finding it after a click shows the click changed nothing.
const std::wstring kMarker = L"marker";

// Drive number from a letter: 'C' - 64 is 3, 'G' - 64 is 7.
int Number(wchar_t letter) { return letter - 64; }
bool Removable(wchar_t letter) { return letter == L'E' || letter == L'G'; }

class ProtectPageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Drives are cleaned before the window exists, then the protect tab is opened, so every test
    // starts on page Main_2.
    Clean();
    CreateMain();
    Click(main.ProtectBtn);
    ASSERT_TRUE(main.Main_2.Visible());
  }
  void TearDown() override {
    // The window is torn down first, then the drives are cleaned, C: included.
    MainWindowTest::TearDown();
    Clean();
  }
  // C: is the prefix's own drive: the all-drives option plants the folder there too.
  static void Clean() {
    // C: is handled here with UnProtectDrive, and the assert reports it if a folder named
    // autorun.inf is still there.
    Protection::UnProtectDrive(Number(L'C'));
    ASSERT_FALSE(testdrives::Exists(L"C:\\autorun.inf"));
    testdrives::EmptyTestDrives();
  }

  // ClickWith sends the click to the button's window handle; the left button is the default.
  void Click(win::PictureButton& button, int mouseButton = win::MouseLeft) { ClickWith(button.hwnd(), mouseButton); }

  // The user's way to a kind option: open the panel, choose, close it.
  void ChooseKind(win::OptionButton& option) {
    Click(main.SetOptButton);
    option.SetValue(true);
    Click(main.ProSetBtn);
  }

  // A list and a status line that no command writes.
  void Mark() {
    main.DriveList.Clear();
    // A single row outside kReadyRoots, so any command that refills the list would replace it.
    main.DriveList.AddRow(L"Z:\\");
    main.Label1.SetText(kMarker);
  }
  void ExpectMarked() {
    EXPECT_EQ(Rows(main.DriveList), Texts{L"Z:\\"});
    EXPECT_EQ(main.Label1.Text(), kMarker);
  }

  void ExpectPanel(bool open) {
    // While the panel is open the three command buttons must be disabled, and enabled again once
    // it closes.
    EXPECT_EQ(main.OptionFrame.Visible(), open);
    for (win::PictureButton* button : {&main.SetOnBtn, &main.Refresh1Btn, &main.SetOptButton})
      EXPECT_EQ(button->Enabled(), !open) << button->Text();
  }

  // Reads protection state from the drives themselves, in kReadyDrives order, not from what the
  // window shows.
  Texts ProtectedDrives() {
    Texts drives;
    for (wchar_t letter : kReadyDrives)
      if (Protection::IsProtected(testdrives::Root(letter))) drives.push_back(testdrives::Root(letter));
    return drives;
  }
};

// ---- The kind options, protecting and removing, in both languages ----

enum Kind { All, Fixed, Removable_ };

struct KindCase {
  Lang lang;
  Kind kind;
  bool protect;
};

TEST_F(ProtectPageTest, TheChosenOptionsReachTheCommandAndItsRowsTheList) {
  // Every kind with protection on in both languages, plus two removals; a removal case first
  // protects all four ready drives so its effect can be seen.
  const KindCase cases[] = {
      {LangKorean, All, true},   {LangEnglish, All, true},        {LangKorean, Fixed, true},
      {LangEnglish, Fixed, true}, {LangKorean, Removable_, true},  {LangEnglish, Removable_, true},
      {LangEnglish, All, false}, {LangKorean, Removable_, false},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "lang " << c.lang << ", kind " << c.kind << ", protect " << c.protect);
    Clean();
    if (!c.protect)
      for (wchar_t letter : kReadyDrives) Protection::ProtectDrive(Number(letter));
    boxes.clear();
    main.LangType = c.lang;
    // Reset to 0 so that DriveNo ending at 26 comes from this click and not from an earlier case.
    main.DriveNo = 0;
    // All picks the all-drives option, Fixed the HDD option, anything else the USB option.
    ChooseKind(c.kind == All ? main.AllDriveOpt : c.kind == Fixed ? main.HDDDriveOpt : main.USBDriveOpt);
    (c.protect ? main.Opt1 : main.Opt2).SetValue(true);

    Click(main.SetOnBtn);

    const bool english = c.lang == LangEnglish;
    Texts types, states, expectedProtected;
    for (wchar_t letter : kReadyDrives) {
      // A drive is acted on for All, or when the chosen kind matches its kind: with Removable_, E
      // and G are acted on and C and D left out.
      const bool acted = c.kind == All || (c.kind == Removable_) == Removable(letter);
      types.push_back(Removable(letter) ? (english ? L"Removable Disk" : L"이동식 디스크")
                                        : (english ? L"HDD Disk" : L"하드 디스크"));
      states.push_back(acted ? (english ? L"Apply" : L"적용 완료") : L"");
      // Acted on: the command's choice; left out: as before.
      if (acted == c.protect) expectedProtected.push_back(testdrives::Root(letter));
    }
    // Every ready drive is listed whether acted on or not; column 1 holds the kind and column 2
    // the state, empty for a drive left out.
    EXPECT_EQ(Rows(main.DriveList), kReadyRoots);
    EXPECT_EQ(Rows(main.DriveList, 1), types);
    EXPECT_EQ(Rows(main.DriveList, 2), states);
    EXPECT_EQ(ProtectedDrives(), expectedProtected);
    EXPECT_EQ(main.DriveNo, 26);

    const std::wstring applied = english ? L"Has been applied." : L"적용되었습니다.";
    EXPECT_EQ(main.Label1.Text(), applied);
    // Exactly one information box, owned by the main window, repeats the status text.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].owner, main.hwnd());
    EXPECT_EQ(boxes.shown()[0].text, applied);
    EXPECT_EQ(boxes.shown()[0].title, kTitle);
    EXPECT_EQ(boxes.shown()[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    // Applying leaves the protect page showing.
    EXPECT_TRUE(main.Main_2.Visible());
  }
}

// ---- The pre-check hands over to the scan page ----

TEST_F(ProtectPageTest, AnAutorunFileOnALeftOutDriveSendsTheUserToTheScanPage) {
  struct Case {
    Lang lang;
    win::OptionButton* kind;
    win::OptionButton* action;
    const wchar_t* file;  // on a drive of a kind the option leaves out
  };
  // Each case puts an autorun file on a drive the chosen kind leaves out: D: is fixed and meets
  // the USB option, E: is removable and meets the HDD option.
  const Case cases[] = {
      {LangKorean, &main.USBDriveOpt, &main.Opt1, L"D:\\autorun.inf"},
      {LangEnglish, &main.HDDDriveOpt, &main.Opt2, L"E:\\autorun.inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
    Clean();
    testdrives::MakeFile(c.file, "[autorun]\r\nopen=x.exe\r\n");
    // The previous case ends on the scan page, so the protect tab is opened again.
    if (!main.Main_2.Visible()) Click(main.ProtectBtn);
    ASSERT_EQ(Rows(main.DriveList), kReadyRoots);  // what the page showed before
    boxes.clear();
    main.LangType = c.lang;
    ChooseKind(*c.kind);
    c.action->SetValue(true);
    // DList is emptied first, so finding it refilled shows the switch to the scan page filled it.
    main.DList.Clear();

    Click(main.SetOnBtn);

    const bool english = c.lang == LangEnglish;
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].owner, main.hwnd());
    EXPECT_EQ(boxes.shown()[0].text, english ? L"Autorun-Virus is exist.\r\nNavigate to the 'Drive Scan' menu."
                                             : L"Autorun 바이러스가 존재합니다.\r\n드라이브 검사 메뉴로 이동합니다.");
    EXPECT_EQ(boxes.shown()[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(main.Main_S.Visible());
    EXPECT_FALSE(main.Main_1.Visible() || main.Main_2.Visible() || main.Main_3.Visible());
    EXPECT_EQ(Rows(main.DList), kReadyRoots);  // the scan page's list refilled
    // The protect page's own list is emptied.
    EXPECT_TRUE(main.DriveList.Count() == 0);
    EXPECT_EQ(main.Label1.Text(), english ? L"Processing..." : L"작업 진행중입니다...");
    // The pre-check stops the command: no drive is protected and the autorun file keeps its bytes.
    EXPECT_EQ(ProtectedDrives(), Texts{});
    EXPECT_EQ(testdrives::ReadBytes(c.file), "[autorun]\r\nopen=x.exe\r\n");
  }
}

// ---- The drive-kind panel ----

TEST_F(ProtectPageTest, ThePanelLocksTheCommandButtonsAcrossPageChanges) {
  Click(main.SetOptButton);
  ExpectPanel(true);
  EXPECT_TRUE(main.Opt1.Enabled() && main.Opt2.Enabled());

  Mark();
  // With the panel open, clicks on all three command buttons must leave the marked list and status
  // alone and show no box.
  for (win::PictureButton* button : {&main.SetOnBtn, &main.Refresh1Btn, &main.SetOptButton}) Click(*button);
  ExpectMarked();
  EXPECT_TRUE(boxes.shown().empty());
  ExpectPanel(true);

  // Going to scan, protect, hidden and back to protect keeps the panel open and the buttons
  // locked.
  for (win::PictureButton* tab : {&main.ScanBtn, &main.ProtectBtn, &main.HiddenBtn, &main.ProtectBtn}) Click(*tab);
  EXPECT_TRUE(main.Main_2.Visible());
  ExpectPanel(true);

  // Closing the panel with ProSetBtn unlocks the buttons, and the apply click then runs and lists
  // the ready drives.
  Click(main.ProSetBtn);
  ExpectPanel(false);
  Click(main.SetOnBtn);
  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(Rows(main.DriveList), kReadyRoots);
}

// ---- Clicks that do nothing ----

TEST_F(ProtectPageTest, RightClicksAndClicksDuringOtherWorkDoNothing) {
  struct Case {
    const char* name;
    bool panelOpen;
    win::PictureButton* button;
    int mouseButton;
    bool busy;
  };
  // Right clicks on three buttons, and a left click while a WorkScope is held, must all be
  // ignored.
  const Case cases[] = {
      {"right on SetOnBtn", false, &main.SetOnBtn, win::MouseRight, false},
      {"right on SetOptButton", false, &main.SetOptButton, win::MouseRight, false},
      {"right on ProSetBtn", true, &main.ProSetBtn, win::MouseRight, false},
      {"left on SetOnBtn during yielding work", false, &main.SetOnBtn, win::MouseLeft, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.panelOpen) Click(main.SetOptButton);
    Mark();
    {
      // WorkScope is held only in the busy case and ends at the block's close, before the checks
      // run.
      std::optional<frmMain::WorkScope> work;
      if (c.busy) work.emplace(main);
      Click(*c.button, c.mouseButton);
    }
    ExpectMarked();
    ExpectPanel(c.panelOpen);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(ProtectedDrives(), Texts{});
    // A panel opened for this case is closed, so the next case starts with it closed.
    if (c.panelOpen) Click(main.ProSetBtn);
  }
}

}  // namespace
