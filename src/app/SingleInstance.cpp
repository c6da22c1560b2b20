#include "app/SingleInstance.h"

namespace SingleInstance {

const wchar_t kMutexName[] = L"Local\\Corvane.SingleInstance.8B1E6C2F";

bool Claim(win::Handle& held) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
  const DWORD error = GetLastError();
  held.reset(mutex);
  if (!mutex) {
    // The mutex exists, but it was made by an instance with higher rights (an elevated one)
    // and this one may not open it: that instance runs.
    return error != ERROR_ACCESS_DENIED;
  }
  return error != ERROR_ALREADY_EXISTS;
}

}  // namespace SingleInstance
