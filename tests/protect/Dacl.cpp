/*
 * Reads a path's DACL with two GetFileSecurityW calls, one to size the buffer and one to fill it,
 * and turns each allowed or denied entry into type, mask and string SID; other entry types keep
 * only their type. The flags record how far the reading got.
 */
#include "Dacl.h"

#include <sddl.h>

DaclReading ReadDacl(const std::wstring& path) {
  DaclReading reading;
  DWORD needed = 0;
  GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  if (needed == 0) return reading;
  std::vector<BYTE> buffer(needed);
  if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, buffer.data(), needed, &needed)) return reading;
  reading.read = true;

  BOOL present = FALSE, defaulted = FALSE;
  PACL acl = nullptr;
  if (!GetSecurityDescriptorDacl(buffer.data(), &present, &acl, &defaulted)) return reading;
  reading.present = present != FALSE;
  // Present with a null pointer means a NULL DACL; an empty DACL instead has a pointer and no
  // entries.
  reading.isNull = reading.present && acl == nullptr;
  if (!acl) return reading;
  for (DWORD i = 0; i < acl->AceCount; ++i) {
    void* ace = nullptr;
    if (!GetAce(acl, i, &ace)) break;
    const auto* header = static_cast<ACE_HEADER*>(ace);
    DaclEntry entry{header->AceType, 0, L""};
    if (header->AceType == ACCESS_ALLOWED_ACE_TYPE || header->AceType == ACCESS_DENIED_ACE_TYPE) {
      const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);  // same layout for both
      entry.mask = allowed->Mask;
      LPWSTR text = nullptr;
      if (ConvertSidToStringSidW(const_cast<DWORD*>(&allowed->SidStart), &text)) {
        entry.sid = text;
        LocalFree(text);
      }
    }
    reading.entries.push_back(entry);
  }
  return reading;
}
