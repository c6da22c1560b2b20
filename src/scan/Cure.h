#pragma once
// The cure of the checked rows of the suspect list. The main window calls HealStart from
// HealStartBtn, inside its work guard, after its own right-button test.
#include <string>

#include "scan/ScanHost.h"

namespace scan {

// Cures every checked row in list order (HealFile, then the row is removed whatever the
// result); unchecked rows stay in their order. Reports through the status line and boxes.
// When the host's YieldMessages reports that the window is closing, the cure stops after the row
// in hand, with no further box or status.
void HealStart(ScanHost& host);

// Cures the one entry that path names on its own drive (see FileQueries.h): terminates the
// processes running it, clears its attributes and deletes it. A file that cannot be deleted
// (held open by a program that denies deletion) is left with its attributes cleared. A link is
// cleared and deleted itself, never the file it leads to; where the system cannot open a link
// as itself, the link is left as it is. A folder has its attributes cleared but is not deleted.
// True when a files-only search for path then finds nothing. The first failing step ends it
// with false.
bool HealFile(const std::wstring& path, const MessageYield& yield);

}  // namespace scan
