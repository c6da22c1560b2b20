#pragma once
// A rectangle outline that lies above sibling controls (a picture beneath it shows through
// its inside). The mouse passes through it.
#include <windows.h>

#include "win/Window.h"

namespace win {

class OutlineShape : public Window {
 public:
  bool Create(HWND parent, RECT bounds, COLORREF colour, int penWidth);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  COLORREF colour_ = 0;
  int penWidth_ = 1;
};

}  // namespace win
