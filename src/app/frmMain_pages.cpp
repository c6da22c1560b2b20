// Page switching: the tab buttons and the refresh buttons of the drive pages.
#include "app/frmMain.h"
#include "win/Window.h"

namespace {
// These pairs are passed to Say to pick the current language's text. The two busy texts differ in
// their English dots.
const Bilingual kScanPrompt = {L"검사 대기중입니다.", L"Waiting Scan."};
const Bilingual kProtectPrompt = {L"'적용하기' 버튼을 눌러주세요.", L"Press 'Apply' Button."};
const Bilingual kProtectBusy = {L"리스트 작성중...", L"Making List.."};
const Bilingual kHiddenPrompt = {L"숨김파일을 찾을 드라이브를 선택해주세요.", L"Choose the drive to find Hidden Files."};
const Bilingual kHiddenBusy = {L"리스트 작성중...", L"Making List..."};
}  // namespace

void frmMain::ShowScanPage() {
  // Clicking the visible tab does nothing here, so AList keeps its results. ScanBtn_Click still
  // refills DList afterwards.
  if (Main_1.Visible()) return;  // the scan tab keeps the results
  AList.Clear();
  Label3.SetText(Say(kScanPrompt));
  Main_S.SetVisible(true);
  Main_1.SetVisible(false);
  Main_2.SetVisible(false);
  Main_3.SetVisible(false);
}

void frmMain::ShowProtectPage() {
  if (Main_2.Visible()) return;
  // MakeDriveList only appends rows, so a list that was not cleared would show each drive twice.
  DriveList.Clear();
  Label1.SetText(Say(kProtectPrompt));
  MakeDriveList(true);
  Main_S.SetVisible(false);
  Main_1.SetVisible(false);
  Main_2.SetVisible(true);
  Main_3.SetVisible(false);
}

void frmMain::ShowHiddenPage() {
  if (Main_3.Visible()) return;
  HList.Clear();
  // After Clear, no row is selected, so the fill selects row 0 whenever at least one removable
  // drive is found.
  MakeDriveList(false);
  Label2.SetText(Say(kHiddenPrompt));
  Main_S.SetVisible(false);
  Main_1.SetVisible(false);
  Main_2.SetVisible(false);
  Main_3.SetVisible(true);
}

void frmMain::RefreshProtectList() {
  DriveList.Clear();
  // MakeDriveList catches everything it throws, so the label always ends on the prompt, even after
  // a partial fill.
  Label1.SetText(Say(kProtectBusy));
  MakeDriveList(true);
  Label1.SetText(Say(kProtectPrompt));
}

void frmMain::RefreshHiddenList() {
  HList.Clear();
  Label2.SetText(Say(kHiddenBusy));
  MakeDriveList(false);
  Label2.SetText(Say(kHiddenPrompt));
}

void frmMain::ScanBtn_Click() {
  // Every click handler returns early while a job that pumps messages is running. This click could
  // arrive from inside that pumping, and acting on it would clear or refill lists in use.
  if (MouseBtn == win::MouseRight || Busy()) return;
  ShowScanPage();
  MakeScanList();
}

void frmMain::ProtectBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  ShowProtectPage();
}

void frmMain::HiddenBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  ShowHiddenPage();
}

void frmMain::DRefreshBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  // MakeScanList clears DList itself, so no Clear or busy text is needed here.
  MakeScanList();
}

void frmMain::Refresh1Btn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  RefreshProtectList();
}

void frmMain::Refresh2Btn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  RefreshHiddenList();
}
