// The picture button: its mouse events in the program's button values, its size following
// its picture, and subclassing by a replaced window procedure.
#include "win/PictureButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "win/Handle.h"

namespace {

// The button sits in a hidden popup parent at (20,30), 40 by 12, with no picture yet. Each event
// appends a word to events_, so a test compares the whole order in one string.
class PictureButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    ASSERT_TRUE(button_.Create(parent_, 20, 30, 40, 12, nullptr, L"새로고침"));
    // b is the button value: 1 for left, 2 for right and 4 for middle, added together when several
    // are held, so a move with left and right held reports 3.
    button_.onMouseDown = [this](int b) { events_ += L"down" + std::to_wstring(b) + L" "; };
    button_.onMouseMove = [this](int b) { events_ += L"move" + std::to_wstring(b) + L" "; };
    button_.onMouseUp = [this](int b) { events_ += L"up" + std::to_wstring(b) + L" "; };
    button_.onClick = [this] { events_ += L"click "; };
  }
  void TearDown() override {
    button_.Destroy();
    DestroyWindow(parent_);
  }
  // held becomes wParam, the key state, and the default point (5,5) lies inside the 40 by 12
  // button.
  void Send(UINT message, WPARAM held, int x = 5, int y = 5) {
    SendMessageW(button_.hwnd(), message, held, MAKELPARAM(x, y));
  }

  HWND parent_ = nullptr;
  win::PictureButton button_;
  std::wstring events_;
};

TEST_F(PictureButtonTest, MouseEventsCarryTheButtonValues) {
  struct Case {
    std::function<void()> act;
    std::wstring expected;
  };
  // In the case released at x = 200, the point lies beyond the 40-pixel width, so up1 comes with
  // no click.
  const Case cases[] = {
      {[&] { Send(WM_LBUTTONDOWN, MK_LBUTTON); Send(WM_MOUSEMOVE, MK_LBUTTON); Send(WM_LBUTTONUP, 0); },
       L"down1 move1 up1 click "},
      {[&] { Send(WM_RBUTTONDOWN, MK_RBUTTON); Send(WM_RBUTTONUP, 0); }, L"down2 up2 click "},
      {[&] { Send(WM_MBUTTONDOWN, MK_MBUTTON); Send(WM_MBUTTONUP, 0); }, L"down4 up4 click "},
      {[&] { Send(WM_MOUSEMOVE, 0); Send(WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON); }, L"move0 move3 "},
      // Released away from the button: no click.
      {[&] { Send(WM_LBUTTONDOWN, MK_LBUTTON); Send(WM_LBUTTONUP, 0, 200, 5); }, L"down1 up1 "},
      // Left and right held together: one click, at the last release.
      {[&] {
         // Each release inside the button is followed by its own click, so the right release
         // clicks before the left button is released.
         Send(WM_LBUTTONDOWN, MK_LBUTTON);
         Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON);
         Send(WM_RBUTTONUP, MK_LBUTTON);
         Send(WM_LBUTTONUP, 0);
       },
       L"down1 down2 up2 click up1 click "},
  };
  for (const Case& c : cases) {
    // events_ is cleared before each case, so each expected string holds only that case's events.
    events_.clear();
    c.act();
    EXPECT_EQ(events_, c.expected);
  }
}

TEST_F(PictureButtonTest, TakesTheSizeOfItsPictureAtTheSamePlace) {
  EXPECT_EQ(button_.Text(), L"새로고침");
  RECT r = button_.Bounds();
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.right - r.left, 40);  // no picture yet: the given size
  // A 55 by 11 bitmap is wider and lower than the 40 by 12 given at creation, so the bounds check
  // shows the size comes from the picture while the top-left corner stays at (20,30).
  win::GdiObject wide(CreateBitmap(55, 11, 1, 32, nullptr));
  button_.SetPicture(static_cast<HBITMAP>(wide.get()));
  r = button_.Bounds();
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.right - r.left, 55);
  EXPECT_EQ(r.bottom - r.top, 11);
  EXPECT_EQ(button_.Picture(), wide.get());
  // Clearing the picture keeps the last size, so the right edge stays at 20 + 55 = 75.
  button_.SetPicture(nullptr);
  EXPECT_EQ(button_.Bounds().right, 75);
}

// g_previous keeps the button's own procedure so Subclass can pass every message on, and g_seen
// counts the left releases the subclass sees first.
WNDPROC g_previous = nullptr;
int g_seen = 0;
LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONUP) ++g_seen;
  return CallWindowProcW(g_previous, hwnd, message, wParam, lParam);
}

TEST_F(PictureButtonTest, StaysRoutedWhenSubclassed) {
  // Once the procedure is replaced, messages reach Subclass first and then the button's procedure.
  // One release must therefore be counted once and still give the full down, up and click
  // sequence.
  g_previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(button_.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
  Send(WM_LBUTTONDOWN, MK_LBUTTON);
  Send(WM_LBUTTONUP, 0);
  EXPECT_EQ(g_seen, 1);
  EXPECT_EQ(events_, L"down1 up1 click ");
}

}  // namespace
