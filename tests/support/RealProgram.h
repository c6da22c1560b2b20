#pragma once
// The build's Corvane.exe run as a real process of the test prefix: copied into a folder
// under C:\, started the way the shell starts it, found by its main window.
#include <windows.h>

#include <optional>
#include <string>

#include "win/Handle.h"

namespace realprogram {

// Copies the build's Corvane.exe into folder (made when missing); the copy's path.
std::wstring Install(const std::wstring& folder);

struct Started {
  win::Handle process;
  DWORD id = 0;
};

// Starts program in its own folder. With show, the start asks for that show command the way
// a shortcut or "start /max" does (STARTF_USESHOWWINDOW in the startup information).
Started Start(const std::wstring& program, std::optional<WORD> show = std::nullopt);

// The process's visible main window, or nullptr.
HWND MainWindowOf(DWORD processId);
// The same, waiting up to ten seconds for it.
HWND WaitForMainWindow(DWORD processId);

// Waits up to ten seconds for the process to end and gives its exit code. A process still
// running then is reported as a failure and killed, so that no test leaves one behind.
DWORD WaitForExit(const Started& started);
// Closes the main window, then WaitForExit.
DWORD CloseAndWait(const Started& started, HWND window);

}  // namespace realprogram
