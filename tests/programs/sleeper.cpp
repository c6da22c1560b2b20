// A stand-in for a running virus: a console program that sleeps until it is killed.
// Tests start it without a console (DETACHED_PROCESS), so Wine starts no console host that
// would keep the test runner's output pipe open.
#include <windows.h>

int main() {
  for (;;) Sleep(INFINITE);
}
