#pragma once
// Every modal message box of the program goes through ShowMessageBox, so that tests can
// read what would be shown and give the answer.
#include <windows.h>

#include <functional>
#include <string>

namespace win {

// Returns the button pressed (IDOK, IDYES, IDNO, ...), as MessageBoxW does.
int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT style);

using MessageBoxHandler =
    std::function<int(HWND owner, const std::wstring& text, const std::wstring& title, UINT style)>;

// Replaces the real MessageBoxW; an empty handler puts it back. Returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace win
