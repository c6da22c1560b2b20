#pragma once
// The file-system questions of the scan, the running-copy search and the cure.
//
// Each takes a path as the suspect list shows it ("E:\..\x.exe", "E:\con") and asks about the
// one entry it names: the path is resolved on its own drive with win::EntryPath (".." never
// climbs above the drive root, a device name is a file name, the text ends at a NUL) and the
// system is asked through the resolved path's verbatim form. A path that resolves to nothing,
// or to a drive root, names no entry.
#include <string>

namespace scan {

// A directory search with the attribute filter read-only + hidden + system: true when at
// least one FILE matches the pattern, whatever its attributes; folders never count. The last
// part may hold the wildcards * and ?; a pattern ending in a backslash (or a bare root)
// searches that folder for any file. A search that fails finds nothing.
bool FindsFile(const std::wstring& pattern);

// True when a file or a folder of exactly this name exists; a name with wildcards never does,
// nor does a drive root.
bool PathExists(const std::wstring& path);

// The file's full length in bytes; false when it cannot be read (nothing there, a folder, a
// name with wildcards). A link's own length, not that of the file it leads to.
bool FileLength(const std::wstring& path, unsigned long long& length);

// The file's full length in bytes as decimal text, without separators; empty when the length
// cannot be read (nothing there, a folder, a name with wildcards). A link's own length, not
// that of the file it leads to.
std::wstring FileSizeText(const std::wstring& path);

}  // namespace scan
