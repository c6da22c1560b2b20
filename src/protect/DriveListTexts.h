#pragma once
// The cell texts of the protection page's drive list (DriveList). The page's own fill and the
// apply command both write the type column, so both take it from here.
#include "app/Bilingual.h"
#include "app/USBMod.h"

namespace Protection {

// DriveTypeCol of a listed drive.
inline constexpr Bilingual kRemovableDiskText{L"이동식 디스크", L"Removable Disk"};
inline constexpr Bilingual kHddDiskText{L"하드 디스크", L"HDD Disk"};
// StatusCol: the state shown when the page lists the drives, and the mark of the apply command
// for a drive it acted on (protecting and removing alike).
inline constexpr Bilingual kProtectedText{L"보호 됨", L"Protected"};
inline constexpr Bilingual kUnProtectedText{L"보호 안됨", L"UnProtected"};
inline constexpr Bilingual kApplyDoneText{L"적용 완료", L"Apply"};

// The type text of a removable or fixed drive; only those are listed.
constexpr const Bilingual& DriveTypeText(DriveKind kind) {
  return kind == DriveKindRemovable ? kRemovableDiskText : kHddDiskText;
}

}  // namespace Protection
