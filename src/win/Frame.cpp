/*
 * Creates white container windows and handles their messages: painting decorations, colouring
 * child controls, forwarding control notices to the parent, and reporting mouse presses.
 */
#include "win/Frame.h"

#include "win/Paint.h"

namespace win {

// A transparent background and black text over the stock white brush show labels and buttons on
// the frame's white ground.
LRESULT WhiteControlColour(WPARAM dc) {
  SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
  SetTextColor(reinterpret_cast<HDC>(dc), RGB(0, 0, 0));
  return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

bool Frame::Create(HWND parent, int left, int top, int width, int height, bool singleBorder, bool visible) {
  // WS_CLIPCHILDREN keeps decorations painted under the controls, not over them.
  DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0) | (singleBorder ? WS_BORDER : 0);
  return CreateOf({L"CorvaneFrame", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))}, WS_EX_CONTROLPARENT, style, L"",
                  left, top, width, height, parent);
}

LRESULT Frame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PaintScope paint(hwnd_);
      decorations_.Paint(paint.dc());
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return WhiteControlColour(wParam);
    case WM_COMMAND:
    case WM_NOTIFY:  // the window that owns the page decides what its controls' notices mean
      // The parent's reply is returned, so notices that expect an answer get it.
      return SendMessageW(GetParent(hwnd_), message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (onMouseDown) onMouseDown(ButtonOfMessage(message));
      return 0;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

}  // namespace win
