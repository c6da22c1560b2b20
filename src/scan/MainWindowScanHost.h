#pragma once
// The main window as the scan and the cure see it: AList, LangType, Label3, its pages and
// its message loop. Lives for one command.
#include "app/frmMain.h"
#include "scan/ListViewSuspectList.h"
#include "scan/ScanHost.h"

namespace scan {

class MainWindowScanHost : public ScanHost {
 public:
  explicit MainWindowScanHost(frmMain& window) : window_(window), list_(window.AList.hwnd()) {}

  SuspectList& List() override { return list_; }
  bool English() const override { return window_.English(); }
  bool YieldMessages() override { return window_.YieldToMessages(); }
  void SetStatus(const std::wstring& text) override { window_.Label3.SetText(text); }
  void ShowResultPage() override;
  void ShowScanPage() override;
  HWND Owner() const override { return window_.hwnd(); }

 private:
  frmMain& window_;
  ListViewSuspectList list_;
};

}  // namespace scan
