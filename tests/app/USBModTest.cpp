/*
 * Checks two static helpers of USBMod. GetDriveKind runs once per root string, through a
 * parameterised suite, against the test prefix's drive map. DriveRoot is checked for turning a
 * drive number into its root string. Each KindCase pairs a root with the DriveKind expected. The
 * cases cover fixed drives, removable drives with a medium, drives that report DriveKindNone, and
 * roots that differ from an exact upper-case letter, colon and backslash by case, by a missing or
 * extra character, or by blanks.
 */
#include "app/USBMod.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "TestDrives.h"

namespace {

struct KindCase {
  const wchar_t* root;
  DriveKind expected;
};

class GetDriveKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(GetDriveKindTest, ClassifiesTheRoot) {
  const KindCase& c = GetParam();
  EXPECT_EQ(USBMod::GetDriveKind(c.root), c.expected) << "root [" << testing::PrintToString(std::wstring(c.root)) << "]";
}

// The drive map of the test prefix (scripts/lib/common.sh).
INSTANTIATE_TEST_SUITE_P(
    TestPrefixDrives, GetDriveKindTest,
    ::testing::Values(KindCase{L"C:\\", DriveKindFixed}, KindCase{L"D:\\", DriveKindFixed},
                      KindCase{L"E:\\", DriveKindRemovable}, KindCase{L"G:\\", DriveKindRemovable},
                      KindCase{L"F:\\", DriveKindNone},  // removable without a medium
                      KindCase{L"H:\\", DriveKindNone},  // CD-ROM
                      KindCase{L"N:\\", DriveKindNone},  // network
                      KindCase{L"Q:\\", DriveKindNone},  // no such drive
                      KindCase{L"A:\\", DriveKindNone}, KindCase{L"B:\\", DriveKindNone},
                      KindCase{L"e:\\", DriveKindNone},  // lower case matches nothing
                      KindCase{L"d:\\", DriveKindNone}, KindCase{L"E:", DriveKindNone},
                      KindCase{L"E:\\x", DriveKindNone}, KindCase{L" E:\\", DriveKindNone},
                      KindCase{L"E:\\ ", DriveKindNone}, KindCase{L"", DriveKindNone},
                      KindCase{L"   ", DriveKindNone}, KindCase{L"A", DriveKindNone}),
    [](const ::testing::TestParamInfo<KindCase>& info) {
      // Test names may hold only letters, digits and underscores. The index keeps names unique,
      // and every other character becomes an underscore: L"E:\\" at index 2 gives case2_E__.
      std::string name = "case" + std::to_string(info.index) + "_";
      for (const wchar_t* p = info.param.root; *p; ++p) name += std::isalnum(*p) ? static_cast<char>(*p) : '_';
      return name;
    });

TEST(DriveRootTest, NumbersOneToTwentySixAreTheLettersAToZ) {
  EXPECT_EQ(USBMod::DriveRoot(1), L"A:\\");
  EXPECT_EQ(USBMod::DriveRoot(3), L"C:\\");
  EXPECT_EQ(USBMod::DriveRoot(26), L"Z:\\");
}

}  // namespace
