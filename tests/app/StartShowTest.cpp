// The show command of a start (a shortcut set to "Maximized" or "Minimized", start /max, /min):
// the fixed-size main window shows at its own size at the centre of the screen whatever it is
// asked; a minimized start stays minimized and comes back there.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "RealProgram.h"

namespace {

constexpr int kWidth = 587, kHeight = 403;

RECT Centred() {
  const int left = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2, top = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  return {left, top, left + kWidth, top + kHeight};
}

void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
  EXPECT_TRUE(EqualRect(&actual, &expected))
      << what << ": " << actual.left << "," << actual.top << " " << actual.right - actual.left << "x"
      << actual.bottom - actual.top << ", expected " << expected.left << "," << expected.top;
}

TEST(StartShowTest, WindowKeepsItsSizeAndPlaceWhateverTheStartAsks) {
  struct Case {
    std::optional<WORD> show;
    bool minimized;
    const char* what;
  };
  const Case cases[] = {
      {std::nullopt, false, "no show command"},
      {SW_SHOWNORMAL, false, "normal"},
      {SW_SHOWMAXIMIZED, false, "maximized (start /max)"},
      {SW_SHOWMINNOACTIVE, true, "minimized (start /min)"},
      {SW_SHOWMINIMIZED, true, "minimized and active"},
  };
  const std::wstring program = realprogram::Install(L"C:\\CorvaneShow");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    realprogram::Started started = realprogram::Start(program, c.show);
    const HWND window = realprogram::WaitForMainWindow(started.id);
    ASSERT_NE(window, nullptr);
    WaitForInputIdle(started.process.get(), 5000);  // the start has finished showing the window

    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(IsIconic(window) != FALSE, c.minimized);
    if (c.minimized) ShowWindow(window, SW_RESTORE);  // as from the taskbar button
    RECT shown;
    GetWindowRect(window, &shown);
    ExpectRect(shown, Centred(), "on the screen");

    EXPECT_EQ(realprogram::CloseAndWait(started, window), 0u);
  }
}

}  // namespace
