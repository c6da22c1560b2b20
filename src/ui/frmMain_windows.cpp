// The title row's About and language buttons, and the About window's end with the main window.
#include "app/frmMain.h"

void frmMain::InfoBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // The About window is not built yet.
}

void frmMain::LangBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // The language window is not built yet.
}

void frmMain::UnloadAboutWindow() {
  // No About window yet.
}
