// The pressed, hover and normal pictures of the main window's picture buttons. MouseBtn has
// been stored by the window before these run.
#include "app/frmMain.h"
#include "ui/ButtonPictures.h"

void frmMain::ButtonMouseDown(MainButton button, int mouseButton) {
  btnMod::PictureMouseDown(Button(button), btnMod::MainButtonPictures(button), BtnStatus, mouseButton);
}

void frmMain::ButtonMouseMove(MainButton button, int mouseButtons) {
  btnMod::PictureMouseMove(Button(button), btnMod::MainButtonPictures(button), BtnStatus, mouseButtons);
}

void frmMain::ButtonMouseUp(MainButton button, int mouseButton) {
  btnMod::PictureMouseUp(Button(button), btnMod::MainButtonPictures(button), BtnStatus, mouseButton);
}
