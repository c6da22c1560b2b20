/*
 * Read-back checks shared by the protection tests: DACL shape, protection-folder attributes and
 * sorted listings. Each check reads the entry once and branches on RunningUnderWine, holding
 * Windows to the exact result and Wine to what its Unix mode bits can show. ASSERT is used where
 * later checks would read data that is not there, EXPECT where the rest can still run.
 */
#include "ProtectTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Dacl.h"
#include "TestDrives.h"
#include "WinePlatform.h"
#include "protect/ProtectionFolder.h"

namespace protecttest {

void ExpectEmptyDacl(const std::wstring& path) {
  const DaclReading dacl = ReadDacl(path);
  // A failed ASSERT returns only from this helper, so the calling test goes on; the message names
  // the path that gave no descriptor.
  ASSERT_TRUE(dacl.read) << "no security descriptor for " << testing::PrintToString(path);
  ASSERT_TRUE(dacl.present);
  ASSERT_FALSE(dacl.isNull);
  if (testplatform::RunningUnderWine()) {
    ASSERT_EQ(dacl.entries.size(), 1u);
    EXPECT_EQ(dacl.entries[0].type, ACCESS_ALLOWED_ACE_TYPE);
    EXPECT_EQ(dacl.entries[0].sid, kSystemSid);
  } else {
    EXPECT_TRUE(dacl.entries.empty());
  }
}

void ExpectNullDacl(const std::wstring& path) {
  const DaclReading dacl = ReadDacl(path);
  ASSERT_TRUE(dacl.read) << "no security descriptor for " << testing::PrintToString(path);
  if (testplatform::RunningUnderWine()) {
    ASSERT_TRUE(dacl.present);
    bool everyoneWrites = false;
    for (const DaclEntry& entry : dacl.entries) {
      EXPECT_EQ(entry.type, ACCESS_ALLOWED_ACE_TYPE);
      // Everyone (S-1-1-0) must be granted write-data by at least one entry; every entry must
      // still be an allow entry.
      if (entry.sid == L"S-1-1-0" && (entry.mask & FILE_WRITE_DATA)) everyoneWrites = true;
    }
    EXPECT_TRUE(everyoneWrites) << "Everyone cannot write: the folder is still locked";
  } else {
    EXPECT_TRUE(dacl.isNull);
  }
}

void ExpectProtectionFolderAttributes(DWORD attributes) {
  constexpr DWORD kExpected =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  static_assert(kExpected == 23);
  if (testplatform::RunningUnderWine()) {
    // Only the read-only bit may differ.
    EXPECT_EQ(attributes | FILE_ATTRIBUTE_READONLY, kExpected) << "attributes " << attributes;
  } else {
    EXPECT_EQ(attributes, kExpected);
  }
}

std::vector<std::wstring> SortedNames(const std::wstring& folder) {
  std::vector<std::wstring> names = testdrives::ListFolder(folder);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::wstring> SortedMarkerNames() {
  std::vector<std::wstring> names(Protection::MarkerNames().begin(), Protection::MarkerNames().end());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace protecttest
