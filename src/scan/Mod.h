#pragma once
// Work on processes for the running-copy search and the cure.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "scan/CheckMod.h"
#include "scan/ScanHost.h"
#include "scan/SuspectList.h"

namespace Mod {

// --- the running-copy search ---

// The full path of a process's executable; empty when the system gives none; "Err" when the
// process cannot be opened.
std::wstring GetProcessPath(DWORD id);

// Whether the list holds a row for path: the list's find by text (letter case ignored), then
// an exact comparison of that row's text, so a row differing only in case does not count.
bool IsListed(const std::wstring& path, const scan::SuspectList& list);

// The executables that a search compares: one snapshot's processes in its order (ids 0 and 4
// never looked at), each path read once. Processes that cannot be opened, that give no path
// or whose file does not exist are left out: they can never match. A process that runs one
// file twice stands twice. Empty when no snapshot could be taken.
std::vector<std::wstring> RunningPrograms();

// Appends, unchecked and with its size, the executable of every running process whose digest
// equals digest and which the list does not hold yet; one row per path however many processes
// run it. Returns the number of rows appended. An empty digest matches nothing and walks no
// process. Digests come from cache. The first form takes a snapshot of its own; the second
// walks programs (RunningPrograms), so that one search takes one snapshot for all its rows.
int FindProcessByMD5(const std::wstring& digest, scan::SuspectList& list, CheckMod::DigestCache& cache);
int FindProcessByMD5(const std::wstring& digest, scan::SuspectList& list, CheckMod::DigestCache& cache,
                     const std::vector<std::wstring>& programs);

// --- the cure ---

// What KillProcessByPath reports about the last matching process.
enum KillResult : short {
  KillFailed = 0,      // it was not terminated
  KillNoProcess = 1,   // no process ran the file
  KillTerminated = 2,  // it was terminated
};

// Terminates every process whose executable is path (letter case ignored), each successful
// termination followed by Delay(1000, yield). Enables the debug privilege first. This
// program's own process is never terminated.
short KillProcessByPath(const std::wstring& path, const scan::MessageYield& yield);

// Enables the debug privilege for the whole process; it stays enabled for the rest of the run.
void EnableDebugPrivilege();

// A tick count in milliseconds and a way to wait for messages up to a timeout.
struct TickClock {
  std::function<std::uint32_t()> now;
  std::function<void(std::uint32_t timeoutMs)> wait;
};
TickClock SystemClock();  // GetTickCount and MsgWaitForMultipleObjectsEx

// Waits ms milliseconds while yield lets the window process its messages, without keeping a
// processor busy. The elapsed time is computed modulo 2^32, so a wait across the tick count's
// wrap lasts as long as any other. Returns at once when ms <= 0. Returns false as soon as yield
// does (the window is closing), true when the time has passed.
bool Delay(int ms, const scan::MessageYield& yield, const TickClock& clock = SystemClock());

}  // namespace Mod

namespace scan {

// The running-copy search over the rows present when it starts: for each, the running copies
// of its file are appended as unchecked rows. Returns the number of rows appended. One snapshot
// of the processes, taken at the first row that has a digest, serves every row; each file is
// hashed once; the list repaints when the search ends.
int ScanProcessHash(SuspectList& list);

}  // namespace scan
