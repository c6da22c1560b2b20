#include "app/USBMod.h"

#include <windows.h>

#include "win/Text.h"

namespace USBMod {
namespace {

// Keeps Windows from asking the user to insert a disk while a drive is probed.
class QuietDriveErrors {
 public:
  QuietDriveErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous_); }
  ~QuietDriveErrors() { SetThreadErrorMode(previous_, nullptr); }
  QuietDriveErrors(const QuietDriveErrors&) = delete;
  QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

 private:
  DWORD previous_ = 0;
};

// A drive is ready when its volume answers and its free space can be read. On Windows a
// drive without a medium fails both; under Wine a letter whose folder is gone still answers
// the volume query, but not the free-space one.
bool IsReady(const std::wstring& root) {
  if (!GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0)) return false;
  ULARGE_INTEGER available;
  return GetDiskFreeSpaceExW(root.c_str(), &available, nullptr, nullptr) != FALSE;
}

}  // namespace

std::wstring DriveRoot(int n) { return std::wstring{static_cast<wchar_t>(64 + n), L':', L'\\'}; }

DriveKind GetDriveKind(const std::wstring& root) {
  if (!root.empty() && (root[0] == L'A' || root[0] == L'B')) return DriveKindNone;
  if (win::TrimBlanks(root).empty()) return DriveKindNone;

  // Only the exact root of an existing drive letter, in upper case, names a drive.
  if (root.size() != 3 || root[1] != L':' || root[2] != L'\\' || root[0] < L'C' || root[0] > L'Z')
    return DriveKindNone;
  if (!(GetLogicalDrives() & (1u << (root[0] - L'A')))) return DriveKindNone;

  const UINT type = GetDriveTypeW(root.c_str());
  if (type != DRIVE_REMOVABLE && type != DRIVE_FIXED) return DriveKindNone;

  QuietDriveErrors quiet;
  if (!IsReady(root)) return DriveKindNone;
  return type == DRIVE_REMOVABLE ? DriveKindRemovable : DriveKindFixed;
}

}  // namespace USBMod
