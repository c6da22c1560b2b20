#include "protect/ApplyCommand.h"

#include <exception>

#include "protect/DriveListTexts.h"
#include "protect/EntrySearch.h"
#include "protect/ProtectionFolder.h"
#include "win/MessageBox.h"

namespace Protection {
namespace {

std::wstring Say(const ProtectionPage& page, const Bilingual& text) {
  return page.IsEnglish() ? text.english : text.korean;
}

constexpr wchar_t kTitle[] = L"Corvane\u2122";

constexpr Bilingual kProcessing{L"작업 진행중입니다...", L"Processing..."};
constexpr Bilingual kAutorunFound{L"Autorun 바이러스가 존재합니다.\r\n드라이브 검사 메뉴로 이동합니다.",
                                  L"Autorun-Virus is exist.\r\nNavigate to the 'Drive Scan' menu."};
constexpr Bilingual kError{L"오류가 발생하였습니다.", L"Error occurred."};
constexpr Bilingual kApplied{L"적용되었습니다.", L"Has been applied."};
constexpr Bilingual kNoDrive{L"적용할 드라이브가 없습니다.", L"Drive does not exist."};

// A row that cannot be added breaks the walk like any other error.
struct RowNotAdded : std::exception {
  const char* what() const noexcept override { return "drive row not added"; }
};

}  // namespace

bool Covers(KindOption option, DriveKind kind) {
  switch (option) {
    case KindOption::AllDrive: return kind == DriveKindRemovable || kind == DriveKindFixed;
    case KindOption::HDDDrive: return kind == DriveKindFixed;
    case KindOption::USBDrive: return kind == DriveKindRemovable;
  }
  return false;
}

bool CheckAutorunExist(ProtectionPage& page, const DriveKindProvider& driveKind) {
  bool found = false;
  try {
    for (int n = 1; n <= 26; ++n) {  // a counter of its own: DriveNo is not touched
      const std::wstring root = USBMod::DriveRoot(n);
      if (driveKind(root) == DriveKindNone) continue;
      // Files only, whatever their attributes: the protection folder passes.
      if (SearchEntry(root + L"autorun.inf", false) != SearchResult::Found) continue;
      found = true;
      win::ShowMessageBox(page.Owner(), Say(page, kAutorunFound), kTitle, MB_OK | MB_ICONEXCLAMATION);
      page.GoToScanPage();
      break;  // one warning, however many drives hold such a file
    }
  } catch (const std::exception&) {
    // The drives after the failing one stay unexamined; what was found so far stands.
  }
  return found;
}

bool ApplyProtection(ProtectionPage& page, const DriveKindProvider& driveKind) {
  try {
    for (short driveNo = 1; driveNo <= 26; ++driveNo) {
      page.SetDriveNo(driveNo);
      const std::wstring root = USBMod::DriveRoot(driveNo);
      const DriveKind kind = driveKind(root);
      if (kind == DriveKindNone) continue;

      const int row = page.AddDriveRow(root, Say(page, DriveTypeText(kind)));
      if (row < 0) throw RowNotAdded();
      if (Covers(page.ChosenKind(), kind)) {
        SetDriveProtection(driveNo, page.ProtectChosen());
        // Written for every drive acted on, whether each step took effect or not.
        page.SetDriveStatus(row, Say(page, kApplyDoneText));
      }
    }
    return true;
  } catch (const std::exception&) {
    // The rows written so far stay; the remaining drives are neither listed nor touched.
    win::ShowMessageBox(page.Owner(), Say(page, kError), kTitle, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
}

void ApplyStart(ProtectionPage& page, const DriveKindProvider& driveKind) {
  page.ClearDriveList();
  page.SetStatusLine(Say(page, kProcessing));
  if (CheckAutorunExist(page, driveKind)) return;

  const bool completed = ApplyProtection(page, driveKind);
  // Success follows the rows listed, not the drives acted on.
  const Bilingual* outcome = &kError;
  UINT style = MB_OK | MB_ICONEXCLAMATION;
  if (completed && page.DriveRowCount() > 0) {
    outcome = &kApplied;
    style = MB_OK | MB_ICONINFORMATION;
  } else if (completed) {
    outcome = &kNoDrive;
  }
  const std::wstring text = Say(page, *outcome);
  page.SetStatusLine(text);
  win::ShowMessageBox(page.Owner(), text, kTitle, style);
}

}  // namespace Protection
