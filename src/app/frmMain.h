#pragma once
// The main window: its own title row (About, language, minimize, close), three tab buttons
// and four pages stacked at one place, of which exactly one is visible:
//   Main_S  drives to scan          Main_1  scan results and cure
//   Main_2  protection              Main_3  hidden files
//
// The window's parts live in several files:
//   src/app/frmMain.cpp            window, controls, start-up, shut-down, title row, drag
//   src/app/frmMain_drives.cpp     the drive lists (MakeScanList, MakeDriveList)
//   src/app/frmMain_pages.cpp      page switching and the refresh buttons
//   src/app/frmMain_work.cpp       the guard of long work that yields (WorkScope)
//   src/scan/frmMain_scan.cpp      scan and cure commands
//   src/protect/frmMain_protect.cpp protection commands
//   src/hidden/frmMain_hidden.cpp  hidden-file search command
//   src/ui/frmMain_windows.cpp     About and language windows (src/ui/frmInfo.*, src/ui/frmLang.*;
//                                  the language apply step is frmLang's)
//   src/ui/frmMain_buttons.cpp     the buttons' pressed / hover / normal pictures
#include <windows.h>

#include <functional>
#include <string>

#include "app/Bilingual.h"
#include "win/Controls.h"
#include "win/Frame.h"
#include "win/ListView.h"
#include "win/PictureButton.h"
#include "win/Window.h"

// The interface language, as the window's LangType holds it.
enum Lang : short { LangKorean = 0, LangEnglish = -1 };

// The window's 17 picture buttons, for code that treats them alike.
enum class MainButton {
  ScanBtn, ProtectBtn, HiddenBtn, InfoBtn, LangBtn, MinimizeBtn, CloseBtn,
  ScanStartBtn, DRefreshBtn,   // Main_S
  HealStartBtn, BackBtn,       // Main_1
  SetOnBtn, Refresh1Btn, SetOptButton, ProSetBtn,  // Main_2 (ProSetBtn on OptionFrame)
  HiddenStartBtn, Refresh2Btn,  // Main_3
};
constexpr int kMainButtonCount = 17;

class frmMain : public win::Window {
 public:
  frmMain();
  ~frmMain() override;

  // The main window of the run: the one created last, while its window exists. The picture
  // buttons' restore routines and the other windows reach it here.
  static frmMain* Current();

  // ---- Start-up and shut-down -------------------------------------------------------------
  // Creates the window and every control in its design state, hidden.
  bool Create();
  // The start-up steps: the stored language, then the scan page's drive list, under one error
  // trap. After an error it shows the start-up error box and returns false; the caller then
  // ends the program without showing the window and without writing anything.
  bool Form_Load();
  // Shows the window at the centre of the screen, at its one size, with the show command of
  // the start (wWinMain's): a minimized start stays minimized; any other, maximized included,
  // shows the window normally.
  void ShowCentred(int showCommand);
  // Where Form_Load reads the stored language (OpenINIMod::ReadLanguage; tests replace it).
  std::function<std::wstring()> readLanguage;

  // Unloads the window: closes it now, or, while yielding work runs, as soon as that work
  // has stopped (see WorkScope). WM_CLOSE comes here too.
  void Close();
  // Runs when the window is destroyed: unloads the About window. Posts WM_QUIT after it.
  void Form_Unload();

  // ---- The window's variables --------------------------------------------------------------
  Lang LangType = LangKorean;
  bool BtnStatus = false;  // a picture button of this window is held down
  int MouseBtn = 0;        // button of the last mouse event on a picture button: 1, 2, 4 (move: sum)
  int DriveNo = 0;         // drive (1..26) the protection command is processing
  bool English() const { return LangType == LangEnglish; }
  // The text in the current language.
  std::wstring Say(const Bilingual& text) const { return English() ? text.english : text.korean; }

  // ---- Controls ------------------------------------------------------------------------------
  win::PictureButton ScanBtn, ProtectBtn, HiddenBtn, InfoBtn, LangBtn, MinimizeBtn, CloseBtn;
  win::Frame Main_S, Main_1, Main_2, Main_3, OptionFrame;
  // Main_S
  win::Image Image1;
  win::ListView DList;
  win::PictureButton ScanStartBtn, DRefreshBtn;
  // Main_1
  win::Image Image2;
  win::ListView AList;  // check boxes; PathCol, SizeCol
  win::Label Label3;    // status line of the scan and cure
  win::PictureButton HealStartBtn, BackBtn;
  // Main_2
  win::Image Image3;
  win::OptionButton Opt1, Opt2;
  win::PictureButton SetOptButton;
  win::ListView DriveList;  // DriveCol, DriveTypeCol, StatusCol
  win::Label Label1;        // status line of the protection page
  win::PictureButton SetOnBtn, Refresh1Btn;
  // OptionFrame (on Main_2)
  win::Image Image6;
  win::OptionButton AllDriveOpt, HDDDriveOpt, USBDriveOpt;
  win::PictureButton ProSetBtn;
  // Main_3
  win::Image Image4, Image5;
  win::ListView HList;
  win::Label Label2;  // status line of the hidden-files page
  win::PictureButton HiddenStartBtn, Refresh2Btn;

  win::PictureButton& Button(MainButton button);

  // ---- Drive lists ---------------------------------------------------------------------------
  void MakeScanList();                  // empties DList and lists every ready removable or fixed drive
  void MakeDriveList(bool forProtect);  // adds to DriveList (true) or HList (false); never empties

  // ---- Pages ---------------------------------------------------------------------------------
  void ShowScanPage();
  void ShowProtectPage();
  void ShowHiddenPage();
  void RefreshProtectList();
  void RefreshHiddenList();

  // ---- Click handlers ------------------------------------------------------------------------
  // Each does nothing when MouseBtn is 2 (right button). Those that start work, clear or
  // refill a list, switch the page or open a window also do nothing while Busy().
  void ScanBtn_Click();
  void ProtectBtn_Click();
  void HiddenBtn_Click();
  void DRefreshBtn_Click();
  void Refresh1Btn_Click();
  void Refresh2Btn_Click();
  void MinimizeBtn_Click();
  void CloseBtn_Click();
  void ScanStartBtn_Click();    // src/scan/frmMain_scan.cpp
  void BackBtn_Click();         // src/scan/frmMain_scan.cpp
  void HealStartBtn_Click();    // src/scan/frmMain_scan.cpp
  void SetOnBtn_Click();        // src/protect/frmMain_protect.cpp
  void SetOptButton_Click();    // src/protect/frmMain_protect.cpp
  void ProSetBtn_Click();       // src/protect/frmMain_protect.cpp
  void HiddenStartBtn_Click();  // src/hidden/frmMain_hidden.cpp
  void InfoBtn_Click();         // src/ui/frmMain_windows.cpp
  void LangBtn_Click();         // src/ui/frmMain_windows.cpp
  void UnloadAboutWindow();     // src/ui/frmMain_windows.cpp; run by Form_Unload

  // Mouse events of the picture buttons, after MouseBtn has been set to the event's button
  // value (src/ui/frmMain_buttons.cpp: the pressed, hover and normal pictures).
  void ButtonMouseDown(MainButton button, int mouseButton);
  void ButtonMouseMove(MainButton button, int mouseButtons);
  void ButtonMouseUp(MainButton button, int mouseButton);

  // The window drag from the window's or a page's background: left button only.
  void Form_MouseDown(int mouseButton);

  // ---- Long work that yields to the message loop (scan, cure, hidden-file walk) --------------
  // One WorkScope lives for the whole of such a job. While one lives, Busy() is true; the
  // commands that would start other work, clear or refill a list, switch the page or open a
  // window do nothing; minimize and the window drag stay live. Closing the window meanwhile
  // makes YieldToMessages return false: the job must then stop at once (no further boxes);
  // when its scope ends the window closes and the program ends.
  class WorkScope {
   public:
    explicit WorkScope(frmMain& window);
    ~WorkScope();
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

   private:
    frmMain& window_;
  };
  bool Busy() const { return workDepth_ > 0; }
  // Handles every pending message. False when the window has been asked to close (or the
  // program to quit): the work must stop.
  bool YieldToMessages();
  bool CloseRequested() const { return closeRequested_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool CreateControls();
  void RouteButton(MainButton id, void (frmMain::*click)());
  void PaintBackground(HDC dc);

  win::Decorations decorations_;  // Shape1, Line1
  int workDepth_ = 0;
  bool closeRequested_ = false;
};
