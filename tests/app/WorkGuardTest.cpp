// The guard of long work that yields to the message loop, with a small fake job in place of
// the scan: what the user can and cannot do meanwhile, and closing the window during it.
#include <gtest/gtest.h>

#include <functional>

#include "MainWindowFixture.h"
#include "TestDrives.h"

namespace {

class WorkGuardTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CreateMain();
    ASSERT_TRUE(main.Form_Load());
    main.ShowCentred(SW_SHOWNOACTIVATE);
    PumpMessages();
  }

  // A job of `steps` steps that yields after each; before the yield of step `at`, act runs.
  // Returns the number of steps done before the job stopped.
  int RunJob(int steps, int at, const std::function<void()>& act) {
    frmMain::WorkScope work(main);
    EXPECT_TRUE(main.Busy());
    for (int step = 0; step < steps; ++step) {
      if (step == at) act();
      if (!main.YieldToMessages()) return step;
    }
    return steps;
  }

  static void PostClick(HWND button) {
    PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  }
};

TEST_F(WorkGuardTest, PagesAndListsStayWhileMinimizeWorks) {
  main.DList.AddRow(L"Z:\\");
  const int done = RunJob(5, 1, [&] {
    for (win::PictureButton* b : {&main.ProtectBtn, &main.HiddenBtn, &main.ScanBtn, &main.DRefreshBtn, &main.InfoBtn,
                                  &main.LangBtn, &main.ScanStartBtn, &main.MinimizeBtn})
      PostClick(b->hwnd());
  });
  EXPECT_EQ(done, 5);
  EXPECT_TRUE(main.Main_S.Visible());
  EXPECT_FALSE(main.Main_2.Visible() || main.Main_3.Visible());
  EXPECT_EQ(main.DList.Find(L"z:\\"), main.DList.LastRow());  // not refilled
  EXPECT_TRUE(IsIconic(main.hwnd()));
  EXPECT_FALSE(main.Busy());

  main.MouseBtn = win::MouseLeft;  // once the work is over the commands act again
  main.ProtectBtn_Click();
  EXPECT_TRUE(main.Main_2.Visible());
}

TEST_F(WorkGuardTest, ClosingDuringWorkStopsItThenClosesTheWindow) {
  const std::function<void(frmMain&)> closes[] = {
      [](frmMain& w) { PostMessageW(w.hwnd(), WM_CLOSE, 0, 0); },  // Alt+F4, the taskbar
      [](frmMain& w) { PostClick(w.CloseBtn.hwnd()); },
  };
  for (const auto& close : closes) {
    MainWindowTest::TearDown();
    SetUp();
    const HWND hwnd = main.hwnd();
    bool windowDuringWork = false;
    const int done = RunJob(100, 3, [&] { close(main); });
    windowDuringWork = IsWindow(hwnd) && IsWindowVisible(hwnd);
    EXPECT_EQ(done, 3);  // stopped at the yield that handled the close
    EXPECT_TRUE(windowDuringWork);
    EXPECT_TRUE(PumpMessages()) << "the program is told to end";
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

}  // namespace
