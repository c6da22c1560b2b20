#include "protect/EntrySearch.h"

#include <windows.h>

#include <vector>

#include "win/Entry.h"
#include "win/EntryPath.h"
#include "win/Handle.h"

namespace Protection {
namespace {

bool IsFolder(const WIN32_FIND_DATAW& data) { return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

constexpr DWORD kBlocking = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
// The attributes that can be given back to a file.
constexpr DWORD kSettable = kBlocking | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool IsDotEntry(const WIN32_FIND_DATAW& data) {
  const std::wstring name = data.cFileName;
  return name == L"." || name == L"..";
}

}  // namespace

SearchResult SearchEntry(const std::wstring& path, bool includeFolders) {
  WIN32_FIND_DATAW data;
  win::FindHandle find(FindFirstFileW(win::Verbatim(path).c_str(), &data));
  if (!find) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES ? SearchResult::NotFound
                                                                         : SearchResult::Failed;
  }
  do {
    if (includeFolders || !IsFolder(data)) return SearchResult::Found;
  } while (FindNextFileW(find.get(), &data));
  return SearchResult::NotFound;
}

void DeleteMatchingFiles(const std::wstring& folder, const std::wstring& pattern) {
  // Collect first, delete afterwards: deleting while a search is open can make some file
  // systems skip or repeat entries.
  std::vector<std::wstring> names;
  {
    WIN32_FIND_DATAW data;
    win::FindHandle find(FindFirstFileW(win::Verbatim(folder + L"\\" + pattern).c_str(), &data));
    if (!find) return;
    do {
      if (!IsFolder(data) && !IsDotEntry(data)) names.push_back(data.cFileName);
    } while (FindNextFileW(find.get(), &data));
  }

  for (const std::wstring& name : names) {
    // Attributes and deletion go through one handle to the entry itself, the name exactly as
    // listed: a link in the folder is removed, never the file it leads to.
    win::Entry file = win::Entry::Open(win::Verbatim(folder + L"\\" + name), FILE_WRITE_ATTRIBUTES);
    if (!file || file.IsFolder()) continue;
    const DWORD attributes = file.Attributes() & kSettable;
    if (attributes & kBlocking) file.SetAttributes(attributes & ~kBlocking);
    // A file in use or refused is left, with the attributes it had; the rest go on.
    if (!file.Delete() && (attributes & kBlocking)) file.SetAttributes(attributes);
  }
}

}  // namespace Protection
