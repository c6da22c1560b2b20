#pragma once
// What the protection tests read back from a drive, written so that each check states what
// Windows shows and, where Wine differs, what Wine shows instead.
#include <windows.h>

#include <string>
#include <vector>

namespace protecttest {

// The DACL of path is empty: present, with no entry. Wine keeps access rights only as Unix
// mode bits: an empty DACL becomes mode 000 and reads back as one SYSTEM entry.
void ExpectEmptyDacl(const std::wstring& path);
// The DACL of path is NULL (everyone has full access). Wine turns it into mode 777, which
// reads back as entries for SYSTEM, the user and Everyone, none of them denying.
void ExpectNullDacl(const std::wstring& path);

// The protection folder's attributes: read-only + hidden + system + directory (23). Wine
// keeps read-only as the Unix write bit and drops it on folders, so there the read-only bit
// may be missing (it shows only while the lock has taken the write bits away).
void ExpectProtectionFolderAttributes(DWORD attributes);

// Names in a folder, sorted; through \\?\ so that device names are plain files.
std::vector<std::wstring> SortedNames(const std::wstring& folder);

// The three marker names, sorted.
std::vector<std::wstring> SortedMarkerNames();

}  // namespace protecttest
