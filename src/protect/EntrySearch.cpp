#include "protect/EntrySearch.h"

#include <windows.h>

#include <vector>

#include "win/Handle.h"

namespace Protection {
namespace {

bool IsFolder(const WIN32_FIND_DATAW& data) { return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

bool IsDotEntry(const WIN32_FIND_DATAW& data) {
  const std::wstring name = data.cFileName;
  return name == L"." || name == L"..";
}

}  // namespace

SearchResult SearchEntry(const std::wstring& path, bool includeFolders) {
  WIN32_FIND_DATAW data;
  win::FindHandle find(FindFirstFileW(path.c_str(), &data));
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
    win::FindHandle find(FindFirstFileW((folder + L"\\" + pattern).c_str(), &data));
    if (!find) return;
    do {
      if (!IsFolder(data) && !IsDotEntry(data)) names.push_back(data.cFileName);
    } while (FindNextFileW(find.get(), &data));
  }

  constexpr DWORD kBlocking = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  for (const std::wstring& name : names) {
    const std::wstring path = folder + L"\\" + name;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kBlocking)) {
      const DWORD cleared = attributes & ~kBlocking;
      SetFileAttributesW(path.c_str(), cleared ? cleared : FILE_ATTRIBUTE_NORMAL);
    }
    DeleteFileW(path.c_str());  // a file in use or refused is left; the rest go on
  }
}

}  // namespace Protection
