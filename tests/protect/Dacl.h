#pragma once
// Reads back the DACL of a file or folder, as GetFileSecurityW reports it.
#include <windows.h>

#include <string>
#include <vector>

struct DaclEntry {
  BYTE type;          // ACCESS_ALLOWED_ACE_TYPE, ...
  ACCESS_MASK mask;
  std::wstring sid;   // "S-1-5-18"
};

struct DaclReading {
  bool read = false;     // GetFileSecurityW answered
  bool present = false;  // the descriptor carries a DACL
  bool isNull = false;   // present, but a NULL DACL (everyone has full access)
  std::vector<DaclEntry> entries;
};

DaclReading ReadDacl(const std::wstring& path);

inline constexpr wchar_t kSystemSid[] = L"S-1-5-18";
