// The protection page's commands: the apply command and the drive-kind panel.
#include "app/frmMain.h"

void frmMain::SetOnBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // The apply command is not built yet.
}

void frmMain::SetOptButton_Click() {
  if (MouseBtn == win::MouseRight) return;
  // The drive-kind panel is not built yet.
}

void frmMain::ProSetBtn_Click() {
  if (MouseBtn == win::MouseRight) return;
  // The drive-kind panel is not built yet.
}
