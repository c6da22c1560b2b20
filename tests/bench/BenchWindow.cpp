/*
 * Times how fast the real main window answers. BenchWindow swaps in a message box handler that
 * answers at once and stamps each box, then shows the window; it restores the old handler after
 * destruction. Prober sends WM_NULL from its own thread and may post WM_CLOSE from a second one.
 * The window belongs to the constructing thread, so that thread must keep pumping while Stop
 * waits.
 */
#include "BenchWindow.h"

#include <commctrl.h>

#include <algorithm>

namespace bench {

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // A WM_QUIT posted during a bench is dropped here, so the draining goes on and no loop of the
    // caller is ended by it.
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

BenchWindow::BenchWindow() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  previous_ = win::SetMessageBoxHandler([this](HWND, const std::wstring& text, const std::wstring&, UINT style) {
    Box box{text, Clock::now(), {}};
    // The low four bits hold the button set: MB_YESNO gets IDYES, and every other set gets IDOK.
    const int answer = (style & 0xF) == MB_YESNO ? IDYES : IDOK;
    box.answered = Clock::now();
    boxes.push_back(box);
    return answer;
  });
  main.readLanguage = [] { return std::wstring(); };  // Korean, and no Option.ini is read
  main.Create();
  main.Form_Load();
  main.ShowCentred(SW_SHOWNORMAL);
  PumpMessages();
}

BenchWindow::~BenchWindow() {
  main.Destroy();
  PumpMessages();
  win::SetMessageBoxHandler(std::move(previous_));
}

Prober::Prober(HWND window, int closeAfterMs) : window_(window), closeAfterMs_(closeAfterMs) {
  thread_ = std::thread([this] { Run(); });
  if (closeAfterMs_ >= 0) closer_ = std::thread([this] { Close(); });
}

void Prober::Close() {
  Sleep(static_cast<DWORD>(closeAfterMs_));
  closePosted_ = Clock::now();
  PostMessageW(window_, WM_CLOSE, 0, 0);
}

Prober::~Prober() { Stop(); }

void Prober::Stop() {
  stop_ = true;
  // Run may be blocked in SendMessageTimeoutW on a window of this thread; pumping answers it,
  // where a bare join would sit out the 60-second timeout.
  while (!done_) {
    PumpMessages();
    Sleep(1);
  }
  if (thread_.joinable()) thread_.join();
  if (closer_.joinable()) closer_.join();
}

void Prober::Run() {
  struct Done {
    std::atomic<bool>& done;
    ~Done() { done = true; }
  } done{done_};
  while (!stop_) {
    const Clock::time_point asked = Clock::now();
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result) != 0;
    longest_ = std::max(longest_, MsBetween(asked, Clock::now()));
    if (!answered) return;
    ++answers_;
    Sleep(5);
  }
}

}  // namespace bench
