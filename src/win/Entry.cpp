#include "win/Entry.h"

#include <vector>

#include "win/Text.h"

namespace win {
namespace {

std::wstring FinalPath(HANDLE handle) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

std::wstring LongPath(const std::wstring& path) {
  const DWORD length = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (length == 0) return {};
  std::vector<wchar_t> buffer(length);
  const DWORD written = GetLongPathNameW(path.c_str(), buffer.data(), length);
  return written > 0 && written < length ? std::wstring(buffer.data(), written) : std::wstring();
}

// The path with the trailing dots and blanks of every name dropped, as some systems (Wine)
// write the names of an open file.
std::wstring WithoutTrailingDots(const std::wstring& verbatimPath) {
  std::wstring result;
  std::size_t start = 0;
  while (start <= verbatimPath.size()) {
    std::size_t end = verbatimPath.find(L'\\', start);
    if (end == std::wstring::npos) end = verbatimPath.size();
    std::wstring name = verbatimPath.substr(start, end - start);
    if (name != L"?" && name != L"." && name != L"..") {
      while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.pop_back();
    }
    result += name;
    if (end < verbatimPath.size()) result += L'\\';
    start = end + 1;
  }
  return result;
}

bool SameFile(HANDLE handle, const std::wstring& path) {
  FileHandle other(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                               nullptr));
  BY_HANDLE_FILE_INFORMATION a, b;
  return other && GetFileInformationByHandle(handle, &a) && GetFileInformationByHandle(other.get(), &b) &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// For a drive letter made with subst ("E:" standing for "C:\work"), the same path through the
// folder the letter stands for, which is how the system names an open file; otherwise empty.
std::wstring WithoutSubst(const std::wstring& verbatimPath) {
  const std::wstring prefix = L"\\\\?\\";
  if (verbatimPath.size() < prefix.size() + 2 || verbatimPath.compare(0, prefix.size(), prefix) != 0 ||
      verbatimPath[prefix.size() + 1] != L':')
    return {};
  const std::wstring drive = verbatimPath.substr(prefix.size(), 2);
  wchar_t target[MAX_PATH * 2] = {};
  if (!QueryDosDeviceW(drive.c_str(), target, MAX_PATH * 2)) return {};
  const std::wstring dosTarget = target;
  if (dosTarget.compare(0, 4, L"\\??\\") != 0) return {};
  std::wstring folder = dosTarget.substr(4);
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return prefix + folder + verbatimPath.substr(prefix.size() + 2);
}

// Whether the handle stands for the entry that path names, and not for a file that a link
// led to. The system's own name for the handle is compared, letter case aside; a short (8.3)
// name in path is first written out long, and a subst drive letter replaced by its folder.
bool IsEntryNamed(HANDLE handle, const std::wstring& path) {
  const std::wstring final = FinalPath(handle);
  if (final.empty()) return false;
  if (EqualsIgnoreCase(final, path)) return true;
  const std::wstring longPath = LongPath(path);
  if (!longPath.empty() && EqualsIgnoreCase(final, longPath)) return true;
  const std::wstring substPath = WithoutSubst(longPath.empty() ? path : longPath);
  if (!substPath.empty() && EqualsIgnoreCase(final, substPath)) return true;
  // Wine gives "x." back as "x". That answer is the entry's own unless "x" is the very same
  // file: then "x." is a link to its neighbour.
  const std::wstring trimmed = WithoutTrailingDots(path);
  return trimmed != path && EqualsIgnoreCase(final, trimmed) && !SameFile(handle, trimmed);
}

}  // namespace

Entry Entry::Open(const std::wstring& verbatimPath, DWORD access) {
  Entry entry;
  const auto open = [&verbatimPath](DWORD rights) {
    return FileHandle(CreateFileW(verbatimPath.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                  nullptr));
  };
  FileHandle handle = open(access | FILE_READ_ATTRIBUTES);
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
  if (handle) {
    FILE_BASIC_INFO basic = {};
    if (GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &basic, sizeof basic)) attributes = basic.FileAttributes;
  } else if (GetLastError() == ERROR_ACCESS_DENIED && access != 0) {
    // A locked entry may refuse to show its attributes to the handle and still let its owner
    // change its access rights; the folder listing tells them instead.
    handle = open(access);
    if (handle) attributes = GetFileAttributesW(verbatimPath.c_str());
  }
  if (!handle || attributes == INVALID_FILE_ATTRIBUTES) return entry;
  if (!IsEntryNamed(handle.get(), verbatimPath)) {
    SetLastError(ERROR_CANT_ACCESS_FILE);
    return entry;
  }
  entry.handle_ = std::move(handle);
  entry.attributes_ = attributes;
  return entry;
}

bool Entry::SetAttributes(DWORD attributes) {
  FILE_BASIC_INFO basic = {};  // zero times are left as they are
  basic.FileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
  if (!SetFileInformationByHandle(handle_.get(), FileBasicInfo, &basic, sizeof basic)) return false;
  attributes_ = (attributes_ & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) |
                (attributes & ~FILE_ATTRIBUTE_NORMAL);
  return true;
}

bool Entry::MarkForDeletion() {
  FILE_DISPOSITION_INFO disposition = {TRUE};
  return SetFileInformationByHandle(handle_.get(), FileDispositionInfo, &disposition, sizeof disposition) != FALSE;
}

}  // namespace win
