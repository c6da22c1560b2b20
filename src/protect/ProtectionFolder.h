#pragma once
// Planting and removing the protection folder: a folder named autorun.inf in a drive root,
// read-only + hidden + system, holding three empty marker files whose names begin with the
// reserved device name "lpt7", and locked with an empty DACL. While it exists no file named
// autorun.inf can be written in that root.
//
// A plain path whose last part is a device name ("E:\autorun.inf\lpt7.x") addresses the
// device LPT7, not a file, and a plain path drops a name's trailing dots and blanks. So every
// search, creation, attribute change and deletion of the folder and inside it goes through the
// verbatim path ("\\?\E:\autorun.inf\...", win::Verbatim), which hands every name to the file
// system as written, or through the folder's own handle.
//
// A link, junction or mount point named autorun.inf is never locked, unlocked, emptied or
// written through: the steps act on the entry itself, never on what a link leads to. The
// markers are made inside the planted folder through its handle, so that nothing is created
// or cut anywhere else, even when another program moves the new folder away and puts a link in
// its place while it is being planted.
//
// None of these routines reports anything: each step runs whether or not the step before it
// succeeded, and a failing step (access denied, a write-protected medium, a volume without
// access-control lists, a folder that is not empty) is simply skipped.
#include <array>
#include <functional>
#include <string>

namespace Protection {

// "E:\autorun.inf" for a drive root such as "E:\".
std::wstring PlainFolderPath(const std::wstring& root);

// The marker names, in the order they are created.
const std::array<std::wstring, 3>& MarkerNames();

// Drive number n = 1..26 names the drive with letter 64 + n.
// Plants the folder when nothing named autorun.inf is in the root; in every case ends by
// locking whatever carries that name. A link of that name is first removed itself (the folder
// is then planted); when it cannot be removed on its own, the drive is left unchanged.
// markersDue, when given, runs once the new folder is made and its attributes set, just before
// the markers are made in it (tests move the folder away there).
void ProtectDrive(int driveNo, const std::function<void()>& markersDue = {});
// Unlocks the entry named autorun.inf and, when there is one, deletes every file in it
// (whatever its name), clears its attributes and removes it (a folder that still holds a
// subfolder stays). A link of that name is only removed itself, or left when it cannot be.
void UnProtectDrive(int driveNo);
// ProtectDrive when protecting is chosen, UnProtectDrive otherwise.
void SetDriveProtection(int driveNo, bool protect);

}  // namespace Protection
