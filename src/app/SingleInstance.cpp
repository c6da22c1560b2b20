#include "app/SingleInstance.h"

namespace SingleInstance {

bool Claim(win::Handle& held) {
  held.reset(CreateMutexW(nullptr, FALSE, L"Local\\Corvane.SingleInstance.8B1E6C2F"));
  return !(held && GetLastError() == ERROR_ALREADY_EXISTS);
}

}  // namespace SingleInstance
