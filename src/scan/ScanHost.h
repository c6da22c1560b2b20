#pragma once
// What the main window gives the scan and the cure: its suspect list, its language, its
// status line, its pages, and a way to let its messages run during long work.
#include <windows.h>

#include <functional>
#include <string>

#include "scan/SuspectList.h"

namespace scan {

// Processes the window's pending messages. Returns false once the work must stop because
// the window is closing; from then on it keeps returning false.
using MessageYield = std::function<bool()>;

class ScanHost {
 public:
  virtual ~ScanHost() = default;

  virtual SuspectList& List() = 0;  // AList
  // LangType == LangEnglish. Asked each time a text is chosen, never remembered.
  virtual bool English() const = 0;
  // One turn of the message loop (see MessageYield). While the scan or the cure runs, the window
  // must keep every command that would start them again, clear the list or change pages
  // from running into them (the work guard of the main window).
  virtual bool YieldMessages() = 0;
  virtual void SetStatus(const std::wstring& text) = 0;  // Label3
  // Main_S hidden, Main_1 shown, Main_2 and Main_3 hidden.
  virtual void ShowResultPage() = 0;
  // Main_S shown, Main_1, Main_2 and Main_3 hidden, then MakeScanList refills DList.
  virtual void ShowScanPage() = 0;
  virtual HWND Owner() const = 0;  // owner of the message boxes
};

}  // namespace scan
