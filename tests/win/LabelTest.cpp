// The auto-sized label on the screen: what it shows after its text changes is what a full
// repaint of it shows.
#include "win/Controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pixels of a window's client area as the screen shows them.
std::vector<COLORREF> Pixels(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  std::vector<COLORREF> pixels;
  HDC dc = GetDC(window);
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return pixels;
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST(LabelTest, ALongerTextShowsWholeOnceTheLabelHasGrown) {
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 300, 40, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  win::Label label;
  ASSERT_TRUE(label.Create(parent, 10, 10, 200, 12, L"Press 'Apply' Button.", true));
  Pump();
  // Shorter, then longer than that: the longer text is laid out at the shorter width first.
  label.SetText(L"Processing...");
  Pump();
  label.SetText(L"Has been applied.");
  Pump();
  const std::vector<COLORREF> shown = Pixels(parent);

  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  EXPECT_TRUE(shown == Pixels(parent)) << "the label keeps a stale part of its old picture";
  DestroyWindow(label.hwnd());
  DestroyWindow(parent);
}

}  // namespace
