#pragma once
// Which picture of which image list every picture button shows when pressed, hovered and at
// rest, in each language, with its restore routine and the way it answers the mouse.
#include "app/frmMain.h"
#include "ui/ButtonPattern.h"

namespace btnMod {

const ButtonPictures& MainButtonPictures(MainButton button);

// frmResult
extern const ButtonPictures kUnHiddenBtnPictures;
extern const ButtonPictures kResultCloseBtnPictures;
// frmInfo
extern const ButtonPictures kAboutBtnPictures;
extern const ButtonPictures kLicenceBtnPictures;
extern const ButtonPictures kInfoCloseBtnPictures;
// frmLang
extern const ButtonPictures kLangSetBtnPictures;

}  // namespace btnMod
