/*
 * Checks FolderGuard on the fixed test drive, once on a folder and once on a file: locking leaves
 * an empty DACL and unlocking a NULL one, and a missing path is passed over.
 */
#include "protect/FolderGuard.h"

#include <gtest/gtest.h>

#include "ProtectTestSupport.h"
#include "TestDrives.h"

namespace {

class FolderGuardTest : public ::testing::TestWithParam<bool> {  // a folder, or a file
 protected:
  void SetUp() override { testdrives::EmptyDrive(testdrives::kFixed); }
  void TearDown() override { testdrives::EmptyDrive(testdrives::kFixed); }
};

TEST_P(FolderGuardTest, LockGivesAnEmptyDaclAndUnlockANullOne) {
  const std::wstring path = L"D:\\guarded";
  if (GetParam()) {
    testdrives::MakeFolder(path);
  } else {
    testdrives::MakeFile(path, "x");
  }

  FolderGuard::LockFolder(path);
  protecttest::ExpectEmptyDacl(path);

  FolderGuard::UnlockFolder(path);
  protecttest::ExpectNullDacl(path);
}

INSTANTIATE_TEST_SUITE_P(Entries, FolderGuardTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Folder" : "File"; });

TEST(FolderGuardMissingTest, AMissingEntryIsPassedOverSilently) {
  testdrives::EmptyDrive(testdrives::kFixed);
  // Neither call may create the entry, so the only check is that the path still does not exist
  // afterwards.
  FolderGuard::LockFolder(L"D:\\missing");
  FolderGuard::UnlockFolder(L"D:\\missing");
  EXPECT_FALSE(testdrives::Exists(L"D:\\missing"));
}

}  // namespace
