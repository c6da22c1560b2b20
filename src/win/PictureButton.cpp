/*
 * Implements the picture boxes. Create registers and makes the window, then SetPicture stores the
 * bitmap, resizes to it and queues a repaint. WM_PAINT draws the bitmap, or white when there is
 * none. Image adds a transparent hit test. PictureButton tracks presses in the pressed_ bit set
 * and uses mouse capture so that a release outside still arrives. It raises its callbacks from the
 * mouse messages and gives every other message to PictureBox.
 */
#include "win/PictureButton.h"

#include <windowsx.h>

#include "win/Paint.h"

namespace win {

bool PictureBox::Create(HWND parent, int left, int top, int width, int height, HBITMAP picture,
                        const std::wstring& lettering) {
  if (!CreateOf({ClassName()}, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, lettering, left, top, width, height, parent))
    return false;
  SetPicture(picture);
  return true;
}

void PictureBox::SetPicture(HBITMAP picture) {
  picture_ = picture;
  if (!hwnd_) return;
  BITMAP info = {};
  // Only a bitmap whose size can be read resizes the window; nullptr keeps the current size.
  if (picture && GetObjectW(picture, sizeof info, &info))
    SetWindowPos(hwnd_, nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // FALSE skips the erase, which WM_ERASEBKGND would decline anyway.
  InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT PictureBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintScope paint(hwnd_);
      RECT client;
      GetClientRect(hwnd_, &client);
      // The bitmap is drawn at its own size, so it covers the client area only after SetPicture
      // has resized to it.
      if (picture_)
        DrawBitmap(paint.dc(), picture_, 0, 0);
      else
        FillRect(paint.dc(), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      return 0;
    }
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

LRESULT Image::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return PictureBox::OnMessage(message, wParam, lParam);
}

LRESULT PictureButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The system sends no mouse input to a disabled window; one that arrives anyway (sent or
  // posted directly) is dropped too, so a disabled button never raises an event.
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && !IsWindowEnabled(hwnd_)) return 0;
  switch (message) {
    case WM_ENABLE:
      if (!wParam) {  // a press in progress ends without a click
        // Clearing pressed_ means a later button-up finds wasPressed false and raises no click.
        pressed_ = 0;
        if (GetCapture() == hwnd_) ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const int button = ButtonOfMessage(message);
      pressed_ |= button;
      // Capture delivers the matching button-up even when the release happens outside the button.
      SetCapture(hwnd_);
      if (onMouseDown) onMouseDown(button);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (onMouseMove) onMouseMove(ButtonsHeld(wParam));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const int button = ButtonOfMessage(message);
      const bool wasPressed = (pressed_ & button) != 0;
      pressed_ &= ~button;
      // Kept in a local because onMouseUp may destroy the window, and Route then sets hwnd_ to
      // nullptr.
      const HWND self = hwnd_;
      if (pressed_ == 0 && GetCapture() == self) ReleaseCapture();
      if (onMouseUp) onMouseUp(button);
      // A click needs a press that began on this button and a window that still exists.
      if (!IsWindow(self) || !wasPressed) return 0;
      RECT client;
      GetClientRect(self, &client);
      const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The release point is in client coordinates, so a release outside the client rectangle
      // while captured gives no click.
      if (PtInRect(&client, at) && onClick) onClick();
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Capture that passes to another window cancels every press. For example, the capture goes
      // to a popup between the down and the up, so the release gives no click.
      if (reinterpret_cast<HWND>(lParam) != hwnd_) pressed_ = 0;
      return 0;
    default:
      return PictureBox::OnMessage(message, wParam, lParam);
  }
}

}  // namespace win
