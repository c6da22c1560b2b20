#pragma once
// A transparent area over part of a picture that answers a left click: it draws nothing,
// so what lies beneath shows through, and the pointer over it is the four-headed arrow.
// While disabled, presses fall through to the window beneath.
#include <windows.h>

#include <functional>

#include "win/Window.h"

namespace win {

class LinkArea : public Window {
 public:
  bool Create(HWND parent, int left, int top, int width, int height);

  // Raised after a left press and release on the area.
  std::function<void()> onClick;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool pressed_ = false;
};

}  // namespace win
