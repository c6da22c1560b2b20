// Leave tracking: one hooked button at a time, the leave notice ends at the module and
// brings the normal picture of the current language back.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/btnMod.h"

namespace {

using pictures::List;
using uitest::Send;

// Stands between a button and its own procedure and counts what reaches that procedure.
struct Spy {
  static inline WNDPROC own = nullptr;
  static inline int leaves = 0, probes = 0;
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSELEAVE) ++leaves;
    if (message == WM_APP) ++probes;
    return CallWindowProcW(own, hwnd, message, wParam, lParam);
  }
};

LONG_PTR ProcOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWLP_WNDPROC); }
const LONG_PTR kButtonWndProc = reinterpret_cast<LONG_PTR>(&btnMod::ButtonWndProc);

class LeaveTrackingTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CreateMain();
  }
  void TearDown() override {
    uitest::EndLeaveTracking();
    MainWindowTest::TearDown();
  }
};

TEST_F(LeaveTrackingTest, MoveHooksOnceAndLeaveRestoresInTheCurrentLanguage) {
  const HWND scan = main.ScanBtn.hwnd();
  Spy::own = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(scan, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Spy::Proc)));
  for (Lang lang : {LangKorean, LangEnglish}) {
    SCOPED_TRACE(lang);
    const bool english = lang == LangEnglish;
    main.LangType = lang;
    Spy::leaves = Spy::probes = 0;

    Send(scan, WM_MOUSEMOVE);
    Send(scan, WM_MOUSEMOVE);
    EXPECT_EQ(main.ScanBtn.Picture(), pictures::Get(List::MainImageList1, english ? 9 : 2));
    EXPECT_EQ(btnMod::HookedWnd(), scan);
    EXPECT_EQ(btnMod::LeaveProc(), &btnMod::RestoreScanBtn);
    // Two moves, one subclass: the saved procedure is the button's own, reached once.
    EXPECT_EQ(btnMod::PrevWndProc(), &Spy::Proc);
    EXPECT_EQ(ProcOf(scan), kButtonWndProc);
    SendMessageW(scan, WM_APP, 0, 0);
    EXPECT_EQ(Spy::probes, 1);

    main.BtnStatus = true;
    EXPECT_EQ(SendMessageW(scan, WM_MOUSELEAVE, 0, 0), 0);
    EXPECT_EQ(Spy::leaves, 0);
    EXPECT_EQ(main.ScanBtn.Picture(), pictures::Get(List::MainImageList1, english ? 10 : 3));
    EXPECT_FALSE(main.BtnStatus);
    EXPECT_EQ(btnMod::PrevWndProc(), nullptr);
    EXPECT_EQ(btnMod::HookedWnd(), scan);  // kept after the notice
    EXPECT_EQ(ProcOf(scan), reinterpret_cast<LONG_PTR>(&Spy::Proc));
  }
  SetWindowLongPtrW(scan, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Spy::own));
}

TEST_F(LeaveTrackingTest, MovingFromOneButtonToAnotherWatchesOnlyTheSecond) {
  const HWND scan = main.ScanBtn.hwnd(), protect = main.ProtectBtn.hwnd();
  const LONG_PTR scanOwn = ProcOf(scan);
  Send(scan, WM_MOUSEMOVE);
  Send(protect, WM_MOUSEMOVE);
  EXPECT_EQ(ProcOf(scan), scanOwn);
  EXPECT_EQ(ProcOf(protect), kButtonWndProc);
  EXPECT_EQ(btnMod::HookedWnd(), protect);

  SendMessageW(scan, WM_MOUSELEAVE, 0, 0);  // reaches the button's own procedure: no restore
  EXPECT_EQ(main.ScanBtn.Picture(), pictures::Get(List::MainImageList1, 2));
  EXPECT_EQ(ProcOf(protect), kButtonWndProc);

  SendMessageW(protect, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(main.ProtectBtn.Picture(), pictures::Get(List::MainImageList2, 3));
  EXPECT_EQ(main.ScanBtn.Picture(), pictures::Get(List::MainImageList1, 2));
}

int g_restores = 0;
void CountRestore() { ++g_restores; }

TEST_F(LeaveTrackingTest, AButtonDestroyedWhileHookedLeavesNothingBehind) {
  win::PictureButton doomed;
  ASSERT_TRUE(doomed.Create(main.hwnd(), 0, 0, 20, 20, nullptr, L""));
  const HWND dead = doomed.hwnd();
  g_restores = 0;
  btnMod::TrackButtonLeave(dead, CountRestore);
  ASSERT_EQ(btnMod::HookedWnd(), dead);
  doomed.Destroy();
  EXPECT_EQ(btnMod::PrevWndProc(), nullptr);
  EXPECT_EQ(btnMod::HookedWnd(), nullptr);

  // A stale handle given back is passed over without harm.
  HWND stale = dead;
  btnMod::UnhookButton(stale);
  EXPECT_EQ(stale, nullptr);

  const HWND scan = main.ScanBtn.hwnd();
  const LONG_PTR scanOwn = ProcOf(scan);
  Send(scan, WM_MOUSEMOVE);
  EXPECT_EQ(btnMod::PrevWndProc(), reinterpret_cast<WNDPROC>(scanOwn));
  SendMessageW(scan, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(main.ScanBtn.Picture(), pictures::Get(List::MainImageList1, 3));
  EXPECT_EQ(g_restores, 0);
}

// With the real pointer: Windows delivers the notice that TrackButtonLeave asks for.
TEST_F(LeaveTrackingTest, RealPointerLeavingTheButtonRestoresIt) {
  main.ShowCentred(SW_SHOWNOACTIVATE);
  PumpMessages();
  const POINT over = uitest::CentreOnScreen(main.InfoBtn.hwnd());
  SetCursorPos(over.x, over.y);
  ASSERT_TRUE(uitest::PumpUntil([&] { return btnMod::PrevWndProc() != nullptr; }));
  EXPECT_EQ(btnMod::HookedWnd(), main.InfoBtn.hwnd());
  EXPECT_EQ(main.InfoBtn.Picture(), pictures::Get(List::MainImageList1, 4));

  SetCursorPos(over.x, over.y + 12);  // just below it, on the window's background
  EXPECT_TRUE(uitest::PumpUntil([&] { return btnMod::PrevWndProc() == nullptr; }));
  EXPECT_EQ(main.InfoBtn.Picture(), pictures::Get(List::MainImageList1, 5));
}

}  // namespace
