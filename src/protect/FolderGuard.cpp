#include "protect/FolderGuard.h"

#include <windows.h>

#include "win/Entry.h"

namespace FolderGuard {
namespace {

// The DACL goes onto the entry itself. A link, junction or mount point is left alone: its
// access rights would protect nothing, and through it the rights of its target must not change.
void SetDacl(const std::wstring& path, SECURITY_DESCRIPTOR& descriptor) {
  const win::Entry entry = win::Entry::Open(path, READ_CONTROL | WRITE_DAC);
  if (!entry || entry.IsLink()) return;
  SetKernelObjectSecurity(entry.get(), DACL_SECURITY_INFORMATION, &descriptor);
}

}  // namespace

void LockFolder(const std::wstring& path) {
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  static_assert(sizeof(ACL) == 8, "an ACL header is 8 bytes");
  ACL emptyAcl;  // the header alone: room for no entry
  InitializeAcl(&emptyAcl, sizeof emptyAcl, ACL_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, &emptyAcl, TRUE);
  SetDacl(path, descriptor);
}

void UnlockFolder(const std::wstring& path) {
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, TRUE);
  SetDacl(path, descriptor);
}

}  // namespace FolderGuard
