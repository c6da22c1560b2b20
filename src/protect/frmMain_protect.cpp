// The protection page's commands: the apply command and the drive-kind panel.
#include "app/frmMain.h"
#include "protect/ApplyCommand.h"

namespace {

// The protection page of the main window, as the apply command sees it.
class MainProtectionPage : public Protection::ProtectionPage {
 public:
  explicit MainProtectionPage(frmMain& window) : window_(window) {}

  HWND Owner() const override { return window_.hwnd(); }
  bool IsEnglish() const override { return window_.English(); }

  void ClearDriveList() override { window_.DriveList.Clear(); }
  int AddDriveRow(const std::wstring& root, const std::wstring& typeText) override {
    const int row = window_.DriveList.AddRow(root);
    if (row >= 0) window_.DriveList.SetCell(row, 1, typeText);
    return row;
  }
  void SetDriveStatus(int row, const std::wstring& statusText) override {
    window_.DriveList.SetCell(row, 2, statusText);
  }
  int DriveRowCount() const override { return window_.DriveList.Count(); }

  void SetStatusLine(const std::wstring& text) override { window_.Label1.SetText(text); }

  bool ProtectChosen() const override { return window_.Opt1.Value(); }
  Protection::KindOption ChosenKind() const override {
    if (window_.HDDDriveOpt.Value()) return Protection::KindOption::HDDDrive;
    if (window_.USBDriveOpt.Value()) return Protection::KindOption::USBDrive;
    return Protection::KindOption::AllDrive;
  }
  void SetDriveNo(short driveNo) override { window_.DriveNo = driveNo; }
  // MouseBtn still holds the button of the click that started the command, never the right one.
  void GoToScanPage() override { window_.ScanBtn_Click(); }

 private:
  frmMain& window_;
};

}  // namespace

// The command does not yield, so nothing runs into it; it only must not start inside a
// yielding job of another page.
void frmMain::SetOnBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  MainProtectionPage page(*this);
  Protection::ApplyStart(page);
}

// While the panel is open the command, a refresh of the list and a second opening are
// impossible; page changes leave the panel and these buttons as they are.
void frmMain::SetOptButton_Click() {
  if (MouseBtn == win::MouseRight) return;
  OptionFrame.SetVisible(true);
  SetOnBtn.SetEnabled(false);
  Refresh1Btn.SetEnabled(false);
  SetOptButton.SetEnabled(false);
}

void frmMain::ProSetBtn_Click() {
  if (MouseBtn == win::MouseRight) return;
  OptionFrame.SetVisible(false);
  SetOnBtn.SetEnabled(true);
  Refresh1Btn.SetEnabled(true);
  SetOptButton.SetEnabled(true);
}
