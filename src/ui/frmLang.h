#pragma once
// The language window: the user picks Korean or English and applies it with LangSetBtn.
// The apply step sets LangType and every language-dependent picture, column header and
// caption of the main window, enables the main window, stores the choice in Option.ini and
// unloads this window. At start-up the main window runs the same step on the hidden window
// through LangSet.
#include <windows.h>

#include "app/frmMain.h"
#include "win/FormSlot.h"
#include "win/Controls.h"
#include "win/Decorations.h"
#include "win/Frame.h"
#include "win/PictureButton.h"
#include "win/Window.h"

class frmLang : public win::Window {
 public:
  // Loads the window hidden in its design state (Option1 chosen), owned by the main window,
  // or returns the one loaded already. nullptr when it cannot be created.
  static frmLang* Load(frmMain& owner);
  // The loaded window; nullptr when none is loaded.
  static frmLang* Current();

  // Shows the window modeless, centred on its owner.
  void Show();
  // Destroys the window. The object stays until the next Load, so that a handler of the
  // window may unload it.
  void Unload();

  // Runs the apply step (the one caller is the main window's start-up).
  void LangSet() { LangSetBtn_Click(); }
  void LangSetBtn_Click();

  win::Image Image1;  // "Interface Language"
  win::OptionButton Option1, Option2;
  win::PictureButton LangSetBtn;
  win::Frame Frame1;  // the busy picture, shown while the step runs
  win::Image Image2;

  int MouseBtn = 0;
  bool BtnStatus = false;

  ~frmLang() override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class win::FormSlot<frmLang>;
  explicit frmLang(frmMain& owner) : main_(owner) {}
  bool Create();
  // Every row of the language table, in order, on the main window.
  void ApplyLanguageTable(bool english);

  frmMain& main_;
  win::Decorations decorations_;  // Shape1
};
