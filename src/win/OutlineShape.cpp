/*
 * Draws a rectangle outline in its own child window. Create stores the colour and pen width that
 * the WM_PAINT handler reads. Hit tests and background erasing are declined, so the mouse and the
 * siblings beneath stay visible through the inside.
 */
#include "win/OutlineShape.h"

#include "win/Handle.h"
#include "win/Paint.h"

namespace win {

bool OutlineShape::Create(HWND parent, RECT bounds, COLORREF colour, int penWidth) {
  colour_ = colour;
  penWidth_ = penWidth;
  // WS_EX_TRANSPARENT: painted after the siblings beneath it and not clipped out of them.
  return CreateOf({L"CorvaneOutlineShape"}, WS_EX_TRANSPARENT, WS_CHILD | WS_VISIBLE, L"", bounds.left, bounds.top,
                  bounds.right - bounds.left, bounds.bottom - bounds.top, parent);
}

LRESULT OutlineShape::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      // HTTRANSPARENT hands the mouse to the window beneath, within the same thread.
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      // Claims the erase without painting, so whatever lies beneath stays in the inside.
      return 1;
    case WM_PAINT: {
      PaintScope paint(hwnd_);
      RECT r;
      GetClientRect(hwnd_, &r);
      // PS_INSIDEFRAME keeps the whole pen width inside the client rectangle instead of centring
      // it on the edge.
      GdiObject pen(CreatePen(PS_INSIDEFRAME, penWidth_, colour_));
      HGDIOBJ oldPen = SelectObject(paint.dc(), pen.get());
      // The null brush leaves the rectangle's inside unfilled.
      HGDIOBJ oldBrush = SelectObject(paint.dc(), GetStockObject(NULL_BRUSH));
      Rectangle(paint.dc(), r.left, r.top, r.right, r.bottom);
      SelectObject(paint.dc(), oldBrush);
      SelectObject(paint.dc(), oldPen);
      return 0;
    }
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

}  // namespace win
