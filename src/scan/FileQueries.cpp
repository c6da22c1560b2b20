#include "scan/FileQueries.h"

#include <windows.h>

#include "win/Handle.h"

namespace scan {
namespace {

// A NUL would cut the name short in the system call, which would then act on another name.
bool IsUsableName(const std::wstring& path) { return !path.empty() && path.find(L'\0') == std::wstring::npos; }

bool HasWildcards(const std::wstring& path) { return path.find_first_of(L"*?") != std::wstring::npos; }

}  // namespace

bool FindsFile(const std::wstring& pattern) {
  if (!IsUsableName(pattern)) return false;
  std::wstring search = pattern;
  if (search.back() == L'\\') search += L'*';
  WIN32_FIND_DATAW data;
  win::FindHandle find(FindFirstFileW(search.c_str(), &data));
  if (!find) return false;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
  } while (FindNextFileW(find.get(), &data));
  return false;
}

bool PathExists(const std::wstring& path) {
  if (!IsUsableName(path) || HasWildcards(path)) return false;
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring FileSizeText(const std::wstring& path) {
  if (!IsUsableName(path) || HasWildcards(path)) return {};
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {};
  const unsigned long long length =
      (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return std::to_wstring(length);
}

}  // namespace scan
