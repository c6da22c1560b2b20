#pragma once
// Turning a path as a user or an autorun.inf writes it into the one entry it names.
//
// Plain paths are ambiguous to the system: "\\.\E:\..\x" climbs over the drive letter into the
// device namespace, "E:\nul" names a device, "E:\x." reads as "E:\x" for one call and as "x."
// for another. Every call made for one listed entry therefore goes through the same resolved
// full path, in its verbatim ("\\?\") form, which the system takes as written.
#include <string>

namespace win {

// The full path that text names, resolved once as Windows resolves a plain path:
// - the text ends at its first NUL, as it would for the ANSI calls;
// - it must begin with a drive root ("E:\") or a share ("\\server\share\"), which is its root;
// - "/" counts as "\", repeated separators as one, "." names the folder it is in;
// - ".." goes up one folder but never above the root;
// - a name loses one trailing dot when a separator follows it, and the last name loses all its
//   trailing dots and blanks, unless the text ends in a separator (then the path names a folder
//   and keeps its final backslash);
// - reserved device names (con, nul, lpt7.x, ...) stay names: they mean a file on the drive.
// Empty when the text has no such root, or when a name would become "." or ".." only after its
// dot was dropped (the system would read it as a step up). The result may be the root itself,
// and it may hold wildcards: it serves directory searches as well as entries.
std::wstring ResolvePath(const std::wstring& text);

// The full path of the one entry (file or folder, never a root) that path names, without a
// final backslash; empty when it names none.
// - A path as a user or an autorun.inf writes it ("E:\..\x.exe") is resolved by ResolvePath.
// - The verbatim form of a full path ("\\?\E:\x.", "\\?\UNC\server\share\x"), which the program
//   builds for names that a directory listing gave it, is taken as written; only a name that the
//   system would read as a step ("", ".", "..") makes it name nothing.
std::wstring EntryPath(const std::wstring& path);

// The root of a full path: "E:\" or "\\server\share\"; empty when it has none.
std::wstring RootOf(const std::wstring& fullPath);

// The verbatim form of a full path, which the system takes literally: "\\?\E:\..." or
// "\\?\UNC\server\share\...".
std::wstring Verbatim(const std::wstring& fullPath);

}  // namespace win
