/*
 * Tracks a single picture button window for a pointer-leave notice and then puts that button's
 * normal picture back. TrackButtonLeave asks Windows for one WM_MOUSELEAVE, stores the restore
 * routine and subclasses the window through HookButton. ButtonWndProc then forwards every message
 * to the saved procedure. On the leave notice it unhooks the window and runs the routine; on
 * WM_NCDESTROY it unhooks so that no destroyed window stays hooked. Three module variables carry
 * this state, and g_prevWndProc being non-null is what marks a window as hooked.
 */
#include "ui/btnMod.h"

#include "app/frmMain.h"
#include "ui/ButtonPictures.h"
#include "ui/frmInfo.h"
#include "ui/frmLang.h"

namespace btnMod {
namespace {

// Runs on the next leave notice and stays set after it runs; only TrackButtonLeave replaces it.
RestoreRoutine g_leaveProc = nullptr;
// Non-null exactly while a window is hooked; UnhookButton clears it.
WNDPROC g_prevWndProc = nullptr;
// The leave path unhooks a copy of the handle, so this may still name a window that is no longer
// hooked; it only means something while g_prevWndProc is set.
HWND g_hookedWnd = nullptr;

// Both are null until SetResultButtons registers them, and while they are null the two
// result-window restores do nothing.
win::PictureButton* g_unHiddenBtn = nullptr;
win::PictureButton* g_resultCloseBtn = nullptr;

// The main window's button for id gets its normal picture; nothing happens when no main window
// exists.
void RestoreMain(MainButton id, bool clearsBtnStatus) {
  frmMain* main = frmMain::Current();
  if (!main) return;
  const ButtonPictures& look = MainButtonPictures(id);
  ShowPicture(main->Button(id), look.list, look.normal);
  if (clearsBtnStatus) main->BtnStatus = false;
}

void Restore(win::PictureButton* button, const ButtonPictures& look) {
  if (button) ShowPicture(*button, look.list, look.normal);
}

}  // namespace

void TrackButtonLeave(HWND hWnd, RestoreRoutine leaveRoutine) {
  TRACKMOUSEEVENT request = {};
  request.cbSize = sizeof request;
  request.dwFlags = TME_LEAVE;
  request.hwndTrack = hWnd;
  request.dwHoverTime = 0;
  TrackMouseEvent(&request);
  // The routine can be stored after the request because WM_MOUSELEAVE is posted, not sent, so it
  // arrives only after HookButton has finished.
  g_leaveProc = leaveRoutine;
  HookButton(hWnd);
}

void HookButton(HWND hWnd) {
  // Unhooking first matters when hWnd is already hooked: otherwise the saved procedure would be
  // ButtonWndProc itself, and forwarding would call it endlessly.
  if (g_prevWndProc) UnhookButton(g_hookedWnd);
  g_hookedWnd = hWnd;
  // SetWindowLongPtrW returns the window's previous procedure, which every message is forwarded
  // to.
  g_prevWndProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonWndProc)));
}

void UnhookButton(HWND& hWnd) {
  // Only a window that still runs ButtonWndProc gets the saved procedure: a handle of a
  // destroyed window, or one reused by another window since, is left alone.
  if (hWnd && GetWindowLongPtrW(hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ButtonWndProc))
    SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_prevWndProc));
  // hWnd is a reference, so passing g_hookedWnd also clears the module's record.
  hWnd = nullptr;
  g_prevWndProc = nullptr;
}

LRESULT CALLBACK ButtonWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MOUSELEAVE) {
    // The window is unhooked before the routine runs, so a routine that tracks another button
    // keeps its new hook.
    HWND window = hWnd;
    UnhookButton(window);  // HookedWnd keeps its value
    if (g_leaveProc) g_leaveProc();
    return 0;  // the notice ends here
  }
  // Read before the WM_NCDESTROY unhook clears it, so the destroy message still reaches the
  // button's own procedure.
  const WNDPROC previous = g_prevWndProc;
  if (msg == WM_NCDESTROY) {
    // The hooked button goes away: nothing stays hooked to a dead window.
    HWND window = hWnd;
    UnhookButton(window);
    // Cleared explicitly because UnhookButton was given a copy.
    g_hookedWnd = nullptr;
  }
  // No saved procedure: the message gets default handling.
  if (!previous) return DefWindowProcW(hWnd, msg, wParam, lParam);
  return CallWindowProcW(previous, hWnd, msg, wParam, lParam);
}

RestoreRoutine LeaveProc() { return g_leaveProc; }
WNDPROC PrevWndProc() { return g_prevWndProc; }
HWND HookedWnd() { return g_hookedWnd; }

// These thirteen main-window routines also clear BtnStatus.
void RestoreScanBtn() { RestoreMain(MainButton::ScanBtn, true); }
void RestoreProtectBtn() { RestoreMain(MainButton::ProtectBtn, true); }
void RestoreHiddenBtn() { RestoreMain(MainButton::HiddenBtn, true); }
void RestoreCloseBtn() { RestoreMain(MainButton::CloseBtn, true); }
void RestoreMinimizeBtn() { RestoreMain(MainButton::MinimizeBtn, true); }
void RestoreScanStartBtn() { RestoreMain(MainButton::ScanStartBtn, true); }
void RestoreHealStartBtn() { RestoreMain(MainButton::HealStartBtn, true); }
void RestoreSetOnBtn() { RestoreMain(MainButton::SetOnBtn, true); }
void RestoreRefresh1Btn() { RestoreMain(MainButton::Refresh1Btn, true); }
void RestoreHiddenStartBtn() { RestoreMain(MainButton::HiddenStartBtn, true); }
void RestoreRefresh2Btn() { RestoreMain(MainButton::Refresh2Btn, true); }
void RestoreInfoBtn() { RestoreMain(MainButton::InfoBtn, true); }
void RestoreLangBtn() { RestoreMain(MainButton::LangBtn, true); }
// These four leave BtnStatus as it is: a button held while the pointer leaves it keeps the
// flag until its release.
void RestoreBackBtn() { RestoreMain(MainButton::BackBtn, false); }
void RestoreDRefreshBtn() { RestoreMain(MainButton::DRefreshBtn, false); }
void RestoreProSetBtn() { RestoreMain(MainButton::ProSetBtn, false); }
void RestoreSetOptButton() { RestoreMain(MainButton::SetOptButton, false); }

// The frmInfo and frmLang routines look up the current instance, so they do nothing once that
// window is unloaded.
void RestoreInfoCloseBtn() {
  if (frmInfo* info = frmInfo::Current()) Restore(&info->CloseBtn, kInfoCloseBtnPictures);
}
void RestoreAboutBtn() {
  if (frmInfo* info = frmInfo::Current()) Restore(&info->AboutBtn, kAboutBtnPictures);
}
void RestoreLicenceBtn() {
  if (frmInfo* info = frmInfo::Current()) Restore(&info->LicenceBtn, kLicenceBtnPictures);
}

void RestoreResultCloseBtn() { Restore(g_resultCloseBtn, kResultCloseBtnPictures); }
void RestoreUnHiddenBtn() { Restore(g_unHiddenBtn, kUnHiddenBtnPictures); }

void RestoreLangSetBtn() {
  if (frmLang* lang = frmLang::Current()) Restore(&lang->LangSetBtn, kLangSetBtnPictures);
}

// Either pointer may be null, which turns its restore routine into a no-op.
void SetResultButtons(win::PictureButton* unHiddenBtn, win::PictureButton* resultCloseBtn) {
  g_unHiddenBtn = unHiddenBtn;
  g_resultCloseBtn = resultCloseBtn;
}

}  // namespace btnMod
