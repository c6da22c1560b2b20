#include "win/Entry.h"

#include <winternl.h>

#include <vector>

#include "win/EntryPath.h"
#include "win/Text.h"

namespace win {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kItself = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;

FileHandle OpenItself(const std::wstring& verbatimPath, DWORD access) {
  return FileHandle(CreateFileW(verbatimPath.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, kItself, nullptr));
}

// The system's own name for an open file, its volume named as naming asks (VOLUME_NAME_DOS:
// "\\?\E:\x", "\\?\UNC\server\share\x"; VOLUME_NAME_NT: "\Device\HarddiskVolume3\x"), without a
// final backslash; empty when the system has no such name for it.
std::wstring FinalName(HANDLE handle, DWORD naming) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                   FILE_NAME_NORMALIZED | naming);
    if (length == 0) return {};
    if (length < buffer.size()) {
      std::wstring name(buffer.data(), length);
      if (!name.empty() && name.back() == L'\\') name.pop_back();
      return name;
    }
    buffer.resize(length + 1);
  }
}

// The names of a path below its root ("a\\b.txt"), each replaced by rename(name, before), where
// before is what the names ahead of it have become, with its final backslash.
template <typename Rename>
std::wstring RenameEach(const std::wstring& rest, Rename rename) {
  std::wstring result;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = rest.find(L'\\', start);
    result += rename(rest.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start), result);
    if (end == std::wstring::npos) return result;
    result += L'\\';
    start = end + 1;
  }
}

// Every short (8.3) name written out long, as a directory search for it reports the name. Only
// names holding "~" can be short names.
std::wstring LongNames(const std::wstring& root, const std::wstring& rest) {
  if (rest.find(L'~') == std::wstring::npos) return rest;
  return RenameEach(rest, [&root](const std::wstring& name, const std::wstring& before) {
    if (name.find(L'~') == std::wstring::npos || name.find_first_of(L"*?") != std::wstring::npos) return name;
    WIN32_FIND_DATAW data;
    const FindHandle find(FindFirstFileW(Verbatim(root + before + name).c_str(), &data));
    return find ? std::wstring(data.cFileName) : name;
  });
}

// Every name without its trailing dots and blanks, as some systems (Wine) write the names of an
// open file.
std::wstring WithoutTrailingDots(const std::wstring& rest) {
  return RenameEach(rest, [](std::wstring name, const std::wstring&) {
    while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.pop_back();
    return name;
  });
}

bool SameFile(HANDLE handle, const std::wstring& verbatimPath) {
  const FileHandle other = OpenItself(verbatimPath, FILE_READ_ATTRIBUTES);
  BY_HANDLE_FILE_INFORMATION a, b;
  return other && GetFileInformationByHandle(handle, &a) && GetFileInformationByHandle(other.get(), &b) &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// Whether the handle stands for the entry that fullPath names, and not for a file that a link
// led to. The system's own name for the handle must be the entry's path below its root, letter
// case and short names aside, below whatever name the system gives that root: its drive letter
// or share as a rule, but the folder of a subst letter, the share behind a mapped letter, or a
// device name for a volume without a drive letter of its own.
bool IsEntryNamed(HANDLE handle, const std::wstring& fullPath) {
  const std::wstring root = RootOf(fullPath);
  const std::wstring rest = LongNames(root, fullPath.substr(root.size()));
  const std::wstring trimmed = WithoutTrailingDots(rest);
  const auto names = [&](const std::wstring& name, const std::wstring& rootName) {
    if (name.empty() || rootName.empty()) return false;
    if (EqualsIgnoreCase(name, rootName + L'\\' + rest)) return true;
    // Wine gives "x." back as "x". That answer is the entry's own unless "x" is the very same
    // file: then "x." is a link to its neighbour.
    return trimmed != rest && EqualsIgnoreCase(name, rootName + L'\\' + trimmed) &&
           !SameFile(handle, Verbatim(root + trimmed));
  };

  std::wstring rootName = Verbatim(root);
  rootName.pop_back();  // the final backslash
  const std::wstring dosName = FinalName(handle, VOLUME_NAME_DOS);
  if (names(dosName, rootName)) return true;

  const FileHandle rootHandle = OpenItself(Verbatim(root), FILE_READ_ATTRIBUTES);
  if (!rootHandle) return false;
  return names(dosName, FinalName(rootHandle.get(), VOLUME_NAME_DOS)) ||
         names(FinalName(handle, VOLUME_NAME_NT), FinalName(rootHandle.get(), VOLUME_NAME_NT));
}

}  // namespace

Entry Entry::Open(const std::wstring& path, DWORD access) {
  Entry entry;
  const std::wstring fullPath = EntryPath(path);
  if (fullPath.empty()) {
    entry.failure_ = ERROR_INVALID_NAME;
    return entry;
  }
  const std::wstring verbatimPath = Verbatim(fullPath);
  FileHandle handle = OpenItself(verbatimPath, access | FILE_READ_ATTRIBUTES);
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
  if (handle) {
    FILE_BASIC_INFO basic = {};
    if (GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &basic, sizeof basic)) attributes = basic.FileAttributes;
  } else if (GetLastError() == ERROR_ACCESS_DENIED && access != 0) {
    // A locked entry may refuse to show its attributes to the handle and still let its owner
    // change its access rights; the folder listing tells them instead.
    handle = OpenItself(verbatimPath, access);
    if (handle) attributes = GetFileAttributesW(verbatimPath.c_str());
  }
  if (!handle || attributes == INVALID_FILE_ATTRIBUTES) {
    entry.failure_ = GetLastError() ? GetLastError() : ERROR_FILE_NOT_FOUND;
    return entry;
  }
  if (!IsEntryNamed(handle.get(), fullPath)) {
    entry.failure_ = kLinkLedElsewhere;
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

bool Entry::Delete() {
  if (!handle_) return false;
  const FileHandle deleting(ReOpenFile(handle_.get(), DELETE, kShareAll, kItself));
  if (!deleting) return false;
  FILE_DISPOSITION_INFO disposition = {TRUE};
  if (!SetFileInformationByHandle(deleting.get(), FileDispositionInfo, &disposition, sizeof disposition)) return false;
  handle_.reset();  // the entry goes once every handle to it is closed
  return true;
}

bool Entry::CreateFileInside(const std::wstring& name) const {
  if (!handle_ || name.empty() || name.find_first_of(L"\\/") != std::wstring::npos) return false;
  std::wstring buffer = name;
  UNICODE_STRING objectName;
  objectName.Buffer = buffer.data();
  objectName.Length = objectName.MaximumLength = static_cast<USHORT>(buffer.size() * sizeof(wchar_t));
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, handle_.get(), nullptr);
  IO_STATUS_BLOCK status = {};
  HANDLE file = nullptr;
  // Relative to the folder's handle, so no path is looked up again; FILE_CREATE fails on any
  // existing entry of that name, a link included, so nothing is cut or written through.
  const NTSTATUS result =
      NtCreateFile(&file, GENERIC_WRITE | SYNCHRONIZE, &attributes, &status, nullptr, FILE_ATTRIBUTE_NORMAL, 0,
                   FILE_CREATE, FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_REPARSE_POINT,
                   nullptr, 0);
  if (!NT_SUCCESS(result)) return false;
  CloseHandle(file);
  return true;
}

}  // namespace win
