/*
 * Hosts a frmMain inside the test program with common controls loaded, and gives helpers that
 * drain the thread's queue, send mouse clicks and read list views.
 */
#include "MainWindowFixture.h"

#include <commctrl.h>

void MainWindowTest::SetUp() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  main.readLanguage = [] { return std::wstring(); };
}

void MainWindowTest::CreateMain() { ASSERT_TRUE(main.Create()) << GetLastError(); }

void MainWindowTest::TearDown() {
  main.Destroy();
  // Messages posted while the window is destroyed are handled here, so none leaks into the next
  // test.
  PumpMessages();
}

bool PumpMessages() {
  bool quit = false;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit = true;
      // The loop keeps draining after WM_QUIT, so messages queued behind it are still handled.
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return quit;
}

void ClickWith(HWND target, int mouseButton) {
  RECT client;
  GetClientRect(target, &client);
  const LPARAM at = MAKELPARAM(client.right / 2, client.bottom / 2);
  UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP;
  WPARAM held = MK_LBUTTON;
  // Any value other than 2 or 4 gives the left button.
  if (mouseButton == 2) down = WM_RBUTTONDOWN, up = WM_RBUTTONUP, held = MK_RBUTTON;
  if (mouseButton == 4) down = WM_MBUTTONDOWN, up = WM_MBUTTONUP, held = MK_MBUTTON;
  // SendMessageW calls the window procedure directly and returns after it, so the click is handled
  // before ClickWith returns.
  SendMessageW(target, down, held, at);
  SendMessageW(target, up, 0, at);
}

std::vector<std::wstring> Rows(const win::ListView& list, int column) {
  std::vector<std::wstring> rows;
  for (int i = 0; i < list.Count(); ++i) rows.push_back(list.Cell(i, column));
  return rows;
}
