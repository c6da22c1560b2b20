#pragma once
#include <windows.h>

namespace win {

// Lets the user move a borderless top-level window by the mouse: from a left-button press
// on its surface, the system's move loop runs as if the title bar had been pressed, and
// returns when the button is released.
void DragWindow(HWND window);

}  // namespace win
