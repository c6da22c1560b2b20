/*
 * Builds the language window and runs its apply step. Load creates the single instance through a
 * FormSlot. Create places the title picture, two radio options (with Option1 opening the group and
 * chosen), LangSetBtn, and Frame1 holding the busy picture. LangSetBtn_Click, also reached through
 * LangSet, shows the frame, applies the language table to the main window, re-enables it, writes
 * the choice to Option.ini and unloads the window. WM_CLOSE re-enables the main window and unloads
 * without applying.
 */
#include "ui/frmLang.h"

#include <memory>

#include "app/OpenINIMod.h"
#include "ui/ButtonPictures.h"
#include "ui/Pictures.h"
#include "win/FormSlot.h"
#include "win/Paint.h"
#include "win/Twips.h"

using win::Px;

namespace {

win::FormSlot<frmLang>& Slot() {
  static win::FormSlot<frmLang> slot;
  return slot;
}

}  // namespace

frmLang* frmLang::Load(frmMain& owner) {
  bool fresh = false;
  // There is no Form_Load here, so whether the window is new is ignored.
  return Slot().Load(fresh, owner);
}

frmLang* frmLang::Current() { return Slot().Current(); }

frmLang::~frmLang() { Destroy(); }

bool frmLang::Create() {
  if (!CreateOf({L"CorvaneLang", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))}, 0,
                WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU, L"Corvane\u2122 Language", 0, 0, Px(3240), Px(1890),
                main_.hwnd()))
    return false;
  decorations_.AddOutline({Px(10), Px(15), Px(10) + Px(3230), Px(15) + Px(1880)}, RGB(128, 128, 128), 2);  // Shape1
  bool ok = Image1.Create(hwnd_, Px(180), Px(180), Px(1755), Px(210), pictures::Get(pictures::Single::LangTitle),
                          L"Interface Language");
  // Option1 opens the group and starts chosen, and Option2 joins that group; Value() therefore
  // gives a single choice.
  ok = Option1.Create(hwnd_, Px(495), Px(675), Px(2175), Px(195), L"한국어", true, true) && ok;
  ok = Option2.Create(hwnd_, Px(495), Px(990), Px(2175), Px(195), L"English", false, false) && ok;
  const btnMod::ButtonPictures& look = btnMod::kLangSetBtnPictures;
  ok = LangSetBtn.Create(hwnd_, Px(2565), Px(1530), Px(480), Px(195), pictures::Get(look.list, look.normal.korean),
                         L"Apply") && ok;
  // The button shares MouseBtn and BtnStatus with the restore and picture handlers.
  btnMod::WireButton(LangSetBtn, look, MouseBtn, BtnStatus, [this] { LangSetBtn_Click(); });
  ok = Frame1.Create(hwnd_, Px(135), Px(1350), Px(1860), Px(420), false, false) && ok;
  // Image2 is a child of Frame1, so it shows and hides together with the frame.
  ok = Image2.Create(Frame1.hwnd(), Px(585), Px(135), Px(750), Px(195), pictures::Get(pictures::Single::LangLoading),
                     L"Loading..") && ok;
  // A partly built window is destroyed rather than returned.
  if (!ok) Destroy();
  return ok;
}

void frmLang::Show() {
  win::CentreOn(hwnd_, main_.hwnd());
  ShowWindow(hwnd_, SW_SHOW);
}

void frmLang::Unload() { Destroy(); }

// The apply step. It runs in one piece: nothing else is handled between its first and its
// last step, so the busy picture is never painted in between.
void frmLang::LangSetBtn_Click() {
  // A right click applies nothing.
  if (MouseBtn == win::MouseRight) return;
  Frame1.SetVisible(true);
  // Option2 chosen means English; the table then sets every row for that language.
  ApplyLanguageTable(Option2.Value());
  // The main window is enabled before Unload so that it can take activation back.
  main_.SetEnabled(true);
  // Stored by the name of the chosen option.
  OpenINIMod::WriteLanguage(Option1.Value() ? L"Korean" : L"English");
  Frame1.SetVisible(false);
  Unload();
}

LRESULT frmLang::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      win::PaintScope paint(hwnd_);
      decorations_.Paint(paint.dc());
      return 0;
    }
    // The option buttons and the picture controls are given the white background instead of the
    // system colour.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return win::WhiteControlColour(wParam);
    case WM_CLOSE:
      // Closed without applying (the system's close key): the main window is usable again.
      main_.SetEnabled(true);
      Unload();
      return 0;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}
