#pragma once
// The autorun scan of every ready removable and fixed drive, and the scan page's commands.
// The main window calls these from its handlers, inside its work guard, after its own
// right-button test (MouseBtn 2 starts nothing).
#include <string>

#include "scan/ScanHost.h"

namespace scan {

// ScanStartBtn: clears the list, "Waiting Scan.", shows the result page, then ScanStart.
void ScanStartClick(ScanHost& host);

// Clears the list, "Scanning Autorun-Virus...", scans, then the found or finished status.
void ScanStart(ScanHost& host);

// Scans drives A to Z (only ready removable and fixed ones), appends the rows, runs the
// running-copy search when there are rows and shows the found box; with no row, shows the
// not-found box and returns to the scan page. Returns true. The host's YieldMessages runs at
// once, then whenever 15 ms have passed: between drives, between fields, and between the
// blocks of one long field. When it reports that the window is closing, the scan stops there,
// with no further row, no box and no page change.
bool ScanAutorun(ScanHost& host);

// BackBtn: clears the list and returns to the scan page (Label3 keeps its text).
void BackClick(ScanHost& host);

// The rows one drive root adds, in order (argument file, direct file, its autorun.inf), with
// the yields as in ScanAutorun. False when YieldMessages asked to stop before the file was read
// to its end; then the field in hand and the end steps (direct file, autorun.inf row) are left out.
bool ScanDrive(const std::wstring& root, ScanHost& host);

}  // namespace scan
