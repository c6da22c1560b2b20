#pragma once
// The result window of the hidden-file search: a borderless white window over the main
// window that lists every hidden or system entry found, each with a check box, and clears
// the attributes of the checked ones (UnHiddenBtn). The main window stays disabled while it
// is loaded; however the window goes away, its Form_Unload enables the main window again.
//
// There is at most one result window. A search loads a new one (Load), fills it while it is
// hidden, then shows it (Show); Current() finds it while it is loaded.
#include <windows.h>

#include "win/FormSlot.h"
#include "win/Decorations.h"
#include "win/ListView.h"
#include "win/PictureButton.h"
#include "win/Window.h"

class frmMain;

class frmResult : public win::Window {
 public:
  // Unloads a result window still loaded, then creates a new one, hidden, with an empty list,
  // and runs its Form_Load. nullptr when the window cannot be created.
  static frmResult* Load(frmMain& owner);
  // The loaded result window; nullptr when none is loaded.
  static frmResult* Current();

  ~frmResult() override;

  // Shows the window modeless, centred on the main window, and activates it.
  void Show();
  // Runs Form_Unload, then destroys the window. Nothing when it is not loaded.
  void Unload();

  // Adds a row at the end of Searched, checked. False when the list refuses it.
  bool AddCheckedRow(const std::wstring& path);

  bool English() const;  // the main window's LangType

  // ---- Controls -------------------------------------------------------------------------------
  win::Image Image1;                  // title picture
  win::PictureButton resultCloseBtn;  // close box
  win::ListView Searched;             // check boxes; one column: the full path
  win::PictureButton UnHiddenBtn;

  // ---- Event handlers -------------------------------------------------------------------------
  void Form_Load();    // the title, the column header and UnHiddenBtn by language
  void Form_Unload();  // enables the main window
  void Form_MouseDown(int mouseButton);  // left button: drags the window
  void UnHiddenBtn_Click();
  void resultCloseBtn_Click();

  // The normal pictures of the two buttons in the current language (the buttons' restore
  // routines show these).
  void ShowUnHiddenBtnNormal();
  void ShowResultCloseBtnNormal();

  // The window's own mouse state of its picture buttons: the button value of the last mouse
  // event on one of them (1 left, 2 right, 4 middle; in a move the sum held) and whether
  // UnHiddenBtn is held down.
  int MouseBtn() const { return mouseBtn_; }
  bool BtnStatus() const { return btnStatus_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class win::FormSlot<frmResult>;
  explicit frmResult(frmMain& owner);
  bool Create();
  bool CreateControls();
  void WireButtons();

  void UnHiddenBtn_MouseDown(int mouseButton);
  void UnHiddenBtn_MouseMove(int mouseButtons);
  void UnHiddenBtn_MouseUp(int mouseButton);
  void resultCloseBtn_MouseDown(int mouseButton);
  void resultCloseBtn_MouseMove(int mouseButtons);
  void resultCloseBtn_MouseUp(int mouseButton);
  // Asks for the leave notice that brings the button's normal picture back.
  void TrackLeave(win::PictureButton& button);

  frmMain& owner_;
  win::Decorations decorations_;  // Shape5, Shape1
  int mouseBtn_ = 0;
  bool btnStatus_ = false;
  bool unloaded_ = false;  // Form_Unload has run
};
