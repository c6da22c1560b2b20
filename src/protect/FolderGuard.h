#pragma once
// Access rights of a folder (or file): locking gives it an empty DACL, so that no user is
// granted any access; unlocking gives it a NULL DACL, which grants everyone full access.
// The owner keeps the implicit right to read and replace the DACL, which is what lets
// UnlockFolder undo LockFolder. Neither reports a failure (a volume without access-control
// lists, a missing entry): the caller goes on either way. Neither touches a link, junction or
// mount point, nor anything it leads to.
#include <string>

namespace FolderGuard {

void LockFolder(const std::wstring& path);
void UnlockFolder(const std::wstring& path);

}  // namespace FolderGuard
