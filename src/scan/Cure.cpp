#include "scan/Cure.h"

#include <windows.h>

#include "scan/FileQueries.h"
#include "scan/Mod.h"
#include "scan/ScanTexts.h"
#include "win/Entry.h"
#include "win/EntryPath.h"
#include "win/MessageBox.h"
#include "win/RedrawHold.h"

namespace scan {

bool HealFile(const std::wstring& path, const MessageYield& yield) {
  const std::wstring entryPath = win::EntryPath(path);
  if (entryPath.empty()) return false;
  Mod::KillProcessByPath(entryPath, yield);
  // The attributes go first, through a handle that needs neither delete access nor delete
  // sharing: a file that another program keeps open (a worm's watchdog) is at least left
  // visible. The deletion is asked through that same entry, never through a link's target.
  // The entry is opened by the path resolved above, taken as written: resolved once.
  win::Entry entry = win::Entry::Open(win::Verbatim(entryPath), FILE_WRITE_ATTRIBUTES);
  if (!entry || !entry.SetAttributes(FILE_ATTRIBUTE_NORMAL)) return false;
  // Only files are deleted: a folder row keeps its folder, with its attributes cleared.
  if (entry.IsFolder() || !entry.Delete()) return false;
  return !FindsFile(path);
}

void HealStart(ScanHost& host) {
  host.SetStatus(texts::Curing(host.English()));
  SuspectList& list = host.List();
  if (list.Count() == 0) {
    host.SetStatus(texts::NothingToCureStatus(host.English()));
    win::ShowMessageBox(host.Owner(), texts::NothingToCureMessage(host.English()), texts::kTitle, texts::kCureStyle);
    return;
  }

  bool stopping = false;
  // Rows go one by one; the list repaints only when the window's messages run (while the cure
  // waits after ending a process) and at the end.
  win::RedrawHold<SuspectList> redraw(list);
  const MessageYield yield = [&] {
    redraw.Release();
    if (!stopping && !host.YieldMessages()) stopping = true;
    return !stopping;
  };
  for (int row = 0; row < list.Count();) {
    if (!list.Checked(row)) {
      ++row;
      continue;
    }
    redraw.Hold();
    HealFile(list.Text(row), yield);
    list.Remove(row);  // the next row moves into its place
    if (stopping) return;
  }
  redraw.Release();

  win::ShowMessageBox(host.Owner(), texts::CureFinishedMessage(host.English()), texts::kTitle, texts::kCureStyle);
  host.SetStatus(texts::CureFinishedStatus(host.English()));
}

}  // namespace scan
