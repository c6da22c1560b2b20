#pragma once
// The file-system questions of the scan and the cure.
#include <string>

namespace scan {

// A directory search with the attribute filter read-only + hidden + system: true when at
// least one FILE matches the pattern, whatever its attributes; folders never count. The last
// part may hold the wildcards * and ?; a pattern ending in a backslash searches that folder
// for any file. A search that fails (a name the file system rejects, a drive gone) finds nothing.
bool FindsFile(const std::wstring& pattern);

// True when a file or a folder of exactly this name exists; a name with wildcards never does.
bool PathExists(const std::wstring& path);

// The file's full length in bytes as decimal text, without separators; empty when the length
// cannot be read (nothing there, a folder, a name with wildcards).
std::wstring FileSizeText(const std::wstring& path);

}  // namespace scan
