/*
 * Holds the design-state look of each picture button and each title image: the image list, two
 * picture numbers in it, and the lettering in both languages. NormalPictureOf is indexed by the
 * MainButton value, so its rows must stay in enum order; TitlePictureOf is indexed by a 1-based
 * image number. CreateControls reads the list, the Korean picture and the Korean lettering when it
 * creates each control.
 */
#include "app/frmMainPictures.h"

using pictures::List;

const NormalPicture& NormalPictureOf(MainButton button) {
  // 17 rows, one per MainButton in declaration order: row 0 is ScanBtn and row 16 is Refresh2Btn.
  // Adding a button means adding a row at the same position.
  static const NormalPicture table[kMainButtonCount] = {
      {List::MainImageList1, 3, 10, {L"드라이브 검사", L"Drive Scan."}},              // ScanBtn
      {List::MainImageList2, 3, 6, {L"드라이브 보호", L"Drive Protection."}},         // ProtectBtn
      {List::MainImageList3, 3, 6, {L"숨김파일 찾기", L"Scan Hidden Files."}},        // HiddenBtn
      {List::MainImageList1, 5, 5, {L"About", L"About"}},                             // InfoBtn
      {List::MainImageList1, 7, 7, {L"Language", L"Language"}},                       // LangBtn
      {List::MainImageList4, 4, 4, {L"Minimize", L"Minimize"}},                       // MinimizeBtn
      {List::MainImageList4, 2, 2, {L"Close", L"Close"}},                             // CloseBtn
      {List::MainImageList8, 3, 10, {L"검사 시작", L"Scan Start"}},                   // ScanStartBtn
      {List::MainImageList8, 5, 7, {L"새로고침", L"Refresh"}},                        // DRefreshBtn
      {List::MainImageList5, 2, 6, {L"치료하기", L"Remove"}},                         // HealStartBtn
      {List::MainImageList5, 4, 8, {L"이전으로", L"Previous"}},                       // BackBtn
      {List::MainImageList6, 2, 8, {L"적용하기", L"Apply"}},                          // SetOnBtn
      {List::MainImageList6, 4, 10, {L"새로고침", L"Refresh"}},                       // Refresh1Btn
      {List::MainImageList6, 6, 12, {L"드라이브_옵션", L"Options"}},                  // SetOptButton
      {List::MainImageList9, 2, 4, {L"닫기", L"Apply"}},                              // ProSetBtn
      {List::MainImageList7, 2, 6, {L"검사하기", L"Scan"}},                           // HiddenStartBtn
      {List::MainImageList7, 4, 8, {L"새로고침", L"Refresh"}},                        // Refresh2Btn
  };
  // The enumerator's value is the row; nothing checks that it lies in 0..16.
  return table[static_cast<int>(button)];
}

const NormalPicture& TitlePictureOf(int image) {
  // Rows 0 to 5 serve Image1 to Image6; the first two rows are identical, for the scan page's two
  // titles.
  static const NormalPicture table[6] = {
      {List::MainImageList10, 4, 8, {L"드라이브 검사 Drive Scan.", L"Drive Scan."}},
      {List::MainImageList10, 4, 8, {L"드라이브 검사 Drive Scan.", L"Drive Scan."}},
      {List::MainImageList10, 3, 7, {L"드라이브 보호 Drive Protection.", L"Drive Protection."}},
      {List::MainImageList10, 2, 6, {L"숨김파일 찾기 Scan Hidden Files.", L"Scan Hidden Files."}},
      {List::MainImageList10, 1, 5,
       {L"★ 이동식 디스크(Removable Disk)의 숨김파일을 찾습니다.", L"★ To scan Hidden-Files in your Removable Disk."}},
      {List::MainImageList10, 9, 10, {L"'드라이브 보호' 적용 대상 선택", L"Select Drive Type"}},
  };
  // Image numbers run 1..6; e.g. CreateControls' image(Image6, 6, ...) reads row 5.
  return table[image - 1];
}
