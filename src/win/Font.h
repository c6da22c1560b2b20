#pragma once
// The one text face of every control: "굴림" 9 pt, Hangul character set.
#include <windows.h>

namespace win {

// Shared for the whole run; never destroyed by callers.
HFONT ControlFont();

// Gives a control the shared face (WM_SETFONT).
void UseControlFont(HWND control);

}  // namespace win
