#pragma once
// The program runs once per session: the first instance holds a named mutex.
#include "win/Handle.h"

namespace SingleInstance {

// The session's mutex.
extern const wchar_t kMutexName[];

// Takes the session's mutex into held. False when another instance of the program holds it,
// also one with higher rights whose mutex this one may not open; true otherwise (also when
// the mutex could not be made at all: the program then runs).
bool Claim(win::Handle& held);

}  // namespace SingleInstance
