/*
 * Starts the system's move loop, as for a title-bar press.
 */
#include "win/DragWindow.h"

namespace win {

void DragWindow(HWND window) {
  ReleaseCapture();
  SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace win
