#pragma once
// The main window as the scan and the cure see it, recording what they do to it.
#include <string>
#include <vector>

#include "MemorySuspectList.h"
#include "scan/ScanHost.h"

class FakeScanHost : public scan::ScanHost {
 public:
  explicit FakeScanHost(bool english = false, scan::SuspectList* list = nullptr)
      : english(english), list_(list ? list : &memory) {}

  scan::SuspectList& List() override { return *list_; }
  bool English() const override { return english; }
  bool YieldMessages() override {
    ++yields;
    if (closeAfterYields >= 0 && yields > closeAfterYields) closed = true;
    if (closeAtRows >= 0 && List().Count() >= closeAtRows) closed = true;
    return !closed;
  }
  void SetStatus(const std::wstring& text) override { statuses.push_back(text); }
  void ShowResultPage() override { pages.push_back(L"result"); }
  void ShowScanPage() override { pages.push_back(L"scan"); }
  HWND Owner() const override { return nullptr; }

  MemorySuspectList memory;
  bool english;
  int yields = 0;
  int closeAfterYields = -1;  // >= 0: the window closes after this many yields
  int closeAtRows = -1;       // >= 0: the window closes at the first yield that sees this many rows
  bool closed = false;
  std::vector<std::wstring> statuses;
  std::vector<std::wstring> pages;

 private:
  scan::SuspectList* list_;
};
