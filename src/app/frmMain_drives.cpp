// The three drive lists: DList (scan page), DriveList (protection page), HList (hidden files).
#include "app/USBMod.h"
#include "app/frmMain.h"
#include "protect/DriveListTexts.h"
#include "protect/Protection.h"

void frmMain::MakeScanList() {
  try {
    DList.Clear();
    for (int n = 1; n <= 26; ++n) {
      const std::wstring root = USBMod::DriveRoot(n);
      if (USBMod::GetDriveKind(root) > DriveKindNone) DList.AddRow(root);
    }
  } catch (...) {
    // A failed fill keeps the rows added so far.
  }
}

void frmMain::MakeDriveList(bool forProtect) {
  try {
    if (forProtect) {
      for (int n = 1; n <= 26; ++n) {
        const std::wstring root = USBMod::DriveRoot(n);
        const DriveKind kind = USBMod::GetDriveKind(root);
        if (kind != DriveKindRemovable && kind != DriveKindFixed) continue;
        DriveList.AddRow(root);
        DriveList.SetCell(DriveList.LastRow(), 1, Say(Protection::DriveTypeText(kind)));
        DriveList.SetCell(DriveList.LastRow(), 2,
                          Say(Protection::IsProtected(root) ? Protection::kProtectedText : Protection::kUnProtectedText));
      }
    } else {
      for (int n = 1; n <= 26; ++n) {
        const std::wstring root = USBMod::DriveRoot(n);
        if (USBMod::GetDriveKind(root) == DriveKindRemovable) HList.AddRow(root);
      }
      // The first drive is chosen, so that a single drive is searched with one click.
      if (HList.Count() > 0 && HList.SelectedRow() < 0) HList.Select(0);
    }
  } catch (...) {
    // A failed fill keeps the rows added so far.
  }
}
