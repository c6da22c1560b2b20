#pragma once
// Drive roots and their kind. Drives are always visited by number n = 1..26, whose root is
// the letter with code 64 + n, a colon and a backslash ("C:\").
#include <string>

enum DriveKind : short {
  DriveKindNone = 0,       // A:, B:, no such drive, not ready, optical, network, RAM, unknown
  DriveKindRemovable = 1,  // a ready removable drive
  DriveKindFixed = 2,      // a ready fixed drive
};

namespace USBMod {

std::wstring DriveRoot(int n);

// The kind of a drive root. Only an exact upper-case root ("E:\") matches a drive; A and B
// are never examined. Never throws.
DriveKind GetDriveKind(const std::wstring& root);

}  // namespace USBMod
