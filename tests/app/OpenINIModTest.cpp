/*
 * Tests OpenINIMod's reading and writing of the Language/Type setting in Option.ini, on an emptied
 * test drive. ReadLanguageFrom records the folder that AppDir then returns and that WriteLanguage
 * writes into, so each write test reads first. The cases cover a missing file, section and key
 * spelling, file attributes, a folder in place of the file, value length, keeping other sections,
 * a read-only file, a drive root, and the program's own folder.
 */
#include "app/OpenINIMod.h"

#include <gtest/gtest.h>

#include <string>

#include "TestDrives.h"
#include "win/Handle.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;
using testdrives::ReadBytes;

class OpenINIModTest : public ::testing::Test {
 protected:
  // Each test starts from an empty fixed drive, so no file carries over between tests.
  void SetUp() override { testdrives::EmptyDrive(testdrives::kFixed); }
  const std::wstring folder_ = L"D:\\Program";
  const std::wstring ini_ = L"D:\\Program\\Option.ini";
};

TEST_F(OpenINIModTest, MissingFileGivesEmptyTextAndCreatesNothing) {
  MakeFolder(folder_);
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(folder_), L"");
  EXPECT_EQ(OpenINIMod::AppDir(), L"D:\\Program\\");
  // Reading must not create the file.
  EXPECT_FALSE(testdrives::Exists(ini_));
}

TEST_F(OpenINIModTest, ReadsTheStoredValueAsWritten) {
  struct Case {
    std::string file;
    std::wstring expected;
  };
  // Section and key match whatever their letter case, and blanks around the value are dropped; the
  // value keeps its own case. A wrong section or key gives an empty string.
  const Case cases[] = {
      {"[Language]\r\nType=English\r\n", L"English"},
      {"[Language]\r\nType=Korean\r\n", L"Korean"},
      {"[language]\r\ntype = English \r\n", L"English"},  // section/key case and blanks: the platform's read
      {"[Language]\r\nType=english\r\n", L"english"},
      {"[Other]\r\nType=English\r\n", L""},
      {"[Language]\r\nKind=English\r\n", L""},
  };
  MakeFolder(folder_);
  for (const Case& c : cases) {
    // Each case overwrites the same file before reading it.
    MakeFile(ini_, c.file);
    EXPECT_EQ(OpenINIMod::ReadLanguageFrom(folder_), c.expected) << c.file;
  }
}

TEST_F(OpenINIModTest, HiddenSystemReadOnlyFileIsRead) {
  MakeFolder(folder_);
  MakeFile(ini_, "[Language]\r\nType=English\r\n",
           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(folder_), L"English");
}

TEST_F(OpenINIModTest, FolderNamedOptionIniIsNotASetting) {
  MakeFolder(folder_);
  MakeFolder(ini_);
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(folder_), L"");
}

TEST_F(OpenINIModTest, ValueLongerThan255IsCut) {
  MakeFolder(folder_);
  MakeFile(ini_, "[Language]\r\nType=" + std::string(300, 'x') + "\r\n");
  // The read keeps at most 255 characters of a 300-character value.
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(folder_), std::wstring(255, L'x'));
}

TEST_F(OpenINIModTest, WriteCreatesTheFileAndKeepsOtherSections) {
  MakeFolder(folder_);
  // This read sets the folder that WriteLanguage then writes into.
  OpenINIMod::ReadLanguageFrom(folder_);
  OpenINIMod::WriteLanguage(L"English");
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(folder_), L"English");
  EXPECT_NE(ReadBytes(ini_).find("[Language]"), std::string::npos);

  MakeFile(ini_, "[Window]\r\nLeft=10\r\n[Language]\r\nType=English\r\nOther=1\r\n");
  OpenINIMod::WriteLanguage(L"Korean");
  const std::string text = ReadBytes(ini_);
  EXPECT_NE(text.find("Left=10"), std::string::npos);
  EXPECT_NE(text.find("Other=1"), std::string::npos);
  EXPECT_NE(text.find("Type=Korean"), std::string::npos);
  // The old value is replaced, not added, so "English" appears nowhere in the file.
  EXPECT_EQ(text.find("English"), std::string::npos);
}

TEST_F(OpenINIModTest, ReadOnlyFileIsLeftUnchangedSilently) {
  MakeFolder(folder_);
  MakeFile(ini_, "[Language]\r\nType=Korean\r\n", FILE_ATTRIBUTE_READONLY);
  {
    // Wine running as root writes read-only files; Windows refuses them.
    win::FileHandle probe(CreateFileW(ini_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    // When the write handle opens, the read-only attribute does not hold here, so the test cannot
    // check anything.
    if (probe) GTEST_SKIP() << "this platform lets the test write read-only files";
  }
  OpenINIMod::ReadLanguageFrom(folder_);
  OpenINIMod::WriteLanguage(L"English");
  // The write fails without an error, and the stored value stays.
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(folder_), L"Korean");
}

TEST_F(OpenINIModTest, ProgramInADriveRootHasOneBackslash) {
  MakeFile(L"D:\\Option.ini", "[Language]\r\nType=English\r\n");
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(L"D:\\"), L"English");
  // A root folder already ends in a backslash, so AppDir must not add a second one.
  EXPECT_EQ(OpenINIMod::AppDir(), L"D:\\");
  OpenINIMod::WriteLanguage(L"Korean");
  EXPECT_EQ(OpenINIMod::ReadLanguageFrom(L"D:\\"), L"Korean");
}

TEST_F(OpenINIModTest, ReadLanguageUsesTheProgramsOwnFolder) {
  OpenINIMod::ReadLanguage();
  ASSERT_FALSE(OpenINIMod::AppDir().empty());
  EXPECT_EQ(OpenINIMod::AppDir().back(), L'\\');
  // The folder found by ReadLanguage ends in exactly one backslash.
  EXPECT_NE(OpenINIMod::AppDir().substr(OpenINIMod::AppDir().size() - 2), L"\\\\");
}

}  // namespace
