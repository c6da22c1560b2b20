/*
 * Exercises the protection folder on the removable test drive: planting an autorun.inf folder with
 * three empty markers and locking it, planting again, removing it, and the cases removal must get
 * through. Every test starts and ends with the drive emptied. Since the marker names begin with
 * lpt7., checks that reach a marker use the device or verbatim path. Since a planted folder is
 * locked with an empty DACL, tests unlock it with FolderGuard before listing or adding files and
 * lock it again before acting.
 */
#include "protect/ProtectionFolder.h"

#include <gtest/gtest.h>

#include "MakerSettings.h"
#include "ProtectTestSupport.h"
#include "TestDrives.h"
#include "protect/FolderGuard.h"
#include "protect/Protection.h"
#include "win/Handle.h"

namespace {

using protecttest::ExpectEmptyDacl;
using protecttest::ExpectNullDacl;
using protecttest::SortedNames;

constexpr DWORD kReadOnlyHiddenSystem = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// -1 when the file is missing.
long long FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // The verbatim form keeps names such as lpt7.… or x. from being read as a device or trimmed; the
  // high and low halves then join into one 64-bit size, so 1 and 5 give 4294967301.
  if (!GetFileAttributesExW(testdrives::Verbatim(path).c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

class ProtectionFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { testdrives::EmptyDrive(kDrive); }
  void TearDown() override { testdrives::EmptyDrive(kDrive); }

  static constexpr wchar_t kDrive = testdrives::kRemovable;
  // 'A' - 64 is 1, so each letter maps to its place in the alphabet.
  const int driveNo = kDrive - 64;
  const std::wstring root = testdrives::Root(kDrive);
  const std::wstring folder = root + L"autorun.inf";
  // i runs from 0 to 2, one for each marker name.
  std::wstring Marker(int i) const { return folder + L"\\" + Protection::MarkerNames()[i]; }
};

TEST_F(ProtectionFolderTest, MarkerNamesBeginWithTheDeviceNameLpt7) {
  const auto& names = Protection::MarkerNames();
  EXPECT_EQ(names[0], L"lpt7.[Do not remove this file].Corvane");
  EXPECT_EQ(names[1], L"lpt7.[" + std::wstring(maker::kWebHost) + L"].Corvane");
  EXPECT_EQ(names[2], L"lpt7.[Protected by Corvane].Corvane");
  EXPECT_EQ(Protection::PlainFolderPath(L"E:\\"), L"E:\\autorun.inf");
}

TEST_F(ProtectionFolderTest, PlantsALockedFolderWithThreeEmptyMarkers) {
  Protection::ProtectDrive(driveNo);

  protecttest::ExpectProtectionFolderAttributes(testdrives::Attributes(folder));
  ExpectEmptyDacl(folder);
  EXPECT_TRUE(Protection::IsProtected(root));

  FolderGuard::UnlockFolder(folder);  // on Windows the empty DACL refuses even a listing
  EXPECT_EQ(SortedNames(folder), protecttest::SortedMarkerNames());
  // Each marker exists with zero bytes; a missing one would give -1.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FileSize(Marker(i)), 0) << i;
  // Planting adds nothing else at the root.
  EXPECT_EQ(SortedNames(root), std::vector<std::wstring>{L"autorun.inf"});
}

TEST_F(ProtectionFolderTest, PlantingAgainOnlyLocksAgain) {
  Protection::ProtectDrive(driveNo);
  FolderGuard::UnlockFolder(folder);
  // Only the device form can delete a marker, because a plain path whose last part begins with
  // lpt7. names the printer port.
  ASSERT_TRUE(DeleteFileW((L"\\\\.\\" + Marker(0)).c_str()));
  testdrives::MakeFile(Marker(2), "kept");

  // Planting again must neither bring back the deleted marker nor truncate the one that now holds
  // data; it only locks again.
  Protection::ProtectDrive(driveNo);

  ExpectEmptyDacl(folder);
  FolderGuard::UnlockFolder(folder);
  EXPECT_EQ(FileSize(Marker(0)), -1) << "a deleted marker came back";
  EXPECT_EQ(FileSize(Marker(1)), 0);
  EXPECT_EQ(testdrives::ReadBytes(Marker(2)), "kept") << "a marker was emptied";
  // Two names remain: marker 1, untouched, and marker 2 with its new bytes.
  EXPECT_EQ(SortedNames(folder).size(), 2u);
}

TEST_F(ProtectionFolderTest, RemovalLeavesNothingNamedAutorunInf) {
  // Removal on an empty drive must create nothing.
  Protection::UnProtectDrive(driveNo);  // nothing there: nothing happens
  EXPECT_TRUE(testdrives::ListFolder(root).empty());

  Protection::ProtectDrive(driveNo);
  Protection::UnProtectDrive(driveNo);

  EXPECT_FALSE(testdrives::Exists(folder));
  EXPECT_TRUE(testdrives::ListFolder(root).empty());
  EXPECT_FALSE(Protection::IsProtected(root));
}

TEST_F(ProtectionFolderTest, RemovalKeepsAFolderThatHoldsASubfolder) {
  Protection::ProtectDrive(driveNo);
  FolderGuard::UnlockFolder(folder);
  testdrives::MakeFolder(folder + L"\\sub");
  testdrives::MakeFile(folder + L"\\sub\\inner.txt", "x");
  testdrives::MakeFile(folder + L"\\guarded.txt", "g", kReadOnlyHiddenSystem);
  FolderGuard::LockFolder(folder);

  Protection::UnProtectDrive(driveNo);

  const DWORD attributes = testdrives::Attributes(folder);
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  // Every attribute but directory is cleared from a folder that stays.
  EXPECT_EQ(attributes & ~FILE_ATTRIBUTE_DIRECTORY, 0u) << "attributes " << attributes;
  EXPECT_EQ(SortedNames(folder), std::vector<std::wstring>{L"sub"}) << "every file goes, hidden or not";
  EXPECT_EQ(testdrives::ReadBytes(folder + L"\\sub\\inner.txt"), "x");
  ExpectNullDacl(folder);
  // A folder named autorun.inf still reads as protection, even with its markers gone.
  EXPECT_TRUE(Protection::IsProtected(root));
}

TEST_F(ProtectionFolderTest, RemovalGoesPastAFileThatCannotBeDeleted) {
  Protection::ProtectDrive(driveNo);
  FolderGuard::UnlockFolder(folder);
  // Four hidden files, one of them with the lpt7. prefix, so removal must handle a device-like
  // name as well as plain ones.
  for (const wchar_t* name : {L"\\a.txt", L"\\b.txt", L"\\c.txt", L"\\lpt7.d"})
    testdrives::MakeFile(folder + name, "data", FILE_ATTRIBUTE_HIDDEN);
  {
    // Held open without delete sharing: this one file cannot be deleted.
    win::FileHandle inUse(CreateFileW(testdrives::Verbatim(folder + L"\\b.txt").c_str(), GENERIC_READ,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(inUse);

    // Removal runs while b.txt is held open: the other three files go, and b.txt, with the folder
    // around it, stays.
    Protection::UnProtectDrive(driveNo);
    EXPECT_EQ(SortedNames(folder), std::vector<std::wstring>{L"b.txt"});
    EXPECT_EQ(testdrives::Attributes(folder + L"\\b.txt") & FILE_ATTRIBUTE_HIDDEN,
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN))
        << "a file that stays keeps its attributes";
  }
  // The handle closed at the end of the block, so this second removal can delete b.txt and then
  // the folder.
  Protection::UnProtectDrive(driveNo);  // a later removal finishes the job
  EXPECT_FALSE(testdrives::Exists(folder));
}

// A plain or device path drops a final dot or blank, so "x." and "y " would stay behind.
TEST_F(ProtectionFolderTest, RemovalDeletesNamesEndingInADotOrABlank) {
  Protection::ProtectDrive(driveNo);
  FolderGuard::UnlockFolder(folder);
  // Read-only, hidden and system on x. show that removal clears the attributes before deleting a
  // name that plain paths would trim.
  testdrives::MakeFile(folder + L"\\x.", "x", kReadOnlyHiddenSystem);
  testdrives::MakeFile(folder + L"\\y ", "y", FILE_ATTRIBUTE_HIDDEN);
  testdrives::MakeFile(folder + L"\\lpt7.z. .", "z");
  FolderGuard::LockFolder(folder);

  Protection::UnProtectDrive(driveNo);

  EXPECT_FALSE(testdrives::Exists(folder));
  EXPECT_FALSE(Protection::IsProtected(root));
}

TEST_F(ProtectionFolderTest, AFileNamedAutorunInfIsOnlyLockedAndUnlocked) {
  // A file, not a folder, already holds the name; its bytes are compared at the end to show it was
  // never rewritten.
  testdrives::MakeFile(folder, "[autorun]\r\nopen=x.exe\r\n", FILE_ATTRIBUTE_HIDDEN);

  Protection::ProtectDrive(driveNo);
  // Masking both bits and expecting only hidden shows the entry is still a file and still hidden.
  EXPECT_EQ(testdrives::Attributes(folder) & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN), FILE_ATTRIBUTE_HIDDEN)
      << "still a hidden file";
  ExpectEmptyDacl(folder);

  Protection::UnProtectDrive(driveNo);
  const DWORD attributes = testdrives::Attributes(folder);
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << "the file must remain";
  // Removal clears read-only, hidden and system from the file and does not turn it into a folder.
  EXPECT_EQ(attributes & (kReadOnlyHiddenSystem | FILE_ATTRIBUTE_DIRECTORY), 0u);
  ExpectNullDacl(folder);
  EXPECT_EQ(testdrives::ReadBytes(folder), "[autorun]\r\nopen=x.exe\r\n");
  EXPECT_EQ(SortedNames(root), std::vector<std::wstring>{L"autorun.inf"});
}

// A plain path whose last part begins with "lpt7." names the printer port LPT7; only the
// device path reaches the marker file.
TEST_F(ProtectionFolderTest, OnlyTheDevicePathReachesAMarker) {
  Protection::ProtectDrive(driveNo);
  FolderGuard::UnlockFolder(folder);

  for (const std::wstring& name : Protection::MarkerNames()) {
    SCOPED_TRACE(testing::PrintToString(name));
    const std::wstring plain = folder + L"\\" + name;
    const std::wstring device = L"\\\\.\\" + plain;
    {
      win::FileHandle viaPlain(CreateFileW(plain.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
      // The plain path may fail to open or may open the printer device; either passes as long as
      // it is not a disk file.
      EXPECT_TRUE(!viaPlain || GetFileType(viaPlain.get()) != FILE_TYPE_DISK) << "the plain path opened a file";
      win::FileHandle viaDevice(CreateFileW(device.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
      ASSERT_TRUE(viaDevice) << "error " << GetLastError();
      EXPECT_EQ(GetFileType(viaDevice.get()), static_cast<DWORD>(FILE_TYPE_DISK));
    }
    // Deleting by the plain path must fail and leave the empty marker; only the device path
    // deletes it, after which FileSize gives -1.
    EXPECT_FALSE(DeleteFileW(plain.c_str()));
    EXPECT_EQ(FileSize(plain), 0) << "deleting the plain path removed the marker";
    EXPECT_TRUE(DeleteFileW(device.c_str()));
    EXPECT_EQ(FileSize(plain), -1);
  }
}

}  // namespace
