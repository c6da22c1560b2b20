#pragma once
// The hidden-entry walk: finds every hidden or system file and folder under a folder,
// making hidden or system folders plain the moment it meets them.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace FindMod {

// Result of the last walk. The search sets HiddenCount to 0 (and empties HiddenList) before
// each walk; the walk appends one path per entry found and raises the count with it. The
// search empties HiddenList once it has handed the paths on; HiddenCount keeps its value.
extern std::size_t HiddenCount;
extern std::vector<std::wstring> HiddenList;  // full paths, no trailing backslash, in walk order

// What the walk reports while it runs; both may be left empty.
struct WalkHooks {
  // The status line: every hidden or system folder appended and every file examined.
  std::function<void(const std::wstring& path)> showPath;
  // Called once after every directory entry, so the window stays live. Returning false ends
  // the walk at once, quietly (the window is closing).
  std::function<bool()> yield;
};

// Walks folder depth-first: each level's own entries in the order the file system returns
// them, then its subfolders in that order. Returns true when an entry named stopName (any
// case) is met, which ends the walk there; false otherwise, also when folder or stopName is
// empty or the walk was ended by hooks.yield. Names beginning with "." are skipped and never
// entered; a folder named autorun.inf is neither listed nor made plain but is entered; a
// folder that is a reparse point (link, junction) is listed like any other but never entered.
// Paths stay under MAX_PATH characters, which bounds the depth: a longer path is neither
// examined nor entered. An entry whose attributes cannot be read is skipped. Every name is
// reached as written, a final dot or space included (drive paths go through "\\?\"). Nothing is thrown
// but std::bad_alloc and what the hooks throw; the open directory search is closed either way.
bool FindHidden(const std::wstring& folder, const std::wstring& stopName, const WalkHooks& hooks = {});

// Clears read-only, hidden, system and archive of path (a full path whose names are as a
// directory listing gives them, as the walk lists them), the entry itself: a link's own
// attributes, never those of what it leads to (where a link cannot be opened as itself, it is
// left as it is). Failures are ignored.
void UnHideFile(const std::wstring& path);

}  // namespace FindMod
