#include "protect/ProtectionFolder.h"

#include <windows.h>

#include "MakerSettings.h"
#include "app/USBMod.h"
#include "protect/EntrySearch.h"
#include "protect/FolderGuard.h"
#include "win/Entry.h"
#include "win/EntryPath.h"

namespace Protection {
namespace {

constexpr DWORD kFolderAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

enum class LinkCheck {
  None,     // what carries the name (if anything) is not a link
  Removed,  // a link carried the name and has been removed itself
  Stays,    // a link carries the name and cannot be removed on its own
};

// A link, junction or mount point named autorun.inf would lead every step to another folder,
// perhaps on another drive: it is removed itself, and what it leads to stays as it is. Where
// the system cannot open the link as itself (Wine opens a Unix link's target), it stays.
LinkCheck RemoveLink(const std::wstring& folderPath) {
  win::Entry link = win::Entry::Open(folderPath, 0);
  if (!link) return link.Failure() == win::Entry::kLinkLedElsewhere ? LinkCheck::Stays : LinkCheck::None;
  if (!link.IsLink()) return LinkCheck::None;
  if (!link.Delete()) return LinkCheck::Stays;
  return GetFileAttributesW(win::Verbatim(folderPath).c_str()) == INVALID_FILE_ATTRIBUTES ? LinkCheck::Removed
                                                                                         : LinkCheck::Stays;
}

// The folder just made: its attributes, then the markers, all through the folder's own handle.
void PlantInside(const std::wstring& folderPath, const std::function<void()>& markersDue) {
  win::Entry folder = win::Entry::Open(folderPath, FILE_WRITE_ATTRIBUTES | FILE_ADD_FILE | FILE_TRAVERSE);
  if (!folder || !folder.IsFolder() || folder.IsLink()) return;
  // The attributes go on before anything is created inside.
  folder.SetAttributes(kFolderAttributes);
  if (markersDue) markersDue();
  for (const std::wstring& name : MarkerNames()) folder.CreateFileInside(name);
}

void SetFolderAttributes(const std::wstring& folderPath, DWORD attributes) {
  win::Entry folder = win::Entry::Open(folderPath, FILE_WRITE_ATTRIBUTES);
  if (folder && !folder.IsLink()) folder.SetAttributes(attributes);
}

// Removes the folder when it is empty; a file of that name, or a folder that still holds a
// subfolder, stays.
void RemoveFolder(const std::wstring& folderPath) {
  win::Entry folder = win::Entry::Open(folderPath, 0);
  if (folder && folder.IsFolder() && !folder.IsLink()) folder.Delete();
}

}  // namespace

std::wstring PlainFolderPath(const std::wstring& root) { return root + L"autorun.inf"; }

const std::array<std::wstring, 3>& MarkerNames() {
  static const std::array<std::wstring, 3> names = {
      L"lpt7.[Do not remove this file].Corvane",
      L"lpt7.[" + std::wstring(maker::kWebHost) + L"].Corvane",
      L"lpt7.[Protected by Corvane].Corvane",
  };
  return names;
}

// A link named autorun.inf is removed itself and the real folder planted in its place; where it
// cannot be removed on its own, the drive is left as it is.
void ProtectDrive(int driveNo, const std::function<void()>& markersDue) {
  const std::wstring folderPath = PlainFolderPath(USBMod::DriveRoot(driveNo));
  if (RemoveLink(folderPath) == LinkCheck::Stays) return;

  FolderGuard::UnlockFolder(folderPath);
  // Anything already named autorun.inf (the folder, another folder, a file) is only locked
  // again: nothing is created in it and no marker is emptied or recreated.
  if (SearchEntry(folderPath, true) != SearchResult::Found) {
    // Making a folder follows no link and cuts nothing; all the rest goes through its handle.
    CreateDirectoryW(win::Verbatim(folderPath).c_str(), nullptr);
    PlantInside(folderPath, markersDue);
  }
  FolderGuard::LockFolder(folderPath);
}

// A link named autorun.inf is removed itself, or left as it is, as ProtectDrive does; neither
// it nor what it leads to is unlocked or emptied.
void UnProtectDrive(int driveNo) {
  const std::wstring folderPath = PlainFolderPath(USBMod::DriveRoot(driveNo));
  if (RemoveLink(folderPath) != LinkCheck::None) return;

  FolderGuard::UnlockFolder(folderPath);
  // Only a search that answers "nothing there" ends here; a search that fails goes on.
  if (SearchEntry(folderPath, true) == SearchResult::NotFound) return;
  DeleteMatchingFiles(folderPath, L"lpt7.*");
  DeleteMatchingFiles(folderPath, L"*");
  SetFolderAttributes(folderPath, FILE_ATTRIBUTE_NORMAL);
  RemoveFolder(folderPath);  // fails, and the folder stays, while it holds a subfolder
}

void SetDriveProtection(int driveNo, bool protect) {
  if (protect) {
    ProtectDrive(driveNo);
  } else {
    UnProtectDrive(driveNo);
  }
}

}  // namespace Protection
