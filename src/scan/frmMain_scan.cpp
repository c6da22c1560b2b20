// The scan page's and the result page's commands: the autorun scan and the cure.
#include "app/frmMain.h"
#include "scan/AutorunScan.h"
#include "scan/Cure.h"
#include "scan/MainWindowScanHost.h"

void frmMain::ScanStartBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  WorkScope work(*this);  // the scan lets the window's messages run while it reads, every 15 ms or so
  scan::MainWindowScanHost host(*this);
  scan::ScanStartClick(host);
}

void frmMain::BackBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  scan::MainWindowScanHost host(*this);
  scan::BackClick(host);
}

void frmMain::HealStartBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  WorkScope work(*this);  // the cure yields while it waits after each terminated process
  scan::MainWindowScanHost host(*this);
  scan::HealStart(host);
}
