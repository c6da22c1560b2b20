#include "protect/FolderGuard.h"

#include <windows.h>

namespace FolderGuard {

void LockFolder(const std::wstring& path) {
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  static_assert(sizeof(ACL) == 8, "an ACL header is 8 bytes");
  ACL emptyAcl;  // the header alone: room for no entry
  InitializeAcl(&emptyAcl, sizeof emptyAcl, ACL_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, &emptyAcl, TRUE);
  SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, &descriptor);
}

void UnlockFolder(const std::wstring& path) {
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, TRUE);
  SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, &descriptor);
}

}  // namespace FolderGuard
