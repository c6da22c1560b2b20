#pragma once
// The pressed, hover and normal pictures of a picture button, shown from its MouseDown,
// MouseMove and MouseUp, the same way on every window. Each window keeps two values for its
// own buttons: MouseBtn (the button value of the last mouse event: 1 left, 2 right,
// 4 middle; in a move the sum of the buttons held) and BtnStatus (one of its buttons is
// held down).
#include <functional>

#include "ui/Pictures.h"
#include "ui/btnMod.h"
#include "win/PictureButton.h"

namespace btnMod {

// How a button answers the mouse.
enum class ButtonKind {
  // A command button: a press sets BtnStatus and shows the pressed picture, moves show the
  // hover picture while nothing is held, a release clears BtnStatus and restores the normal
  // picture.
  Command,
  // frmMain's close and minimize boxes: as Command, but without a hover picture and without
  // touching BtnStatus (their restore routines clear it).
  TitleBox,
  // The close boxes of frmInfo and frmResult: pressed picture on a press, no hover picture;
  // the normal picture comes back only with the leave notice.
  LeaveOnly,
};

// A picture of an image list in each language, 1-based; 0: the button has none.
struct PictureIndex {
  int korean;
  int english;
};

struct ButtonPictures {
  pictures::List list;
  PictureIndex pressed, hover, normal;
  RestoreRoutine restore;
  ButtonKind kind;
};

// True when frmMain's LangType is LangEnglish: every button picture is chosen by it.
bool English();

// Puts picture (by the current language) into the button, which takes its size. Nothing for
// an index without picture or a button without window.
void ShowPicture(win::PictureButton& button, pictures::List list, PictureIndex picture);

// The three handlers, run after the window has stored the event's button value in MouseBtn.
void PictureMouseDown(win::PictureButton& button, const ButtonPictures& look, bool& btnStatus, int mouseButton);
void PictureMouseMove(win::PictureButton& button, const ButtonPictures& look, bool& btnStatus, int mouseButtons);
void PictureMouseUp(win::PictureButton& button, const ButtonPictures& look, bool& btnStatus, int mouseButton);

// Gives a button of a window these handlers: each mouse event first stores its button value
// in mouseBtn, then runs the pattern with btnStatus; click runs at the button's Click.
void WireButton(win::PictureButton& button, const ButtonPictures& look, int& mouseBtn, bool& btnStatus,
                std::function<void()> click);

}  // namespace btnMod
