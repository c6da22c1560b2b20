/*
 * Table-driven test of Protection::IsProtected on the removable test drive: each case lays out the
 * drive, which is emptied before and after, then asks about a drive root and compares the answer.
 * Per the table, any folder named autorun.inf counts as protection, and a file counts only when it
 * has read-only, hidden or system set. A normal or archive-only file, an empty drive, a drive
 * without media and a missing drive do not.
 */
#include "protect/Protection.h"

#include <gtest/gtest.h>

#include <functional>

#include "TestDrives.h"
#include "protect/ProtectionFolder.h"

namespace {

struct StateCase {
  const char* name;
  wchar_t letter;
  std::function<void()> arrange;  // lays out E:\ (emptied before)
  bool expected;
};

// gtest prints a failing parameter through PrintTo, so only the case name is shown and not the
// lambda inside it.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

const std::wstring kEntry = L"E:\\autorun.inf";

void File(DWORD attributes) { testdrives::MakeFile(kEntry, "[autorun]", attributes); }

class IsProtectedTest : public ::testing::TestWithParam<StateCase> {
 protected:
  void SetUp() override { testdrives::EmptyDrive(testdrives::kRemovable); }
  void TearDown() override { testdrives::EmptyDrive(testdrives::kRemovable); }
};

TEST_P(IsProtectedTest, ReadsTheEntryNamedAutorunInf) {
  const StateCase& c = GetParam();
  c.arrange();
  EXPECT_EQ(Protection::IsProtected(testdrives::Root(c.letter)), c.expected);
}

constexpr DWORD R = FILE_ATTRIBUTE_READONLY, H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM;

// kRemovable - 64 turns the drive letter into a drive number: 'A' gives 1, so E gives 5.
INSTANTIATE_TEST_SUITE_P(
    EntryKinds, IsProtectedTest,
    ::testing::Values(
        StateCase{"Nothing", L'E', [] {}, false},
        StateCase{"ProtectionFolder", L'E', [] { Protection::ProtectDrive(testdrives::kRemovable - 64); }, true},
        StateCase{"OtherFolder", L'E', [] { testdrives::MakeFolder(kEntry); }, true},
        StateCase{"FileNormal", L'E', [] { File(FILE_ATTRIBUTE_NORMAL); }, false},
        StateCase{"FileArchive", L'E', [] { File(FILE_ATTRIBUTE_ARCHIVE); }, false},
        StateCase{"FileReadOnly", L'E', [] { File(R); }, true},
        StateCase{"FileHidden", L'E', [] { File(H); }, true},
        StateCase{"FileSystem", L'E', [] { File(S); }, true},
        StateCase{"FileReadOnlyHidden", L'E', [] { File(R | H); }, true},
        StateCase{"FileReadOnlySystem", L'E', [] { File(R | S); }, true},
        StateCase{"FileHiddenSystem", L'E', [] { File(H | S); }, true},
        StateCase{"FileReadOnlyHiddenSystem", L'E', [] { File(R | H | S | FILE_ATTRIBUTE_ARCHIVE); }, true},
        StateCase{"DriveNotReady", testdrives::kNoMedium, [] {}, false},
        StateCase{"NoSuchDrive", L'Q', [] {}, false}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

}  // namespace
