// Corvane: one instance per session, one main window, one message loop.
#include <windows.h>
#include <commctrl.h>

#include "app/SingleInstance.h"
#include "app/frmMain.h"
#include "ui/Pictures.h"
#include "win/MessageBox.h"

namespace {

int RunMainWindow(int show) {
  frmMain main;
  if (!main.Create()) {
    win::ShowMessageBox(nullptr, L"프로그램 실행중 오류가 발생하였습니다.", L"오류", MB_ICONEXCLAMATION | MB_OK);
    return 1;
  }
  if (!main.Form_Load()) return 1;  // the error box has been shown; nothing else happens
  main.ShowCentred(show);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  win::Handle instance;
  if (!SingleInstance::Claim(instance)) return 0;  // another instance runs: end silently

  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  const int status = RunMainWindow(show);
  pictures::FreeAll();
  return status;
}
