#include "protect/ProtectionFolder.h"

#include <windows.h>

#include "MakerSettings.h"
#include "app/USBMod.h"
#include "protect/EntrySearch.h"
#include "protect/FolderGuard.h"
#include "win/Entry.h"
#include "win/EntryPath.h"
#include "win/Handle.h"

namespace Protection {
namespace {

constexpr DWORD kFolderAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

void CreateEmptyFile(const std::wstring& path) {
  // An existing file of that name is cut to 0 bytes; the handle closes at once.
  win::FileHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool IsLink(const std::wstring& literalPath) {
  const DWORD attributes = GetFileAttributesW(literalPath.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Removes a link, junction or mount point named autorun.inf itself; what it leads to stays as it
// is. False when the link is still there (the system could not open it as itself).
bool RemoveLink(const std::wstring& literalPath) {
  win::Entry link = win::Entry::Open(literalPath, DELETE);
  if (!link || !link.IsLink() || !link.MarkForDeletion()) return false;
  link.Close();
  return GetFileAttributesW(literalPath.c_str()) == INVALID_FILE_ATTRIBUTES;
}

void SetFolderAttributes(const std::wstring& literalPath, DWORD attributes) {
  win::Entry folder = win::Entry::Open(literalPath, FILE_WRITE_ATTRIBUTES);
  if (folder && !folder.IsLink()) folder.SetAttributes(attributes);
}

// Removes the folder when it is empty; a file of that name, or a folder that still holds a
// subfolder, stays.
void RemoveFolder(const std::wstring& literalPath) {
  win::Entry folder = win::Entry::Open(literalPath, DELETE);
  if (folder && folder.IsFolder() && !folder.IsLink()) folder.MarkForDeletion();
}

}  // namespace

std::wstring PlainFolderPath(const std::wstring& root) { return root + L"autorun.inf"; }

std::wstring LiteralFolderPath(const std::wstring& root) { return win::Verbatim(PlainFolderPath(root)); }

const std::array<std::wstring, 3>& MarkerNames() {
  static const std::array<std::wstring, 3> names = {
      L"lpt7.[Do not remove this file].Corvane",
      L"lpt7.[" + std::wstring(maker::kWebHost) + L"].Corvane",
      L"lpt7.[Protected by Corvane].Corvane",
  };
  return names;
}

// A link, junction or mount point named autorun.inf would lead every step below to another
// folder, perhaps on another drive: it is removed itself and the real folder planted in its
// place. Where it cannot be removed on its own, the drive is left as it is.
void ProtectDrive(int driveNo) {
  const std::wstring root = USBMod::DriveRoot(driveNo);
  const std::wstring plain = PlainFolderPath(root);
  const std::wstring literal = LiteralFolderPath(root);
  if (IsLink(literal) && !RemoveLink(literal)) return;

  FolderGuard::UnlockFolder(plain);
  // Anything already named autorun.inf (the folder, another folder, a file) is only locked
  // again: nothing is created in it and no marker is emptied or recreated.
  if (SearchEntry(literal, true) != SearchResult::Found) {
    CreateDirectoryW(literal.c_str(), nullptr);
    // The attributes go on before anything is created inside.
    SetFolderAttributes(literal, kFolderAttributes);
    for (const std::wstring& name : MarkerNames()) CreateEmptyFile(literal + L"\\" + name);
  }
  FolderGuard::LockFolder(plain);
}

// A link named autorun.inf is removed itself, or left as it is, as ProtectDrive does; neither
// it nor what it leads to is unlocked or emptied.
void UnProtectDrive(int driveNo) {
  const std::wstring root = USBMod::DriveRoot(driveNo);
  const std::wstring literal = LiteralFolderPath(root);
  if (IsLink(literal)) {
    RemoveLink(literal);
    return;
  }

  FolderGuard::UnlockFolder(PlainFolderPath(root));
  // Only a search that answers "nothing there" ends here; a search that fails goes on.
  if (SearchEntry(literal, true) == SearchResult::NotFound) return;
  DeleteMatchingFiles(literal, L"lpt7.*");
  DeleteMatchingFiles(literal, L"*");
  SetFolderAttributes(literal, FILE_ATTRIBUTE_NORMAL);
  RemoveFolder(literal);  // fails, and the folder stays, while it holds a subfolder
}

void SetDriveProtection(int driveNo, bool protect) {
  if (protect) {
    ProtectDrive(driveNo);
  } else {
    UnProtectDrive(driveNo);
  }
}

}  // namespace Protection
