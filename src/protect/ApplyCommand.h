#pragma once
// The protection page's apply command: refuses to act while a ready drive holds an
// autorun.inf file, otherwise lists every ready removable and fixed drive and plants or
// removes the protection folder on the drives of the chosen kind, then reports the outcome
// in the page's status line and one message box.
#include <windows.h>

#include <functional>
#include <string>

#include "app/USBMod.h"

namespace Protection {

// The drive-kind panel's three choices.
enum class KindOption {
  AllDrive,  // AllDriveOpt: removable and fixed drives
  HDDDrive,  // HDDDriveOpt: fixed drives only
  USBDrive,  // USBDriveOpt: removable drives only
};

// Whether the chosen kind option acts on a drive of this kind.
bool Covers(KindOption option, DriveKind kind);

// What the command needs from the main window's protection page.
class ProtectionPage {
 public:
  virtual ~ProtectionPage() = default;

  virtual HWND Owner() const = 0;     // owner of the command's message boxes
  virtual bool IsEnglish() const = 0;  // LangType is LangEnglish

  // DriveList: DriveCol is the row's own text, then DriveTypeCol and StatusCol.
  virtual void ClearDriveList() = 0;
  // Adds a row at the end; returns its index, or -1 when the row could not be added.
  virtual int AddDriveRow(const std::wstring& root, const std::wstring& typeText) = 0;
  virtual void SetDriveStatus(int row, const std::wstring& statusText) = 0;
  virtual int DriveRowCount() const = 0;

  virtual void SetStatusLine(const std::wstring& text) = 0;  // Label1

  virtual bool ProtectChosen() const = 0;       // Opt1 (protect) rather than Opt2 (unprotect)
  virtual KindOption ChosenKind() const = 0;    // AllDriveOpt / HDDDriveOpt / USBDriveOpt
  virtual void SetDriveNo(short driveNo) = 0;   // the window's DriveNo, the drive in hand
  virtual void GoToScanPage() = 0;              // runs frmMain.ScanBtn.Click
};

// Reports the kind of a drive root; tests replace the real one.
using DriveKindProvider = std::function<DriveKind(const std::wstring& root)>;

// SetOnBtn's command.
void ApplyStart(ProtectionPage& page, const DriveKindProvider& driveKind = USBMod::GetDriveKind);

// True when a ready removable or fixed drive holds a file (not a folder) named autorun.inf:
// the user has then been warned once and sent to the scan page.
bool CheckAutorunExist(ProtectionPage& page, const DriveKindProvider& driveKind = USBMod::GetDriveKind);

// Walks the drives 1..26, lists the ready removable and fixed ones and acts on those the
// chosen kind option covers. False, after an error box, when the walk broke off.
bool ApplyProtection(ProtectionPage& page, const DriveKindProvider& driveKind = USBMod::GetDriveKind);

}  // namespace Protection
