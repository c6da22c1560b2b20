#pragma once
// Folder links (symbolic links to folders) for tests. Wine's CreateSymbolicLinkW does not make
// one, so on Wine the link is made on the Unix side, where Wine reports it as a reparse point.
#include <string>

namespace folderlink {

// Makes link (which must not exist) point to the folder target; false when no link could be made.
bool Make(const std::wstring& link, const std::wstring& target);

// Removes link itself (never its target); nothing when it does not exist.
void Remove(const std::wstring& link);

}  // namespace folderlink
