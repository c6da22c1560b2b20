#pragma once
// The About window: the about page and the licence-terms page, each one picture in the
// current language; a link area over the web-address line of the about page opens the
// maker's web page. Borderless; dragged with the left button from its background or its
// page picture. The main window is disabled while it is open.
#include <windows.h>

#include <functional>
#include <string>

#include "app/frmMain.h"
#include "win/FormSlot.h"
#include "win/Decorations.h"
#include "win/LinkArea.h"
#include "win/OutlineShape.h"
#include "win/PictureButton.h"
#include "win/Window.h"

class frmInfo : public win::Window {
 public:
  // Loads the window hidden (running Form_Load), owned by the main window, or returns the
  // one loaded already. nullptr when it cannot be created.
  static frmInfo* Load(frmMain& owner);
  // The loaded window; nullptr when none is loaded.
  static frmInfo* Current();

  // Shows the window modeless, centred on its owner.
  void Show();
  // Destroys the window. The object stays until the next Load, so that a handler of the
  // window may unload it.
  void Unload();

  void Form_Load();
  void AboutBtn_Click();
  void LicenceBtn_Click();
  void CloseBtn_Click();
  void Label1_Click();
  // Background and page picture: the left button drags the window.
  void Form_MouseDown(int mouseButton);

  // Starts a program from a command line, its window shown minimized, without waiting for
  // it; false when it cannot be started. Tests replace it.
  static std::function<bool(const std::wstring& commandLine)> startProgram;

  win::Image Image1;       // the page
  win::LinkArea Label1;    // over the web address of the about page
  win::PictureButton AboutBtn, LicenceBtn, CloseBtn;
  win::OutlineShape Shape2;  // the box around AboutBtn and LicenceBtn

  int MouseBtn = 0;
  bool BtnStatus = false;  // AboutBtn or LicenceBtn is held down

  ~frmInfo() override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class win::FormSlot<frmInfo>;
  explicit frmInfo(frmMain& owner) : main_(owner) {}
  bool Create();
  void ShowPage(int korean, int english);

  frmMain& main_;
  win::Decorations decorations_;  // Shape1
};

// The real starter of frmInfo::startProgram: CreateProcessW with the window shown minimized
// and activated; both handles it returns are closed at once.
bool StartProgramMinimized(const std::wstring& commandLine);
