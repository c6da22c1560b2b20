// The hidden-files page's command: the search of the chosen removable drive.
#include "app/frmMain.h"

void frmMain::HiddenStartBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // The hidden-file search is not built yet.
}
