#pragma once
// The way back to a picture button's normal picture when the pointer leaves it.
//
// On every mouse move over a picture button its handler calls TrackButtonLeave: Windows is
// asked for one leave notice (WM_MOUSELEAVE) and the button's window is subclassed so that
// the notice reaches ButtonWndProc, which removes the subclass and runs the button's restore
// routine. At most one button window is hooked at any time, across all windows.
//
// The restore routines are plain functions: each puts the normal picture, in the current
// language, into one button of the one instance of its window, and does nothing when that
// window is not loaded.
#include <windows.h>

namespace win {
class PictureButton;
}

namespace btnMod {

using RestoreRoutine = void (*)();

// Requests a leave notice for hWnd, remembers leaveRoutine for it and hooks hWnd.
void TrackButtonLeave(HWND hWnd, RestoreRoutine leaveRoutine);
// Hooks hWnd, after unhooking the window hooked before (also when it is hWnd itself).
void HookButton(HWND hWnd);
// Gives hWnd its previous procedure back and sets hWnd to nullptr; nothing is hooked after.
void UnhookButton(HWND& hWnd);
// The procedure of the hooked window.
LRESULT CALLBACK ButtonWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The module's state, read-only.
RestoreRoutine LeaveProc();  // the routine the next leave notice runs
WNDPROC PrevWndProc();       // the hooked window's own procedure; nullptr: nothing is hooked
HWND HookedWnd();            // the window hooked last (meaningful while PrevWndProc is set)

// frmMain
void RestoreScanBtn();
void RestoreProtectBtn();
void RestoreHiddenBtn();
void RestoreCloseBtn();
void RestoreMinimizeBtn();
void RestoreScanStartBtn();
void RestoreHealStartBtn();
void RestoreSetOnBtn();
void RestoreRefresh1Btn();
void RestoreHiddenStartBtn();
void RestoreRefresh2Btn();
void RestoreInfoBtn();
void RestoreLangBtn();
void RestoreBackBtn();
void RestoreDRefreshBtn();
void RestoreProSetBtn();
void RestoreSetOptButton();
// frmInfo
void RestoreInfoCloseBtn();
void RestoreAboutBtn();
void RestoreLicenceBtn();
// frmResult
void RestoreResultCloseBtn();
void RestoreUnHiddenBtn();
// frmLang
void RestoreLangSetBtn();

// The result window's two buttons, for RestoreUnHiddenBtn and RestoreResultCloseBtn: the
// result window registers them when it loads and passes nullptr for both when it unloads.
void SetResultButtons(win::PictureButton* unHiddenBtn, win::PictureButton* resultCloseBtn);

}  // namespace btnMod
