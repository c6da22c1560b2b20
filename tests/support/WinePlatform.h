#pragma once
// Where Wine and Windows are known to differ, a test checks what each one shows. Like Wine's
// own conformance tests, it recognises Wine by the wine_get_version export of ntdll.
#include <windows.h>

namespace testplatform {

inline bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace testplatform
