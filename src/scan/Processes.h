#pragma once
// The running processes as the search and the cure walk them.
#include <windows.h>

#include <functional>
#include <string>

#include "win/Handle.h"

namespace processes {

// Calls visit with the id of every process of one snapshot, in the snapshot's order.
// Returns false when no snapshot could be taken (then nothing is visited).
bool ForEachProcessId(const std::function<void(DWORD id)>& visit);

// A process opened for reading its executable's path, with extraAccess added
// (PROCESS_TERMINATE for the cure). handle is empty when it could not be opened.
struct OpenedProcess {
  win::Handle handle;
  std::wstring path;  // empty when the system gives none
};
OpenedProcess Open(DWORD id, DWORD extraAccess);

}  // namespace processes
