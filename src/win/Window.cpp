/*
 * Implements Control's property accessors and the Window routing. CreateOf registers each class
 * name once, with Route as its procedure and one pointer of extra bytes. It passes this to
 * CreateWindowExW. Route stores that pointer at WM_NCCREATE and forwards every later message to
 * the virtual OnMessage. It clears the pointer and hwnd_ after WM_NCDESTROY. Each Control accessor
 * does nothing, or returns an empty value, while hwnd_ is null.
 */
#include "win/Window.h"

#include <vector>

namespace win {

bool Control::Visible() const { return hwnd_ && (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE); }

void Control::SetVisible(bool visible) {
  // SW_SHOWNA shows the window without activating it.
  if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }

void Control::SetEnabled(bool enabled) {
  if (hwnd_) EnableWindow(hwnd_, enabled);
}

std::wstring Control::Text() const {
  if (!hwnd_) return {};
  // One extra element holds the terminator; the copied count, not the buffer size, sets the string
  // length.
  std::vector<wchar_t> buffer(GetWindowTextLengthW(hwnd_) + 1);
  const int n = GetWindowTextW(hwnd_, buffer.data(), static_cast<int>(buffer.size()));
  return std::wstring(buffer.data(), n);
}

void Control::SetText(const std::wstring& text) {
  if (hwnd_) SetWindowTextW(hwnd_, text.c_str());
}

RECT Control::Bounds() const {
  RECT r = {};
  if (!hwnd_) return r;
  GetWindowRect(hwnd_, &r);
  // Converts both corners from screen coordinates to the parent's client coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Control::MoveTo(int left, int top, int width, int height) {
  if (hwnd_) SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CentreOn(HWND window, HWND owner, HWND insertAfter) {
  RECT outer, self;
  GetWindowRect(owner, &outer);
  GetWindowRect(window, &self);
  const int width = self.right - self.left, height = self.bottom - self.top;
  // Centres by halving the size difference. For example, an owner at left 100, width 800, with a
  // window 300 wide gives x = 100 + (800 - 300) / 2 = 350.
  SetWindowPos(window, insertAfter, outer.left + (outer.right - outer.left - width) / 2,
               outer.top + (outer.bottom - outer.top - height) / 2, 0, 0,
               SWP_NOSIZE | (insertAfter ? 0 : SWP_NOZORDER));
}

Window::~Window() { Destroy(); }

void Window::Destroy() {
  // IsWindow guards against a handle whose window has already been destroyed elsewhere, for
  // example together with its parent.
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  hwnd_ = nullptr;
}

bool Window::CreateOf(const ClassStyle& cls, DWORD exStyle, DWORD style, const std::wstring& text, int left, int top,
                      int width, int height, HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  // Registration happens only the first time a class name is used. Later calls reuse the class as
  // first registered, whatever background or icons they pass.
  if (!GetClassInfoExW(instance, cls.name, &wc)) {
    wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Route;
    // Room for the Window pointer at offset 0, which Route reads and writes.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = cls.background;
    wc.hIcon = cls.icon;
    wc.hIconSm = cls.smallIcon;
    wc.lpszClassName = cls.name;
    if (!RegisterClassExW(&wc)) return false;
  }
  // Route sets hwnd_ during WM_NCCREATE, before CreateWindowExW returns, so the result is judged
  // by hwnd_ rather than by the return value.
  CreateWindowExW(exStyle, cls.name, text.c_str(), style, left, top, width, height, parent, nullptr, instance, this);
  return hwnd_ != nullptr;
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, 0));
  // WM_NCCREATE is the first message that carries lpCreateParams, so the object is bound here.
  if (message == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = hwnd;
  }
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and go to
  // DefWindowProcW.
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  const LRESULT result = self->OnMessage(message, wParam, lParam);
  // Unbinding after OnMessage lets the handler still see hwnd_ during WM_NCDESTROY; afterwards the
  // object no longer names a dead handle.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, 0, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

int ButtonOfMessage(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return MouseLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return MouseRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return MouseMiddle;
    default:
      return 0;
  }
}

int ButtonsHeld(WPARAM keyFlags) {
  // For example, MK_LBUTTON | MK_MBUTTON gives 1 | 4 = 5.
  return ((keyFlags & MK_LBUTTON) ? MouseLeft : 0) | ((keyFlags & MK_RBUTTON) ? MouseRight : 0) |
         ((keyFlags & MK_MBUTTON) ? MouseMiddle : 0);
}

}  // namespace win
