// The real program started twice: the second start ends at once, silently, while the first
// keeps running unchanged.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "TestDrives.h"
#include "win/Handle.h"

namespace {

// Corvane.exe of the build, copied under C:\ so that it runs from a drive of the prefix.
std::wstring InstallProgram() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring build = self;
  build = build.substr(0, build.find_last_of(L'\\'));  // ...\build\tests
  build = build.substr(0, build.find_last_of(L'\\'));  // ...\build
  if (build.rfind(L"unix\\", 0) == 0) build = L"\\\\?\\" + build;  // Wine names a folder outside every drive so
  CreateDirectoryW(L"C:\\CorvaneInstance", nullptr);
  const std::wstring target = L"C:\\CorvaneInstance\\Corvane.exe";
  EXPECT_TRUE(CopyFileW((build + L"\\Corvane.exe").c_str(), target.c_str(), FALSE)) << GetLastError();
  return target;
}

struct Started {
  win::Handle process;
  DWORD id = 0;
};

Started Start(const std::wstring& program) {
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  std::wstring commandLine = L"\"" + program + L"\"";
  EXPECT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             L"C:\\CorvaneInstance", &si, &pi))
      << GetLastError();
  CloseHandle(pi.hThread);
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
  for (int i = 0; i < 200; ++i) {
    if (HWND hwnd = MainWindowOf(processId)) return hwnd;
    Sleep(50);
  }
  return nullptr;
}

TEST(SingleInstanceTest, SecondStartEndsAtOnceWithoutWindow) {
  const std::wstring program = InstallProgram();
  Started first = Start(program);
  const HWND window = WaitForMainWindow(first.id);
  ASSERT_NE(window, nullptr);
  RECT before;
  GetWindowRect(window, &before);

  Started second = Start(program);
  ASSERT_EQ(WaitForSingleObject(second.process.get(), 10000), WAIT_OBJECT_0);
  DWORD code = 99;
  GetExitCodeProcess(second.process.get(), &code);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(MainWindowOf(second.id), nullptr);

  EXPECT_EQ(WaitForSingleObject(first.process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the first still runs";
  RECT after;
  GetWindowRect(window, &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(first.process.get(), 10000), WAIT_OBJECT_0);
  GetExitCodeProcess(first.process.get(), &code);
  EXPECT_EQ(code, 0u);
  EXPECT_FALSE(testdrives::Exists(L"C:\\CorvaneInstance\\Option.ini"));  // nothing written at shut-down
}

}  // namespace
