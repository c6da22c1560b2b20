// The scan page's and the result page's commands: the autorun scan and the cure.
#include "app/frmMain.h"

void frmMain::ScanStartBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // The scan is not built yet.
}

void frmMain::BackBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // Back to the scan page: not built yet.
}

void frmMain::HealStartBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // The cure is not built yet.
}
