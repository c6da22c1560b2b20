// The scan and cure commands through the real main window: its buttons' own mouse messages,
// real autorun.inf files on the test drives, the boxes recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "MainWindowFixture.h"
#include "TestDrives.h"

namespace {

using Texts = std::vector<std::wstring>;
using Clock = std::chrono::steady_clock;

// Whole milliseconds since start on the steady clock, truncated and then narrowed to int.
int MsSince(Clock::time_point start) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}
using testdrives::MakeFile;

const Texts kScanDrives = {L"C:\\", L"D:\\", L"E:\\", L"G:\\"};
// The file named by autorun.inf comes before the autorun.inf itself.
const Texts kFoundRows = {L"E:\\x.exe", L"E:\\autorun.inf"};

// Runs `act` from a timer while the window's messages are handled, once `ready` holds.
class DuringWork {
 public:
  // With no window, the timer's callback runs only when a message loop on this thread dispatches
  // WM_TIMER, which here means while the scan yields to messages. A TIMERPROC carries no object
  // pointer, so ready_ and act_ are static and only one DuringWork may exist at a time.
  DuringWork(std::function<bool()> ready, std::function<void()> act) {
    ready_ = std::move(ready);
    act_ = std::move(act);
    done_ = false;
    timer_ = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &DuringWork::Tick);
  }
  // Killing the timer at scope end keeps later message loops from calling the callback and act_
  // after the test is done with them.
  ~DuringWork() { KillTimer(nullptr, timer_); }
  static bool done() { return done_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    // The callback is polled every tick until ready_ holds; once done_ is set, later ticks return
    // at once.
    if (done_ || !ready_()) return;
    // done_ is set before act_ runs because act_ clicks buttons, and handling those can dispatch
    // another WM_TIMER. Set afterwards, that nested tick would run act_ a second time.
    done_ = true;
    act_();
  }
  static inline std::function<bool()> ready_;
  static inline std::function<void()> act_;
  static inline bool done_ = false;
  UINT_PTR timer_;
};

class ScanCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    testdrives::EmptyTestDrives();
    ASSERT_FALSE(testdrives::Exists(L"C:\\autorun.inf"));
    CreateMain();
    ASSERT_TRUE(main.Form_Load());
  }

  static void MakeInfectedE() {
    MakeFile(L"E:\\autorun.inf", "[autorun]\r\nopen=x.exe\r\nicon=x.exe,0\r\n");
    // These give the sizes checked below: 20 bytes for x.exe and 37 for autorun.inf (11 + 12 +
    // 14).
    MakeFile(L"E:\\x.exe", "MZ scan command test");
  }

  // A long autorun.inf on G:, read after E:, so that a scan yields many times after E's rows
  // (every 15 ms or so): 3,000 lines, then one field of NULs up to 128 MiB.
  static void MakeLongAutorunOnG() {
    std::string text = "[autorun]\r\n";
    for (int i = 0; i < 3000; ++i) text += "label=nothing here\r\n";
    // The 3,000 lines come to 60,000 bytes after the 11-byte header.
    testdrives::MakeLongFile(L"G:\\autorun.inf", text, 128LL << 20);
  }

  void Click(MainButton button, int mouseButton = win::MouseLeft) {
    ClickWith(main.Button(button).hwnd(), mouseButton);
  }

  std::vector<bool> Checks() {
    std::vector<bool> checks;
    for (int i = 0; i < main.AList.Count(); ++i) checks.push_back(main.AList.Checked(i));
    return checks;
  }
};

TEST_F(ScanCommandsTest, ScanFindsAutorunShowsResultsInBothLanguages) {
  MakeInfectedE();
  struct Case {
    Lang lang;
    std::wstring box, status;
  } cases[] = {
      {LangKorean, L"2개의 파일이 발견되었습니다.", L"2개 파일이 발견되었습니다."},
      {LangEnglish, L"Found 2 Autorun-Virus.", L"Found 2 Autorun-Virus."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    boxes.clear();
    main.LangType = c.lang;
    // The previous pass left the result page showing, so the scan page is brought back before the
    // start button is clicked.
    main.ScanBtn_Click();  // back to the scan page
    Click(MainButton::ScanStartBtn);
    // The whole scan runs inside the handling of the click, so by the time Click returns the
    // window is no longer busy.
    EXPECT_FALSE(main.Busy());
    EXPECT_TRUE(main.Main_1.Visible());
    EXPECT_FALSE(main.Main_S.Visible() || main.Main_2.Visible() || main.Main_3.Visible());
    EXPECT_EQ(Rows(main.AList), kFoundRows);
    EXPECT_EQ(Rows(main.AList, 1), (Texts{L"20", L"37"}));
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, c.box);
    EXPECT_EQ(boxes.shown()[0].title, L"Corvane™");
    EXPECT_EQ(boxes.shown()[0].style, 0x30u);
    EXPECT_EQ(boxes.shown()[0].owner, main.hwnd());
    EXPECT_EQ(main.Label3.Text(), c.status);
  }
}

TEST_F(ScanCommandsTest, ScanThatFindsNothingReturnsToTheScanPage) {
  testdrives::MakeFolder(L"E:\\autorun.inf");  // a folder is never read
  main.DList.Clear();
  main.DList.AddRow(L"Z:\\");
  Click(MainButton::ScanStartBtn);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, L"Autorun 바이러스가 발견되지 않았습니다.");
  // 0x40 is MB_ICONINFORMATION, in place of the exclamation icon shown when something is found.
  EXPECT_EQ(boxes.shown()[0].style, 0x40u);
  EXPECT_TRUE(main.Main_S.Visible());
  EXPECT_FALSE(main.Main_1.Visible() || main.Main_2.Visible() || main.Main_3.Visible());
  EXPECT_EQ(Rows(main.DList), kScanDrives);
  EXPECT_EQ(main.AList.Count(), 0);
  EXPECT_EQ(main.Label3.Text(), L"검사 완료되었습니다.");
}

TEST_F(ScanCommandsTest, BackEmptiesTheResultsAndKeepsTheStatus) {
  MakeInfectedE();
  Click(MainButton::ScanStartBtn);
  ASSERT_EQ(main.AList.Count(), 2);
  const std::wstring status = main.Label3.Text();
  main.DList.Clear();
  main.DList.AddRow(L"Z:\\");
  Click(MainButton::BackBtn);
  EXPECT_EQ(main.AList.Count(), 0);
  EXPECT_TRUE(main.Main_S.Visible());
  EXPECT_FALSE(main.Main_1.Visible() || main.Main_2.Visible() || main.Main_3.Visible());
  EXPECT_EQ(Rows(main.DList), kScanDrives);
  EXPECT_EQ(main.Label3.Text(), status);
}

TEST_F(ScanCommandsTest, CureDeletesTheCheckedRowsOnly) {
  for (Lang lang : {LangKorean, LangEnglish}) {
    SCOPED_TRACE(lang);
    main.LangType = lang;
    // The previous pass's cure left E:\autorun.inf in place, so the drive is emptied before it is
    // infected again.
    testdrives::EmptyDrive(testdrives::kRemovable);
    MakeInfectedE();
    main.ScanBtn_Click();
    Click(MainButton::ScanStartBtn);
    ASSERT_EQ(Rows(main.AList), kFoundRows);
    main.AList.SetChecked(1, false);  // keep the autorun.inf
    boxes.clear();
    Click(MainButton::HealStartBtn);
    EXPECT_FALSE(testdrives::Exists(L"E:\\x.exe"));
    EXPECT_TRUE(testdrives::Exists(L"E:\\autorun.inf"));
    // The row of the deleted file goes, the unchecked row stays, and the result page stays up.
    EXPECT_EQ(Rows(main.AList), (Texts{L"E:\\autorun.inf"}));
    EXPECT_TRUE(main.Main_1.Visible());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, lang == LangEnglish ? L"Finished remove Autorun-Virus." : L"치료 완료되었습니다.");
    EXPECT_EQ(boxes.shown()[0].style, 0x40u);
    EXPECT_EQ(main.Label3.Text(), lang == LangEnglish ? L"Finish." : L"치료 완료되었습니다.");
  }
}

TEST_F(ScanCommandsTest, RightClicksStartNothing) {
  MakeInfectedE();
  // A right click on any of these buttons starts nothing, leaves the page, rows, files and status
  // as they were, and shows no box.
  Click(MainButton::ScanStartBtn, win::MouseRight);
  EXPECT_TRUE(main.Main_S.Visible());
  EXPECT_EQ(main.AList.Count(), 0);
  EXPECT_TRUE(boxes.shown().empty());

  Click(MainButton::ScanStartBtn);
  ASSERT_EQ(main.AList.Count(), 2);
  const std::wstring status = main.Label3.Text();
  boxes.clear();
  Click(MainButton::BackBtn, win::MouseRight);
  Click(MainButton::HealStartBtn, win::MouseRight);
  EXPECT_TRUE(main.Main_1.Visible());
  EXPECT_EQ(Rows(main.AList), kFoundRows);
  EXPECT_TRUE(testdrives::Exists(L"E:\\x.exe"));
  EXPECT_EQ(main.Label3.Text(), status);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ScanCommandsTest, CommandsDuringAScanAreIgnored) {
  MakeInfectedE();
  MakeLongAutorunOnG();
  // The window must exist on screen and have its pending messages handled before the scan, whose
  // yields are what let the timer act.
  main.ShowCentred(SW_SHOWNOACTIVATE);
  PumpMessages();
  Texts rowsAfterCommands;
  {
    // The timer fires once E's two rows are in, while G's long file is still being read, so the
    // window is still busy.
    DuringWork during([&] { return main.AList.Count() >= 2; },
                      [&] {
                        EXPECT_TRUE(main.Busy());
                        for (MainButton b : {MainButton::BackBtn, MainButton::HealStartBtn, MainButton::ScanStartBtn,
                                             MainButton::ScanBtn, MainButton::ProtectBtn})
                          Click(b);
                        rowsAfterCommands = Rows(main.AList);
                      });
    Click(MainButton::ScanStartBtn);
    ASSERT_TRUE(DuringWork::done()) << "the scan ended before the commands were pressed";
  }
  // The commands pressed during the scan changed no rows and cured nothing. The scan then went on
  // to add G's row, with a single box at the end.
  EXPECT_EQ(rowsAfterCommands, kFoundRows);
  EXPECT_TRUE(testdrives::Exists(L"E:\\x.exe"));
  EXPECT_TRUE(main.Main_1.Visible());
  EXPECT_FALSE(main.Main_S.Visible() || main.Main_2.Visible());
  EXPECT_EQ(Rows(main.AList), (Texts{L"E:\\x.exe", L"E:\\autorun.inf", L"G:\\autorun.inf"}));
  ASSERT_EQ(boxes.shown().size(), 1u);  // one scan, one found box
  EXPECT_EQ(boxes.shown()[0].text, L"3개의 파일이 발견되었습니다.");
}

TEST_F(ScanCommandsTest, ClosingDuringAScanEndsItAndTheWindow) {
  MakeInfectedE();
  MakeLongAutorunOnG();
  main.ShowCentred(SW_SHOWNOACTIVATE);
  PumpMessages();
  const HWND hwnd = main.hwnd();
  {
    // The posted WM_CLOSE is handled at the scan's next yield, which ends the scan there.
    DuringWork during([&] { return main.AList.Count() >= 2; }, [&] { PostMessageW(hwnd, WM_CLOSE, 0, 0); });
    Click(MainButton::ScanStartBtn);
    ASSERT_TRUE(DuringWork::done()) << "the scan ended before the close";
  }
  // No row for G and no box show that the scan stopped without finishing or reporting.
  EXPECT_EQ(Rows(main.AList), kFoundRows);  // stopped inside G:\autorun.inf
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(PumpMessages()) << "the program is told to end";
  EXPECT_FALSE(IsWindow(hwnd));
}

// Asks a window for an answer from another thread, again and again, as the system and other
// programs do; after closeAfterMs it posts WM_CLOSE and stops asking.
class Prober {
 public:
  // The thread starts once every member is set, and longest_, answers_ and closePosted_ are
  // written only by that thread.
  Prober(HWND window, int closeAfterMs) : window_(window), closeAfterMs_(closeAfterMs) {
    thread_ = std::thread([this] { Run(); });
  }
  // Joining here keeps a joinable std::thread from being destroyed, which would call
  // std::terminate, when an assertion leaves the scope early.
  ~Prober() { Join(); }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  // Read once joined.
  int LongestAnswerMs() const { return longest_; }
  int Answers() const { return answers_; }
  Clock::time_point ClosePosted() const { return closePosted_; }

 private:
  void Run() {
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::milliseconds(closeAfterMs_)) {
      const auto asked = Clock::now();
      DWORD_PTR result = 0;
      // WM_NULL is answered only when the window's thread handles messages, so the time it takes
      // shows how long the window went without them. A timeout or failure returns 0, and the loop
      // then stops and posts the close at once.
      const bool answered = SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
      // The time is measured before the break, so an unanswered ask also counts toward the longest
      // wait.
      longest_ = std::max(longest_, MsSince(asked));
      if (!answered) break;
      ++answers_;
      Sleep(5);
    }
    // The close's time is taken before it is posted, so the bound checked below covers the whole
    // delay from close to the scan's end.
    closePosted_ = Clock::now();
    PostMessageW(window_, WM_CLOSE, 0, 0);
  }

  HWND window_;
  int closeAfterMs_;
  int longest_ = 0;
  int answers_ = 0;
  Clock::time_point closePosted_;
  std::thread thread_;
};

// One field of 1 GiB takes seconds to read: the window answers all along and a close ends the
// scan at once, with no further row and no box. (Generous bounds: the program keeps to 16 ms.)
TEST_F(ScanCommandsTest, WindowAnswersDuringOneLongFieldAndClosingEndsTheScan) {
  MakeInfectedE();
  // 1 GiB is 1 << 30 bytes, all within one field after "open=".
  testdrives::MakeLongFile(L"G:\\autorun.inf", "[autorun]\r\nopen=", 1LL << 30);
  main.ShowCentred(SW_SHOWNOACTIVATE);
  PumpMessages();
  const HWND hwnd = main.hwnd();
  {
    Prober prober(hwnd, 700);
    Click(MainButton::ScanStartBtn);
    const Clock::time_point scanEnded = Clock::now();
    prober.Join();
    // More than five answers and no wait of 500 ms or more show that the window kept handling
    // messages inside the long field. Ending within a second of the close shows that the close cut
    // the read short.
    EXPECT_GT(prober.Answers(), 5);
    EXPECT_LT(prober.LongestAnswerMs(), 500);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(scanEnded - prober.ClosePosted()).count(), 1000)
        << "the close waited for the scan";
  }
  EXPECT_EQ(Rows(main.AList), kFoundRows);  // nothing of G:
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(PumpMessages()) << "the program is told to end";
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
