#include "protect/Protection.h"

#include <windows.h>

namespace Protection {

bool IsProtected(const std::wstring& root) {
  const DWORD attributes = GetFileAttributesW((root + L"autorun.inf").c_str());
  // A link, junction or mount point of that name protects nothing: the protection removes it.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  constexpr DWORD kProtecting =
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
  return (attributes & kProtecting) != 0;
}

}  // namespace Protection
