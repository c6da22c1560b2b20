#pragma once
// A frame: a white child window that holds controls, draws its outlines and lines, shows or
// hides as one, and reports mouse presses on its own surface (for dragging the window).
#include <windows.h>

#include <functional>

#include "win/Decorations.h"
#include "win/Window.h"

namespace win {

class Frame : public Window {
 public:
  bool Create(HWND parent, int left, int top, int width, int height, bool singleBorder, bool visible);

  Decorations& decorations() { return decorations_; }

  // Raised for a press on the frame itself (1 left, 2 right, 4 middle).
  std::function<void(int button)> onMouseDown;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  Decorations decorations_;
};

// What a white container answers to WM_CTLCOLORSTATIC / WM_CTLCOLORBTN: labels and option
// buttons draw on white.
LRESULT WhiteControlColour(WPARAM dc);

}  // namespace win
