/*
 * Holds the picture choices of every picture button: a table for the main window's buttons,
 * indexed by MainButton, and one constant for each button of the result, about and language
 * windows. Each entry names an image list, the 1-based Korean and English indexes of its pressed,
 * hover and normal pictures, its restore routine and its kind.
 */
#include "ui/ButtonPictures.h"

namespace btnMod {

using pictures::List;
// Index 0 in both languages: pictures::Get returns no bitmap, so ShowPicture leaves the button's
// current picture.
constexpr PictureIndex kNone = {0, 0};
constexpr ButtonKind Command = ButtonKind::Command;

const ButtonPictures& MainButtonPictures(MainButton button) {
  // In the order of MainButton. Text buttons have no pressed picture of their own: they
  // show their normal one.
  static const ButtonPictures table[kMainButtonCount] = {
      {List::MainImageList1, {1, 8}, {2, 9}, {3, 10}, RestoreScanBtn, Command},
      {List::MainImageList2, {1, 4}, {2, 5}, {3, 6}, RestoreProtectBtn, Command},
      {List::MainImageList3, {1, 4}, {2, 5}, {3, 6}, RestoreHiddenBtn, Command},
      {List::MainImageList1, {5, 5}, {4, 4}, {5, 5}, RestoreInfoBtn, Command},
      {List::MainImageList1, {7, 7}, {6, 6}, {7, 7}, RestoreLangBtn, Command},
      {List::MainImageList4, {3, 3}, kNone, {4, 4}, RestoreMinimizeBtn, ButtonKind::TitleBox},
      {List::MainImageList4, {1, 1}, kNone, {2, 2}, RestoreCloseBtn, ButtonKind::TitleBox},
      {List::MainImageList8, {1, 8}, {2, 9}, {3, 10}, RestoreScanStartBtn, Command},
      {List::MainImageList8, {5, 7}, {4, 6}, {5, 7}, RestoreDRefreshBtn, Command},
      {List::MainImageList5, {2, 6}, {1, 5}, {2, 6}, RestoreHealStartBtn, Command},
      {List::MainImageList5, {4, 8}, {3, 7}, {4, 8}, RestoreBackBtn, Command},
      {List::MainImageList6, {2, 8}, {1, 7}, {2, 8}, RestoreSetOnBtn, Command},
      {List::MainImageList6, {4, 10}, {3, 9}, {4, 10}, RestoreRefresh1Btn, Command},
      {List::MainImageList6, {6, 12}, {5, 11}, {6, 12}, RestoreSetOptButton, Command},
      {List::MainImageList9, {2, 4}, {1, 3}, {2, 4}, RestoreProSetBtn, Command},
      {List::MainImageList7, {2, 6}, {1, 5}, {2, 6}, RestoreHiddenStartBtn, Command},
      {List::MainImageList7, {4, 8}, {3, 7}, {4, 8}, RestoreRefresh2Btn, Command},
  };
  // Rows must stay one per enumerator, in MainButton's order, and button must be below
  // kMainButtonCount. For example, ScanBtn in English shows picture 8 of MainImageList1 when
  // pressed, 9 on hover and 10 at rest.
  return table[static_cast<int>(button)];
}

// UnHiddenBtn's pictures sit at 3 and 4 (Korean) and 7 and 8 (English) of ResultImageList1, after
// the close box and the title pictures.
const ButtonPictures kUnHiddenBtnPictures = {List::ResultImageList1, {4, 8}, {3, 7}, {4, 8}, RestoreUnHiddenBtn,
                                             Command};
// A LeaveOnly button gets no hover picture, and its release does not restore it; only the leave
// notice brings back picture 2.
const ButtonPictures kResultCloseBtnPictures = {List::ResultImageList1, {1, 1}, kNone, {2, 2}, RestoreResultCloseBtn,
                                                ButtonKind::LeaveOnly};
const ButtonPictures kAboutBtnPictures = {List::InfoImageList1, {4, 4}, {3, 3}, {4, 4}, RestoreAboutBtn, Command};
const ButtonPictures kLicenceBtnPictures = {List::InfoImageList1, {6, 6}, {5, 5}, {6, 6}, RestoreLicenceBtn, Command};
const ButtonPictures kInfoCloseBtnPictures = {List::InfoImageList1, {1, 1}, kNone, {2, 2}, RestoreInfoCloseBtn,
                                              ButtonKind::LeaveOnly};
// Both languages use the same indexes, because the language window's image list holds its Apply
// pictures only once.
const ButtonPictures kLangSetBtnPictures = {List::LangImageList1, {2, 2}, {1, 1}, {2, 2}, RestoreLangSetBtn, Command};

}  // namespace btnMod
