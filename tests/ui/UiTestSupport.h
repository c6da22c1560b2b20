#pragma once
// Helpers of the picture-button, language and About window tests.
#include <windows.h>

#include <string>

#include "MainWindowFixture.h"
#include "ui/Pictures.h"
#include "ui/btnMod.h"

namespace uitest {

// A mouse message to a window, at (x, y) of its client area; the result of the procedure.
inline LRESULT Send(HWND target, UINT message, WPARAM held = 0, int x = 2, int y = 2) {
  return SendMessageW(target, message, held, MAKELPARAM(x, y));
}

// A release away from the button: the handlers run, no Click follows.
inline void ReleaseOutside(HWND target, UINT message) { Send(target, message, 0, -20, -20); }

// Ends a leave tracking left by a test, as the leave notice would.
inline void EndLeaveTracking() {
  if (btnMod::PrevWndProc()) SendMessageW(btnMod::HookedWnd(), WM_MOUSELEAVE, 0, 0);
}

// Handles messages for about ms, or until done() holds; done()'s last answer.
template <typename Done>
bool PumpUntil(Done done, int ms = 2000) {
  const DWORD start = GetTickCount();
  for (;;) {
    PumpMessages();
    if (done()) return true;
    if (GetTickCount() - start > static_cast<DWORD>(ms)) return false;
    Sleep(10);
  }
}

inline POINT CentreOnScreen(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A real press and release of the left (or right) button at a point of the screen.
void ClickScreen(POINT at, bool right = false);

}  // namespace uitest
