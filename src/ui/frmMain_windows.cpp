// The title row's About and language buttons, and the About window's end with the main window.
#include "app/frmMain.h"
#include "ui/frmInfo.h"
#include "ui/frmLang.h"

void frmMain::InfoBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  SetEnabled(false);  // until the About window closes
  frmInfo* info = frmInfo::Load(*this);
  if (!info) {
    SetEnabled(true);
    return;
  }
  info->Show();
}

void frmMain::LangBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  SetEnabled(false);  // until the language is applied or the window closed
  frmLang* lang = frmLang::Load(*this);
  if (!lang) {
    SetEnabled(true);
    return;
  }
  if (LangType == LangEnglish) lang->Option2.SetValue(true);  // a fresh window has Option1 chosen
  lang->Show();
}

void frmMain::UnloadAboutWindow() {
  if (frmInfo* info = frmInfo::Current()) info->Unload();
}
