#include "win/Entry.h"

#include <gtest/gtest.h>

#include "Links.h"
#include "TestDrives.h"
#include "WinePlatform.h"
#include "win/EntryPath.h"
#include "win/Text.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;
using testdrives::StateOf;

constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testdrives::EmptyDrive(testdrives::kRemovable);
    testdrives::EmptyDrive(testdrives::kFixed);
  }
  void TearDown() override { SetUp(); }

  // Clears the attributes and deletes path through one entry handle, as the cure does.
  static bool ClearAndDelete(const std::wstring& path) {
    win::Entry entry = win::Entry::Open(win::Verbatim(path), DELETE | FILE_WRITE_ATTRIBUTES);
    return entry && entry.SetAttributes(0) && entry.Delete();
  }
};

TEST_F(EntryTest, ChangesAPlainFileThroughItsHandle) {
  MakeFile(L"E:\\f", "abc", kHiddenSystem | FILE_ATTRIBUTE_READONLY);
  {
    win::Entry entry = win::Entry::Open(L"\\\\?\\E:\\f", DELETE | FILE_WRITE_ATTRIBUTES);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry.IsFolder());
    EXPECT_FALSE(entry.IsLink());
    EXPECT_EQ(entry.Attributes() & kHiddenSystem, kHiddenSystem);
    ASSERT_TRUE(entry.SetAttributes(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(testdrives::Attributes(L"E:\\f") & (kHiddenSystem | FILE_ATTRIBUTE_READONLY), 0u);
    ASSERT_TRUE(entry.Delete());
    EXPECT_FALSE(entry) << "closed once deleted";
  }
  EXPECT_FALSE(testdrives::Exists(L"E:\\f"));
  EXPECT_FALSE(win::Entry::Open(L"\\\\?\\E:\\f", 0));
}

TEST_F(EntryTest, ANameEndingInADotIsItselfAndNotItsNeighbour) {
  MakeFolder(L"E:\\x.", kHiddenSystem);
  MakeFolder(L"E:\\x", kHiddenSystem);
  win::Entry entry = win::Entry::Open(L"\\\\?\\E:\\x.", FILE_WRITE_ATTRIBUTES);
  ASSERT_TRUE(entry);
  ASSERT_TRUE(entry.SetAttributes(0));
  EXPECT_EQ(testdrives::Attributes(L"E:\\x.") & kHiddenSystem, 0u);
  EXPECT_EQ(testdrives::Attributes(L"E:\\x") & kHiddenSystem, kHiddenSystem);
}

// A link is changed as itself, or, where the system only opens what it leads to, not at all.
TEST_F(EntryTest, ALinkIsNeverChangedThroughToWhatItLeadsTo) {
  struct LinkCase {
    const wchar_t* link;
    const wchar_t* target;
    bool folder;
  };
  const LinkCase cases[] = {
      {L"E:\\x.exe", L"D:\\target.exe", false},  // a file on another drive
      {L"E:\\dir", L"D:\\Docs", true},           // a folder on another drive
      {L"E:\\y.", L"E:\\y", false},              // its own neighbour, as Wine names it back
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(win::Narrow(c.link, CP_UTF8));
    if (c.folder) {
      MakeFolder(c.target, kHiddenSystem);
      MakeFile(std::wstring(c.target) + L"\\kept", "k");
    } else {
      MakeFile(c.target, "target", kHiddenSystem);
    }
    if (!links::Make(c.link, c.target)) GTEST_SKIP() << "links cannot be made here";
    const auto before = testdrives::TreeState(c.folder ? c.target : L"D:\\");
    const auto beforeNeighbour = StateOf(c.target);

    const bool changed = ClearAndDelete(c.link);

    EXPECT_EQ(testdrives::TreeState(c.folder ? c.target : L"D:\\"), before);
    EXPECT_EQ(StateOf(c.target), beforeNeighbour);
    if (testplatform::RunningUnderWine()) {
      EXPECT_FALSE(changed);
      EXPECT_TRUE(links::IsFollowedLink(c.link)) << "the link stays";
    } else if (!c.folder) {
      EXPECT_TRUE(changed);
      EXPECT_FALSE(testdrives::Exists(c.link)) << "the link itself is gone";
    }
    links::Remove(c.link);
  }
}

// The system may name an entry's volume otherwise than its path does: Windows names a file behind
// a subst or mapped drive letter by the folder or share it stands for, and a volume without a
// drive letter of its own by its device; Wine names a share by its Unix folder. The entry is
// itself all the same, and a link is still refused.
TEST_F(EntryTest, AnEntryIsItselfWhateverNameTheSystemGivesItsVolume) {
  const std::wstring share = testdrives::kShare;
  testdrives::EmptyFolder(share);
  MakeFile(share + L"x.exe", "x", kHiddenSystem);
  {
    win::Entry entry = win::Entry::Open(share + L"x.exe", FILE_WRITE_ATTRIBUTES);
    ASSERT_TRUE(entry) << "error " << entry.Failure();
    ASSERT_TRUE(entry.SetAttributes(0));
    EXPECT_EQ(testdrives::Attributes(share + L"x.exe") & kHiddenSystem, 0u);
    ASSERT_TRUE(entry.Delete());
  }
  EXPECT_FALSE(testdrives::Exists(share + L"x.exe"));

  MakeFile(share + L"target.exe", "target", kHiddenSystem);
  if (links::Make(share + L"link.exe", share + L"target.exe")) {
    const auto before = StateOf(share + L"target.exe");
    const bool changed = ClearAndDelete(share + L"link.exe");
    EXPECT_EQ(StateOf(share + L"target.exe"), before);
    if (testplatform::RunningUnderWine()) EXPECT_FALSE(changed);
    links::Remove(share + L"link.exe");
  }
  testdrives::EmptyFolder(share);
}

}  // namespace
