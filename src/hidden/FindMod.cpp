#include "hidden/FindMod.h"

#include <windows.h>

#include "win/Entry.h"
#include "win/EntryPath.h"
#include "win/Handle.h"
#include "win/Text.h"

namespace FindMod {

std::size_t HiddenCount = 0;
std::vector<std::wstring> HiddenList;

namespace {

constexpr DWORD kHiddenOrSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

enum class LevelEnd { Walked, StopNameMet, Abandoned };

bool BeginsWithDot(const std::wstring& name) { return !name.empty() && name[0] == L'.'; }

// The walk's paths hold names as the directory search returned them and reach the system in
// their verbatim form (win::Verbatim), which names exactly that entry: a plain path would lose
// a trailing dot or blank ("E:\x." reads as "E:\x") and turn a reserved device name into the
// device. Still, a path that would not fit in MAX_PATH characters is out of the walk's reach.
bool FitsPathLimit(const std::wstring& path) { return path.size() < MAX_PATH; }

void Append(const std::wstring& path) {
  HiddenList.push_back(path);
  ++HiddenCount;
}

// One attribute read per entry: it tells a folder from a file, and it skips an entry deleted
// since the directory search listed it. (An exact-name directory search to confirm that a file
// is a file costs twenty times as much under Wine and says nothing more.)
void Examine(const std::wstring& full, const std::wstring& name, const WalkHooks& hooks) {
  if (!FitsPathLimit(full)) return;
  const DWORD attributes = GetFileAttributesW(win::Verbatim(full).c_str());
  // Gone or unreadable since the directory search saw it: nothing to report about it.
  if (attributes == INVALID_FILE_ATTRIBUTES) return;

  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    // autorun.inf folders are left as they are: they may be a drive's protection.
    if (win::ToLower(name) == L"autorun.inf" || !(attributes & kHiddenOrSystem)) return;
    if (hooks.showPath) hooks.showPath(full);
    Append(full);
    UnHideFile(full);
  } else {
    if (hooks.showPath) hooks.showPath(full);
    if (attributes & kHiddenOrSystem) Append(full);
  }
}

// One level: folder ends in a backslash. The level's search is closed before any subfolder
// is entered, so only one search is open at a time however deep the walk goes.
LevelEnd WalkLevel(const std::wstring& folder, const std::wstring& stopName, const WalkHooks& hooks) {
  const std::wstring pattern = folder + L'*';
  if (!FitsPathLimit(pattern)) return LevelEnd::Walked;

  std::vector<std::wstring> subfolders;
  {
    WIN32_FIND_DATAW data;
    win::FindHandle search(FindFirstFileW(win::Verbatim(pattern).c_str(), &data));
    if (!search) return LevelEnd::Walked;
    do {
      const std::wstring name = data.cFileName;
      // A link or junction is never entered: it may lead off the drive or back up the tree.
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
          !BeginsWithDot(name)) {
        subfolders.push_back(name);
      }
      if (win::EqualsIgnoreCase(name, stopName)) return LevelEnd::StopNameMet;
      if (!BeginsWithDot(name)) Examine(folder + name, name, hooks);
      if (hooks.yield && !hooks.yield()) return LevelEnd::Abandoned;
    } while (FindNextFileW(search.get(), &data));
  }

  for (const std::wstring& name : subfolders) {
    const LevelEnd end = WalkLevel(folder + name + L'\\', stopName, hooks);
    if (end != LevelEnd::Walked) return end;
  }
  return LevelEnd::Walked;
}

}  // namespace

bool FindHidden(const std::wstring& folder, const std::wstring& stopName, const WalkHooks& hooks) {
  if (folder.empty() || stopName.empty()) return false;
  const std::wstring start = folder.back() == L'\\' ? folder : folder + L'\\';
  return WalkLevel(start, stopName, hooks) == LevelEnd::StopNameMet;
}

// Through a handle to the entry itself: a link or junction loses its own attributes, and the
// file or folder it leads to keeps its own.
void UnHideFile(const std::wstring& path) {
  win::Entry entry = win::Entry::Open(win::Verbatim(path), FILE_WRITE_ATTRIBUTES);
  if (entry) entry.SetAttributes(FILE_ATTRIBUTE_NORMAL);
}

}  // namespace FindMod
