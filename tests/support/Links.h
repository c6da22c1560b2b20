#pragma once
// Symbolic links to files and folders for tests. Wine's CreateSymbolicLinkW does not make one,
// so there the link is made on the Unix side. Wine then reports a folder link as a reparse
// point, a file link as a plain file, and follows both on every change made through them.
#include <string>

namespace links {

// Makes link (which must not exist) point to target, a file or a folder; false when no link
// could be made.
bool Make(const std::wstring& link, const std::wstring& target);

// Moves the entry at path to movedTo and puts a link to target in its place, as another program
// racing this one would (under Wine a Unix program, whose rename ignores Windows share modes, so
// even an entry this process holds open is moved); false when it could not be done.
bool MoveAndLink(const std::wstring& path, const std::wstring& movedTo, const std::wstring& target);

// Removes link itself (never its target); nothing when it does not exist.
void Remove(const std::wstring& link);

// Removes every link in folder and below, never what they lead to (on Windows, emptying a
// folder removes links themselves; nothing is needed there).
void RemoveAllUnder(const std::wstring& folder);

// Where the link at path leads: the literal path ("\\?\C:\...") of what opening path reaches,
// or empty when nothing is reached. For a plain file, its own path.
std::wstring Reached(const std::wstring& path);

// Whether path is a link that the system cannot open as itself (Wine's Unix links): every change
// through path would reach its target.
bool IsFollowedLink(const std::wstring& path);

}  // namespace links
