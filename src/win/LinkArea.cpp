/*
 * A transparent child that paints nothing and turns a left press and release inside it into
 * onClick, holding mouse capture while pressed.
 */
#include "win/LinkArea.h"

#include <windowsx.h>

namespace win {

bool LinkArea::Create(HWND parent, int left, int top, int width, int height) {
  // WS_EX_TRANSPARENT: painted after the siblings beneath it and not clipped out of them.
  return CreateOf({L"CorvaneLinkArea"}, WS_EX_TRANSPARENT, WS_CHILD | WS_VISIBLE, L"", left, top, width, height,
                  parent);
}

LRESULT LinkArea::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Claiming the background erased leaves what lies beneath visible.
      return 1;
    case WM_PAINT:
      // Validating without drawing stops repeated WM_PAINT.
      ValidateRect(hwnd_, nullptr);
      return 0;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
      return TRUE;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(hwnd_);
      return 0;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      if (GetCapture() == hwnd_) ReleaseCapture();
      RECT client;
      GetClientRect(hwnd_, &client);
      const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // A click needs a press that began here and a release inside the client rectangle; releasing
      // after dragging off fires nothing.
      if (wasPressed && PtInRect(&client, at) && onClick) onClick();
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != hwnd_) pressed_ = false;
      return 0;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

}  // namespace win
