// A hidden link on a removable drive is listed like any hidden entry, but making it plain,
// during the walk or through the un-hide command, changes the link alone: what it leads to,
// on the drive or off it, keeps its attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Links.h"
#include "TestDrives.h"
#include "WinePlatform.h"
#include "hidden/FindMod.h"
#include "win/Text.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;

constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN, kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
const std::wstring kOutside = testdrives::kOutside;

struct LinkCase {
  const char* name;
  std::wstring link;
  std::wstring target;
  bool folder;
  DWORD attributes;  // the target's
};

const LinkCase kCases[] = {
    {"a folder link to another drive", L"E:\\lnk", L"D:\\tgt", true, kHidden},
    {"a folder link deeper down to the system drive", L"E:\\sub\\away", kOutside + L"\\far", true, kHiddenSystem},
    {"a file link to a hidden file of the system drive", L"E:\\f.txt", kOutside + L"\\secret.txt", false, kHidden},
    {"a file link to its own neighbour", L"E:\\sub\\n.", L"E:\\sub\\n", false, kHiddenSystem},
};

class HiddenLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { EmptyAll(); }
  void TearDown() override { EmptyAll(); }
  static void EmptyAll() {
    testdrives::EmptyDrive(testdrives::kRemovable);
    testdrives::EmptyDrive(testdrives::kFixed);
    testdrives::EmptyOutside();
  }
};

TEST_F(HiddenLinkTest, UnHidingAHiddenLinkLeavesWhatItLeadsToAlone) {
  for (const LinkCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EmptyAll();
    MakeFolder(L"E:\\sub");
    if (c.folder) {
      MakeFolder(c.target, c.attributes);
      MakeFile(c.target + L"\\inside", "in", kHidden);
    } else {
      MakeFile(c.target, "target", c.attributes);
    }
    if (!links::Make(c.link, c.target)) GTEST_SKIP() << "links cannot be made here";
    if (!testplatform::RunningUnderWine()) {
      ASSERT_TRUE(SetFileAttributesW(c.link.c_str(), kHidden));
    }
    const auto before = testdrives::TreeState(c.target);

    FindMod::HiddenCount = 0;
    FindMod::HiddenList.clear();
    FindMod::FindHidden(L"E:\\", L"*");
    const std::vector<std::wstring> found = FindMod::HiddenList;
    // Every row left checked but the target's own, when it is on the drive and listed too.
    for (const std::wstring& path : found) {
      if (path != c.target) FindMod::UnHideFile(path);
    }

    EXPECT_NE(std::find(found.begin(), found.end(), c.link), found.end()) << "the link is listed";
    EXPECT_EQ(std::find(found.begin(), found.end(), c.link + L"\\inside"), found.end()) << "and never entered";
    EXPECT_EQ(testdrives::TreeState(c.target), before);
    if (testplatform::RunningUnderWine()) {
      EXPECT_TRUE(links::IsFollowedLink(c.link)) << "Wine cannot change the link alone: it stays as it is";
    } else {
      EXPECT_EQ(testdrives::Attributes(c.link) & kHiddenSystem, 0u) << "the link itself is plain";
    }
    links::Remove(c.link);
  }
}

}  // namespace
