/*
 * Tests CheckMod's MD5 digests of files on test drive D: against values computed with md5sum over
 * a fixed byte pattern. Lengths straddle the 1024-byte block size and the 10 MiB bound above which
 * no digest is given. Other tests vary the block size and feed missing paths, folders and a file
 * past 4 GiB. The last ones read a file another handle holds for writing and check the error
 * HashFile reports.
 */
#include "scan/CheckMod.h"

#include <gtest/gtest.h>

#include <string>

#include "TestDrives.h"
#include "win/Handle.h"

namespace {

// Bytes i = (i * 7 + 3) & 0xFF; the digests were computed with md5sum.
std::string Pattern(size_t length) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  return bytes;
}

struct DigestCase {
  size_t length;
  const wchar_t* digest;  // empty: no digest
};

// 1023, 1024, 1025 and 2048 put the end just before, at and after a block edge; 10485760 is 10 ×
// 1024 × 1024.
const DigestCase kCases[] = {
    {0, L""},  // an empty file has no digest
    {1, L"8666683506AACD900BBD5A74AC4EDF68"},
    {1023, L"6F8C42978A120E01A68357829A2D0D77"},
    {1024, L"A66351D9C8F941B70A02EAF9C41E69C3"},
    {1025, L"EE57403EB3428E1A0BE41FAD4A70B174"},
    {2048, L"23398BB02C75378FB86BF1B62D860DEE"},
    {10485760, L"058F57048E187F7F841A6F9AF7997071"},  // the bound itself; keeps the leading 0
    {10485761, L""},                                  // one byte over the bound
};

class CheckModTest : public ::testing::Test {
 protected:
  void SetUp() override { testdrives::EmptyDrive(L'D'); }
  void TearDown() override { testdrives::EmptyDrive(L'D'); }
};

TEST_F(CheckModTest, DigestsEqualMd5sumUpToTheBound) {
  for (const DigestCase& c : kCases) {
    SCOPED_TRACE("length " + std::to_string(c.length));
    testdrives::MakeFile(L"D:\\f.bin", Pattern(c.length));
    EXPECT_EQ(CheckMod::GetFileMD5HashCode(L"D:\\f.bin", 1024), c.digest);
  }
}

TEST_F(CheckModTest, BlockSizeChangesNothing) {
  testdrives::MakeFile(L"D:\\f.bin", Pattern(2048));
  // Any block size from 1 byte up to 1 MiB gives the same digest, but 0 gives none.
  for (int blockSize : {1, 7, 1000, 1024, 2048, 4096, 1 << 20}) {
    EXPECT_EQ(CheckMod::GetFileMD5HashCode(L"D:\\f.bin", blockSize), L"23398BB02C75378FB86BF1B62D860DEE")
        << "block size " << blockSize;
  }
  EXPECT_EQ(CheckMod::GetFileMD5HashCode(L"D:\\f.bin", 0), L"");
}

TEST_F(CheckModTest, NoDigestForMissingFoldersAndHugeFiles) {
  EXPECT_EQ(CheckMod::GetFileMD5HashCode(L"D:\\missing.bin", 1024), L"");
  testdrives::MakeFolder(L"D:\\folder");
  EXPECT_EQ(CheckMod::GetFileMD5HashCode(L"D:\\folder", 1024), L"");
  {  // beyond 4 GiB, sparse: the length alone decides, nothing is read
    win::FileHandle file(CreateFileW(L"D:\\huge.bin", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(file);
    LARGE_INTEGER at;
    // 5 GiB + 1 needs more than 32 bits, so the length must be taken as a 64-bit value to be
    // judged over the bound.
    at.QuadPart = (5LL << 30) + 1;
    ASSERT_TRUE(SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(file.get()));
  }
  EXPECT_EQ(CheckMod::GetFileMD5HashCode(L"D:\\huge.bin", 1024), L"");
}

TEST_F(CheckModTest, FileHeldOpenForWritingIsStillRead) {
  testdrives::MakeFile(L"D:\\f.bin", Pattern(1));
  // The writer lets others only read and delete, so the hash can open the file only if it asks for
  // read access and itself shares writing.
  win::FileHandle writer(CreateFileW(L"D:\\f.bin", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(writer);
  EXPECT_EQ(CheckMod::GetFileMD5HashCode(L"D:\\f.bin", 1024), L"8666683506AACD900BBD5A74AC4EDF68");
}

TEST_F(CheckModTest, HashFileReportsAFileThatCannotBeOpened) {
  std::vector<unsigned char> digest;
  CheckMod::HashError error;
  EXPECT_EQ(CheckMod::HashFile(L"D:\\missing.bin", 1024, digest, error), 0);
  // A failed open reports the Win32 error, the source name HashFile and a message, and returns 0
  // digest bytes.
  EXPECT_EQ(error.number, static_cast<long>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(error.source, L"HashFile");
  EXPECT_FALSE(error.description.empty());

  testdrives::MakeFolder(L"D:\\folder");  // a folder has no digest, not the digest of nothing
  EXPECT_EQ(CheckMod::HashFile(L"D:\\folder", 1024, digest, error), 0);
  EXPECT_NE(error.number, 0);
  EXPECT_EQ(error.source, L"HashFile");

  testdrives::MakeFile(L"D:\\f.bin", Pattern(1025));
  EXPECT_EQ(CheckMod::HashFile(L"D:\\f.bin", 1024, digest, error), 16);
  // The error number is reset on success after the earlier failures; 16 bytes come back, whose
  // first and last, 0xEE and 0x74, match the 1025-byte digest in kCases.
  EXPECT_EQ(error.number, 0);
  EXPECT_EQ(digest.front(), 0xEE);
  EXPECT_EQ(digest.back(), 0x74);
}

}  // namespace
