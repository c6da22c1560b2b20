#pragma once
// The protection of a drive: a folder named autorun.inf in its root.
#include <string>

namespace Protection {

// True when the root holds a folder named autorun.inf, or an autorun.inf file that is
// read-only, hidden or system; a link of that name is not protection. Every failure (no drive,
// not ready, nothing there) is false.
bool IsProtected(const std::wstring& root);

}  // namespace Protection
