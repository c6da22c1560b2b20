/*
 * Drives a picture button's look from its mouse events. WireButton installs handlers that store
 * each event's button value in the window's MouseBtn and then run the press, move or release step.
 * Each step picks the picture for the current language through ShowPicture and, for command
 * buttons, updates the window's BtnStatus.
 */
#include "ui/ButtonPattern.h"

#include "app/frmMain.h"

namespace btnMod {

bool English() {
  // False when there is no main window, so pictures then fall back to the Korean index.
  const frmMain* main = frmMain::Current();
  return main && main->English();
}

void ShowPicture(win::PictureButton& button, pictures::List list, PictureIndex picture) {
  const int index = English() ? picture.english : picture.korean;
  if (HBITMAP bitmap = pictures::Get(list, index)) button.SetPicture(bitmap);
}

void PictureMouseDown(win::PictureButton& button, const ButtonPictures& look, bool& btnStatus, int mouseButton) {
  if (mouseButton == win::MouseRight) return;
  if (look.kind == ButtonKind::Command) btnStatus = true;
  ShowPicture(button, look.list, look.pressed);
}

void PictureMouseMove(win::PictureButton& button, const ButtonPictures& look, bool& btnStatus, int mouseButtons) {
  // A value of 3 (left and right held together) still passes this test.
  if (mouseButtons == win::MouseRight) return;  // only the right button held
  // While a button is held it keeps the picture it has.
  if (look.kind == ButtonKind::Command && !btnStatus) ShowPicture(button, look.list, look.hover);
  // Runs on every move that gets this far, LeaveOnly buttons included, whose normal picture comes
  // back only through the leave notice.
  TrackButtonLeave(button.hwnd(), look.restore);
}

void PictureMouseUp(win::PictureButton&, const ButtonPictures& look, bool& btnStatus, int mouseButton) {
  if (mouseButton == win::MouseRight) return;
  switch (look.kind) {
    case ButtonKind::Command:
      btnStatus = false;
      look.restore();
      break;
    case ButtonKind::TitleBox:
      look.restore();
      break;
    case ButtonKind::LeaveOnly:
      break;
  }
}

void WireButton(win::PictureButton& button, const ButtonPictures& look, int& mouseBtn, bool& btnStatus,
                std::function<void()> click) {
  // The handlers keep raw pointers, so the button, look, mouseBtn and btnStatus must outlive the
  // handlers.
  win::PictureButton* control = &button;
  const ButtonPictures* pictures = &look;
  bool* status = &btnStatus;
  int* last = &mouseBtn;
  button.onMouseDown = [=](int mouseButton) {
    *last = mouseButton;
    PictureMouseDown(*control, *pictures, *status, mouseButton);
  };
  button.onMouseMove = [=](int mouseButtons) {
    *last = mouseButtons;
    PictureMouseMove(*control, *pictures, *status, mouseButtons);
  };
  button.onMouseUp = [=](int mouseButton) {
    *last = mouseButton;
    PictureMouseUp(*control, *pictures, *status, mouseButton);
  };
  button.onClick = std::move(click);
}

}  // namespace btnMod
