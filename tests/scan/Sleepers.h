#pragma once
// Real processes for the running-copy search and the cure: copies of tests/programs/sleeper.exe
// (built beside the test program), started under any name and killed when the test ends.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/Mod.h"
#include "win/Handle.h"
#include "win/Text.h"

class Sleepers {
 public:
  Sleepers() = default;
  Sleepers(const Sleepers&) = delete;
  Sleepers& operator=(const Sleepers&) = delete;
  ~Sleepers() { KillAll(); }

  static std::wstring ProgramPath() {
    wchar_t buffer[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    std::wstring path = buffer;
    // Started by a Unix path outside every drive, Wine names the program "unix\...".
    if (path.rfind(L"unix\\", 0) == 0) path = L"\\\\?\\" + path;
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"sleeper.exe";
  }

  // A copy of the sleeper; extra bytes behind it give another digest (the program still runs).
  static void CopyTo(const std::wstring& path, const std::string& extra = {}) {
    ASSERT_TRUE(CopyFileW(ProgramPath().c_str(), path.c_str(), FALSE))
        << "error " << GetLastError() << " copying " << win::Narrow(ProgramPath(), 65001);
    if (extra.empty()) return;
    win::FileHandle file(CreateFileW(path.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file.get(), extra.data(), static_cast<DWORD>(extra.size()), &written, nullptr));
  }

  static std::wstring SizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return L"?";
    return std::to_wstring((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  }

  // Starts the program and waits until the system reports its executable's path.
  HANDLE Start(const std::wstring& path) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, L"C:\\",
                        &startup, &info)) {
      ADD_FAILURE() << "cannot start the sleeper, error " << GetLastError();
      return nullptr;
    }
    CloseHandle(info.hThread);
    processes_.emplace_back(info.hProcess);
    for (int i = 0; i < 500; ++i) {
      if (win::EqualsIgnoreCase(Mod::GetProcessPath(info.dwProcessId), path)) return info.hProcess;
      Sleep(10);
    }
    ADD_FAILURE() << "the sleeper's path never showed";
    return info.hProcess;
  }

  static bool Running(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

  void KillAll() {
    for (win::Handle& process : processes_) {
      TerminateProcess(process.get(), 1);
      WaitForSingleObject(process.get(), 5000);
    }
    processes_.clear();
  }

 private:
  std::vector<win::Handle> processes_;
};
