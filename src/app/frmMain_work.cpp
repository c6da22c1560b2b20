// The guard of the long jobs that yield to the message loop (scan, cure, hidden-file walk):
// while one runs, the commands that would disturb it are refused, and a close of the window
// waits until the job has stopped at its next yield.
#include "app/frmMain.h"

frmMain::WorkScope::WorkScope(frmMain& window) : window_(window) { ++window_.workDepth_; }

frmMain::WorkScope::~WorkScope() {
  if (--window_.workDepth_ == 0 && window_.closeRequested_ && window_.hwnd())
    PostMessageW(window_.hwnd(), WM_CLOSE, 0, 0);  // closed from the message loop, not from inside the job
}

bool frmMain::YieldToMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // left for the main loop
      closeRequested_ = true;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return !closeRequested_ && hwnd_ != nullptr;
}
