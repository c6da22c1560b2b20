/*
 * Answers the scan's file-system questions about one entry. Each function resolves its path with
 * win::ResolvePath or win::EntryPath, treats an empty result as no entry, and queries the system
 * through the Verbatim form of the resolved text. PathExists and FileLength refuse wildcards,
 * while FindsFile searches with them.
 */
#include "scan/FileQueries.h"

#include <windows.h>

#include "win/EntryPath.h"
#include "win/Handle.h"

namespace scan {
namespace {

bool HasWildcards(const std::wstring& path) { return path.find_first_of(L"*?") != std::wstring::npos; }

}  // namespace

bool FindsFile(const std::wstring& pattern) {
  std::wstring search = win::ResolvePath(pattern);
  if (search.empty()) return false;
  // A trailing backslash names a folder, so "*" is added to list its contents.
  if (search.back() == L'\\') search += L'*';
  WIN32_FIND_DATAW data;
  win::FindHandle find(FindFirstFileW(win::Verbatim(search).c_str(), &data));
  if (!find) return false;
  // Every match is checked, and the first non-folder ends the search with true.
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
  } while (FindNextFileW(find.get(), &data));
  return false;
}

bool PathExists(const std::wstring& path) {
  const std::wstring full = win::EntryPath(path);
  if (full.empty() || HasWildcards(full)) return false;
  return GetFileAttributesW(win::Verbatim(full).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileLength(const std::wstring& path, unsigned long long& length) {
  const std::wstring full = win::EntryPath(path);
  if (full.empty() || HasWildcards(full)) return false;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(win::Verbatim(full).c_str(), GetFileExInfoStandard, &data)) return false;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  // The high and low 32-bit halves are joined into one 64-bit length.
  length = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

std::wstring FileSizeText(const std::wstring& path) {
  unsigned long long length = 0;
  return FileLength(path, length) ? std::to_wstring(length) : std::wstring();
}

}  // namespace scan
