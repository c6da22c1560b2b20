#pragma once
// Directory searches and pattern deletion for full paths ("E:\autorun.inf"), asked through their
// verbatim form, where a plain path would name a device or drop a trailing dot or blank.
#include <string>

namespace Protection {

enum class SearchResult {
  Found,     // an entry of that name exists
  NotFound,  // the search answered that nothing of that name exists
  Failed,    // the search itself failed (no such drive, not ready, access denied, ...)
};

// Looks for the one entry that path names (no wildcard), whatever its read-only, hidden
// and system attributes. A folder counts only when includeFolders is true.
SearchResult SearchEntry(const std::wstring& path, bool includeFolders);

// Deletes every file (never a folder) in folder whose name matches the wildcard pattern,
// whatever the name. A matching file's read-only, hidden and system attributes are cleared
// first; a file that still cannot be deleted (held open by a program, refused) gets them back
// and is passed over: the others are deleted all the same. A link is removed itself, never what
// it leads to; one that cannot be opened as itself stays.
void DeleteMatchingFiles(const std::wstring& folder, const std::wstring& pattern);

}  // namespace Protection
