#include "protect/ProtectionFolder.h"

#include <windows.h>

#include "MakerSettings.h"
#include "app/USBMod.h"
#include "protect/EntrySearch.h"
#include "protect/FolderGuard.h"
#include "win/Handle.h"

namespace Protection {
namespace {

constexpr DWORD kFolderAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

void CreateEmptyFile(const std::wstring& path) {
  // An existing file of that name is cut to 0 bytes; the handle closes at once.
  win::FileHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

std::wstring PlainFolderPath(const std::wstring& root) { return root + L"autorun.inf"; }

std::wstring DeviceFolderPath(const std::wstring& root) { return L"\\\\.\\" + PlainFolderPath(root); }

const std::array<std::wstring, 3>& MarkerNames() {
  static const std::array<std::wstring, 3> names = {
      L"lpt7.[Do not remove this file].Corvane",
      L"lpt7.[" + std::wstring(maker::kWebHost) + L"].Corvane",
      L"lpt7.[Protected by Corvane].Corvane",
  };
  return names;
}

void ProtectDrive(int driveNo) {
  const std::wstring root = USBMod::DriveRoot(driveNo);
  const std::wstring plain = PlainFolderPath(root);
  const std::wstring device = DeviceFolderPath(root);

  FolderGuard::UnlockFolder(plain);
  // Anything already named autorun.inf (the folder, another folder, a file) is only locked
  // again: nothing is created in it and no marker is emptied or recreated.
  if (SearchEntry(device, true) != SearchResult::Found) {
    CreateDirectoryW(device.c_str(), nullptr);
    // The attributes go on before anything is created inside.
    SetFileAttributesW(device.c_str(), kFolderAttributes);
    for (const std::wstring& name : MarkerNames()) CreateEmptyFile(device + L"\\" + name);
  }
  FolderGuard::LockFolder(plain);
}

void UnProtectDrive(int driveNo) {
  const std::wstring root = USBMod::DriveRoot(driveNo);
  const std::wstring device = DeviceFolderPath(root);

  FolderGuard::UnlockFolder(PlainFolderPath(root));
  // Only a search that answers "nothing there" ends here; a search that fails goes on.
  if (SearchEntry(device, true) == SearchResult::NotFound) return;
  DeleteMatchingFiles(device, L"lpt7.*");
  DeleteMatchingFiles(device, L"*");
  SetFileAttributesW(device.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(device.c_str());  // fails, and the folder stays, while it holds a subfolder
}

void SetDriveProtection(int driveNo, bool protect) {
  if (protect) {
    ProtectDrive(driveNo);
  } else {
    UnProtectDrive(driveNo);
  }
}

}  // namespace Protection
