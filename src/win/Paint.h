#pragma once
// Small drawing helpers shared by the windows.
#include <windows.h>

namespace win {

// Draws a bitmap unscaled with its top-left corner at (left, top). Nothing for nullptr.
void DrawBitmap(HDC dc, HBITMAP bitmap, int left, int top);

// BeginPaint / EndPaint for the scope of a WM_PAINT handler.
class PaintScope {
 public:
  explicit PaintScope(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
  ~PaintScope() { EndPaint(hwnd_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return dc_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_;
  HDC dc_;
};

}  // namespace win
