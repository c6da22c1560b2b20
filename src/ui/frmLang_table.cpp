// The language table: what the apply step sets on the main window, row by row in a fixed
// order. The Korean column is the main window's design state. A row that cannot be set (a
// missing picture) is left as it is and the next one runs. Nothing else changes: list rows,
// Label3, the title row's pictures, window captions and the other windows keep what they
// show.
#include "app/frmMainPictures.h"
#include "ui/frmLang.h"

void frmLang::ApplyLanguageTable(bool english) {
  frmMain& main = main_;
  auto text = [english](const Bilingual& t) { return std::wstring(english ? t.english : t.korean); };
  // A picture control shows the picture of the language, and carries its lettering as text.
  auto picture = [english](win::PictureBox& control, const NormalPicture& look) {
    control.SetText(english ? look.lettering.english : look.lettering.korean);
    if (HBITMAP bitmap = pictures::Get(look.list, english ? look.english : look.korean)) control.SetPicture(bitmap);
  };
  auto button = [&](MainButton id) { picture(main.Button(id), NormalPictureOf(id)); };

  main.LangType = english ? LangEnglish : LangKorean;  // 1
  button(MainButton::ScanBtn);                         // 2
  button(MainButton::ProtectBtn);
  button(MainButton::HiddenBtn);
  picture(main.Image1, TitlePictureOf(1));  // 5
  picture(main.Image2, TitlePictureOf(2));
  picture(main.Image3, TitlePictureOf(3));
  picture(main.Image4, TitlePictureOf(4));
  picture(main.Image5, TitlePictureOf(5));
  picture(main.Image6, TitlePictureOf(6));
  button(MainButton::DRefreshBtn);  // 11
  button(MainButton::ScanStartBtn);
  button(MainButton::HealStartBtn);
  button(MainButton::BackBtn);
  button(MainButton::SetOnBtn);  // 15
  button(MainButton::Refresh1Btn);
  button(MainButton::ProSetBtn);
  button(MainButton::SetOptButton);
  button(MainButton::HiddenStartBtn);
  button(MainButton::Refresh2Btn);                                      // 20
  main.DList.SetHeader(0, text({L"드라이브 목록", L"Drive List"}));  // 21
  main.AList.SetHeader(0, text({L"발견된 파일 목록", L"Detected Location"}));
  main.AList.SetHeader(1, text({L"파일 크기", L"File Size"}));
  main.DriveList.SetHeader(0, text({L"드라이브 목록", L"Drive List"}));
  main.DriveList.SetHeader(1, text({L"드라이브 타입", L"Drive Type"}));  // 25
  main.DriveList.SetHeader(2, text({L"상태", L"Status"}));
  main.HList.SetHeader(0, text({L"드라이브 선택", L"Select Drive"}));
  main.Opt1.SetText(text({L"보호 적용", L"Protect"}));
  main.Opt2.SetText(text({L"보호 해제", L"UnProtect"}));
  main.Label1.SetText(text({L"'적용하기' 버튼을 눌러주세요.", L"Press 'Apply' Button."}));  // 30
  main.AllDriveOpt.SetText(text({L"모든 드라이브(권장)", L"All Drive (Default)"}));
  main.HDDDriveOpt.SetText(text({L"하드 디스크", L"HDD Disk"}));
  main.USBDriveOpt.SetText(text({L"USB 드라이브 (이동식 디스크)", L"Removable Disk"}));
  main.Label2.SetText(text({L"숨김파일을 찾을 드라이브를 선택해주세요.", L"Choose the drive to find Hidden Files."}));  // 34
}
