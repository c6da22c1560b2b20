/*
 * Runs the built program as a separate process for tests. It copies the executable out of the
 * build tree, starts it with an optional show command, and finds its main window by polling. Exits
 * are bounded so that no process outlives a test.
 */
#include "RealProgram.h"

#include <gtest/gtest.h>

namespace realprogram {

std::wstring Install(const std::wstring& folder) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring build = self;
  // GetModuleFileNameW gives the test program's own path; each cut drops one part from the end.
  build = build.substr(0, build.find_last_of(L'\\'));  // ...\build\tests
  build = build.substr(0, build.find_last_of(L'\\'));  // ...\build
  if (build.rfind(L"unix\\", 0) == 0) build = L"\\\\?\\" + build;  // Wine names a folder outside every drive so
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring target = folder + L"\\Corvane.exe";
  // FALSE lets the copy overwrite one left by an earlier test.
  EXPECT_TRUE(CopyFileW((build + L"\\Corvane.exe").c_str(), target.c_str(), FALSE)) << GetLastError();
  return target;
}

Started Start(const std::wstring& program, std::optional<WORD> show) {
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  if (show) {
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = *show;
  }
  PROCESS_INFORMATION pi = {};
  // The program path is quoted as the first argument, so spaces in it survive.
  std::wstring commandLine = L"\"" + program + L"\"";
  const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
  EXPECT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                             &si, &pi))
      << GetLastError();
  // Only the process handle is kept; the thread handle is closed at once.
  if (pi.hThread) CloseHandle(pi.hThread);
  return {win::Handle(pi.hProcess), pi.dwProcessId};
}

HWND MainWindowOf(DWORD processId) {
  struct Search {
    DWORD id;
    HWND found;
  } search = {processId, nullptr};
  EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        wchar_t cls[64] = {};
        GetClassNameW(hwnd, cls, 64);
        // A window matches by owning process, class "CorvaneMain" and visibility; returning FALSE
        // stops the enumeration at the first match.
        if (owner == s->id && std::wstring(cls) == L"CorvaneMain" && IsWindowVisible(hwnd)) {
          s->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForMainWindow(DWORD processId) {
  // 200 tries at 50 ms give the ten seconds.
  for (int i = 0; i < 200; ++i) {
    if (HWND hwnd = MainWindowOf(processId)) return hwnd;
    Sleep(50);
  }
  return nullptr;
}

DWORD WaitForExit(const Started& started) {
  if (WaitForSingleObject(started.process.get(), 10000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the program still runs";
    // The forced exit code is 99, the same value code starts with, so a failed GetExitCodeProcess
    // also yields 99.
    TerminateProcess(started.process.get(), 99);
    WaitForSingleObject(started.process.get(), 5000);
  }
  DWORD code = 99;
  GetExitCodeProcess(started.process.get(), &code);
  return code;
}

DWORD CloseAndWait(const Started& started, HWND window) {
  // PostMessageW does not wait for the window; the process's end is what is waited for.
  PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitForExit(started);
}

}  // namespace realprogram
