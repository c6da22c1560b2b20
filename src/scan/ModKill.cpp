/*
 * Ends the processes that run a given file, and waits between terminations while the window's
 * messages run. KillProcessByPath enables the debug privilege, walks one process snapshot, opens
 * each process with terminate access added and compares its path. Each successful termination is
 * followed by Delay, which uses SystemClock's tick count and message wait unless a caller passes
 * another clock.
 */
#include <winternl.h>

#include "scan/Mod.h"
#include "scan/Processes.h"
#include "win/Text.h"

namespace Mod {

void EnableDebugPrivilege() {
  constexpr ULONG kSeDebugPrivilege = 20;
  using AdjustPrivilege = NTSTATUS(NTAPI*)(ULONG, BOOLEAN, BOOLEAN, PBOOLEAN);
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  FARPROC proc = ntdll ? GetProcAddress(ntdll, "RtlAdjustPrivilege") : nullptr;
  // Without RtlAdjustPrivilege the privilege stays as it was; processes that then cannot be opened
  // are skipped by the cure.
  if (!proc) return;
  BOOLEAN wasEnabled = FALSE;
  // For the process, not the thread; never disabled again.
  reinterpret_cast<AdjustPrivilege>(reinterpret_cast<void*>(proc))(kSeDebugPrivilege, TRUE, FALSE, &wasEnabled);
}

short KillProcessByPath(const std::wstring& path, const scan::MessageYield& yield) {
  EnableDebugPrivilege();
  // Later matches overwrite the result, so a failure after a success reports KillFailed.
  short result = KillNoProcess;
  const DWORD self = GetCurrentProcessId();
  processes::ForEachProcessId([&](DWORD id) {
    if (id == self) return;  // curing a copy of this program must not end the program
    processes::OpenedProcess process = processes::Open(id, PROCESS_TERMINATE);
    if (!process.handle || process.path.empty() || !win::EqualsIgnoreCase(process.path, path)) return;
    if (TerminateProcess(process.handle.get(), 0)) {
      result = KillTerminated;
      Delay(1000, yield);
    } else {
      result = KillFailed;
    }
  });
  return result;
}

TickClock SystemClock() {
  return {[] { return static_cast<std::uint32_t>(GetTickCount()); },
          [](std::uint32_t timeoutMs) {
            // Returns when input arrives or the timeout passes; Delay then reads the time again.
            MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
          }};
}

bool Delay(int ms, const scan::MessageYield& yield, const TickClock& clock) {
  if (ms <= 0) return true;
  const std::uint32_t start = clock.now();
  const auto total = static_cast<std::uint32_t>(ms);
  for (;;) {
    if (yield && !yield()) return false;
    // Example: start 0xFFFFFF00 and now 0x00000064 give elapsed 0x164, that is 356 ms.
    const std::uint32_t elapsed = clock.now() - start;  // modulo 2^32
    if (elapsed >= total) return true;
    clock.wait(total - elapsed);
  }
}

}  // namespace Mod
