// The language apply step: every language-dependent picture, column header and caption of
// the main window, in a fixed order, then the stored setting. A row that cannot be set
// (a missing picture) is left as it is and the next one runs.
#include "app/OpenINIMod.h"
#include "app/frmMain.h"
#include "app/frmMainPictures.h"

// The text lambda picks one half of a Bilingual pair by the argument, not by LangType. The picture
// lambda always sets the control's text, but changes its bitmap only when pictures::Get returns
// one for the 1-based index of the chosen language. On a missing picture, the control keeps its
// old bitmap under the new text.
void frmMain::ApplyLanguage(bool english) {
  auto text = [english](const Bilingual& t) { return std::wstring(english ? t.english : t.korean); };
  auto picture = [english](win::PictureBox& control, const NormalPicture& look) {
    control.SetText(english ? look.lettering.english : look.lettering.korean);
    if (HBITMAP bitmap = pictures::Get(look.list, english ? look.english : look.korean)) control.SetPicture(bitmap);
  };
  auto button = [&](MainButton id) { picture(Button(id), NormalPictureOf(id)); };

  // English(), which the hidden-file search and the result window read, follows LangType, so it
  // changes before any control does.
  LangType = english ? LangEnglish : LangKorean;
  button(MainButton::ScanBtn);
  button(MainButton::ProtectBtn);
  button(MainButton::HiddenBtn);
  picture(Image1, TitlePictureOf(1));
  picture(Image2, TitlePictureOf(2));
  picture(Image3, TitlePictureOf(3));
  picture(Image4, TitlePictureOf(4));
  picture(Image5, TitlePictureOf(5));
  picture(Image6, TitlePictureOf(6));
  button(MainButton::DRefreshBtn);
  button(MainButton::ScanStartBtn);
  button(MainButton::HealStartBtn);
  button(MainButton::BackBtn);
  button(MainButton::SetOnBtn);
  button(MainButton::Refresh1Btn);
  button(MainButton::ProSetBtn);
  button(MainButton::SetOptButton);
  button(MainButton::HiddenStartBtn);
  button(MainButton::Refresh2Btn);
  // Only the headers change here: rows already in DriveList keep their type and status text in the
  // old language until MakeDriveList fills the list again.
  DList.SetHeader(0, text({L"드라이브 목록", L"Drive List"}));
  AList.SetHeader(0, text({L"발견된 파일 목록", L"Detected Location"}));
  AList.SetHeader(1, text({L"파일 크기", L"File Size"}));
  DriveList.SetHeader(0, text({L"드라이브 목록", L"Drive List"}));
  DriveList.SetHeader(1, text({L"드라이브 타입", L"Drive Type"}));
  DriveList.SetHeader(2, text({L"상태", L"Status"}));
  HList.SetHeader(0, text({L"드라이브 선택", L"Select Drive"}));
  Opt1.SetText(text({L"보호 적용", L"Protect"}));
  Opt2.SetText(text({L"보호 해제", L"UnProtect"}));
  // Label1 and Label2 get the same prompts the page switches write. Label3, the scan page's status
  // line, is not set here and keeps its current text.
  Label1.SetText(text({L"'적용하기' 버튼을 눌러주세요.", L"Press 'Apply' Button."}));
  AllDriveOpt.SetText(text({L"모든 드라이브(권장)", L"All Drive (Default)"}));
  HDDDriveOpt.SetText(text({L"하드 디스크", L"HDD Disk"}));
  USBDriveOpt.SetText(text({L"USB 드라이브 (이동식 디스크)", L"Removable Disk"}));
  Label2.SetText(text({L"숨김파일을 찾을 드라이브를 선택해주세요.", L"Choose the drive to find Hidden Files."}));

  SetEnabled(true);
  // The setting is stored as the word "English" or "Korean".
  OpenINIMod::WriteLanguage(english ? L"English" : L"Korean");
}
