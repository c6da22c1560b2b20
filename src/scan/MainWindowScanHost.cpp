#include "scan/MainWindowScanHost.h"

namespace scan {

void MainWindowScanHost::ShowResultPage() {
  window_.Main_S.SetVisible(false);
  window_.Main_1.SetVisible(true);
  window_.Main_2.SetVisible(false);
  window_.Main_3.SetVisible(false);
}

// Not frmMain::ShowScanPage: that one keeps the results page and rewrites Label3, and the
// scan and BackBtn must leave the result page and Label3 as they are.
void MainWindowScanHost::ShowScanPage() {
  window_.Main_S.SetVisible(true);
  window_.Main_1.SetVisible(false);
  window_.Main_2.SetVisible(false);
  window_.Main_3.SetVisible(false);
  window_.MakeScanList();
}

}  // namespace scan
