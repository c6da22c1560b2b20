/*
 * Checks FindMod::FindHidden, the walk that lists hidden or system entries, and
 * FindMod::UnHideFile against real files on drive E:. Each walk starts from emptied HiddenList and
 * HiddenCount globals and records what the showPath hook reports, while the yield hook can end it
 * early. The tests pin the order of finds, which entries the walk makes plain, early stops,
 * unreachable inputs, folder links, a count above 32,767 and names that plain paths would alter.
 */
#include "hidden/FindMod.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Links.h"
#include "TestDrives.h"
#include "win/Handle.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;
constexpr DWORD H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM, R = FILE_ATTRIBUTE_READONLY;

// Only hidden, system and read-only bits are compared, so archive or directory bits never disturb
// an expected value.
DWORD HSR(const std::wstring& path) { return testdrives::Attributes(path) & (H | S | R); }

struct Walk {
  bool result = false;
  std::vector<std::wstring> statuses;
};

// Runs a walk from a fresh result, as the search does.
Walk RunWalk(const std::wstring& folder, const std::wstring& stopName = L"*", std::function<bool()> yield = {}) {
  // Emptied as the search does before each walk, so list and count hold only this walk's finds.
  FindMod::HiddenCount = 0;
  FindMod::HiddenList.clear();
  Walk walk;
  FindMod::WalkHooks hooks;
  hooks.showPath = [&walk](const std::wstring& path) { walk.statuses.push_back(path); };
  hooks.yield = std::move(yield);
  walk.result = FindMod::FindHidden(folder, stopName, hooks);
  return walk;
}

class FindHiddenTest : public ::testing::Test {
 protected:
  void SetUp() override { testdrives::EmptyDrive(testdrives::kRemovable); }
};

// One tree with every kind of entry. Names are chosen so that creation order and name order
// agree; the file system's order is checked before the walk is judged by it.
void MakeTree() {
  // Dot names are hidden but must be left alone, autorun.inf appears as file and folder in several
  // cases to test the sparing rule, and 한글 and 😀 check non-ASCII names.
  MakeFolder(L"E:\\.hdir", H);
  MakeFile(L"E:\\.hdir\\q", {}, H);
  MakeFile(L"E:\\.hfile", {}, H);
  MakeFolder(L"E:\\A", H);
  MakeFile(L"E:\\A\\autorun.INF", {}, H);
  MakeFile(L"E:\\A\\x", {}, H);
  MakeFile(L"E:\\Autorun.inf", "[autorun]", H | S);
  MakeFile(L"E:\\b", {}, H);
  MakeFolder(L"E:\\C");
  MakeFolder(L"E:\\C\\AUTORUN.INF", H | S);
  MakeFile(L"E:\\C\\AUTORUN.INF\\z", {}, H);
  MakeFile(L"E:\\C\\y", {}, H);
  MakeFolder(L"E:\\D", S);
  MakeFolder(L"E:\\D\\autorun.inf", H);
  MakeFile(L"E:\\e.txt", "text", R);
  MakeFolder(L"E:\\F", H | R);
  MakeFile(L"E:\\F\\n", "plain");
  MakeFile(L"E:\\g", {}, S);
  MakeFile(L"E:\\plain.txt", "plain");
  MakeFile(L"E:\\한글.txt", {}, H);
  MakeFolder(L"E:\\😀", H);
  MakeFile(L"E:\\😀\\😀.txt", {}, H);
}

TEST_F(FindHiddenTest, ListsHiddenAndSystemEntriesLevelByLevel) {
  MakeTree();
  // The expected lists rely on this order, so a file system that orders differently fails here
  // rather than in the walk checks.
  ASSERT_EQ(testdrives::ListFolder(L"E:\\"),
            (std::vector<std::wstring>{L".hdir", L".hfile", L"A", L"Autorun.inf", L"b", L"C", L"D", L"e.txt", L"F", L"g",
                                       L"plain.txt", L"한글.txt", L"😀"}))
      << "the fixture assumes the file system returns names in this order";

  const Walk walk = RunWalk(L"E:\\");

  // False here means the walk ran to its end without meeting the stop name.
  EXPECT_FALSE(walk.result);
  // The root's own entries, then A, C (and its autorun.inf folder), D, F and 😀 in turn.
  const std::vector<std::wstring> found = {
      L"E:\\A",         L"E:\\Autorun.inf", L"E:\\b",  L"E:\\D", L"E:\\F", L"E:\\g", L"E:\\한글.txt", L"E:\\😀",
      L"E:\\A\\autorun.INF", L"E:\\A\\x", L"E:\\C\\y", L"E:\\C\\AUTORUN.INF\\z", L"E:\\😀\\😀.txt"};
  // A folder's own finds come before those of its subfolders. C is plain and unlisted but still
  // entered, its y before its AUTORUN.INF folder's z, while the autorun.inf folders, e.txt
  // (read-only only) and .hdir are never listed.
  EXPECT_EQ(FindMod::HiddenList, found);
  EXPECT_EQ(FindMod::HiddenCount, found.size());
  // Hidden folders as they are appended, every file examined; never plain folders or dot names.
  EXPECT_EQ(walk.statuses,
            (std::vector<std::wstring>{L"E:\\A", L"E:\\Autorun.inf", L"E:\\b", L"E:\\D", L"E:\\e.txt", L"E:\\F",
                                       L"E:\\g", L"E:\\plain.txt", L"E:\\한글.txt", L"E:\\😀", L"E:\\A\\autorun.INF",
                                       L"E:\\A\\x", L"E:\\C\\y", L"E:\\C\\AUTORUN.INF\\z", L"E:\\F\\n",
                                       L"E:\\😀\\😀.txt"}));

  struct After {
    const wchar_t* path;
    DWORD attributes;  // read-only, hidden and system after the walk
  };
  // F starts as hidden and read-only and ends at 0, because found folders lose all three bits.
  const After after[] = {
      {L"E:\\A", 0},  {L"E:\\D", 0},  {L"E:\\F", 0},  {L"E:\\😀", 0},  // found folders are plain at once
      {L"E:\\C\\AUTORUN.INF", H | S}, {L"E:\\D\\autorun.inf", H},       // autorun.inf folders are spared
      {L"E:\\.hdir", H},  {L"E:\\.hfile", H},  {L"E:\\.hdir\\q", H},      // dot names are not touched
      {L"E:\\Autorun.inf", H | S}, {L"E:\\b", H}, {L"E:\\g", S}, {L"E:\\e.txt", R},  // files keep theirs
      {L"E:\\한글.txt", H}, {L"E:\\A\\x", H}, {L"E:\\😀\\😀.txt", H}, {L"E:\\C\\AUTORUN.INF\\z", H},
  };
  for (const After& a : after) EXPECT_EQ(HSR(a.path), a.attributes) << testing::PrintToString(std::wstring(a.path));
}

TEST_F(FindHiddenTest, EndsQuietlyWhenTheYieldSaysStop) {
  MakeTree();
  std::vector<std::wstring> statuses;
  FindMod::HiddenCount = 0;
  FindMod::HiddenList.clear();
  FindMod::WalkHooks hooks;
  hooks.showPath = [&statuses](const std::wstring& path) { statuses.push_back(path); };
  // The yield returns false once the last reported path is E:\b, so the walk stops right after
  // listing b and before reaching D.
  hooks.yield = [&statuses] { return statuses.empty() || statuses.back() != L"E:\\b"; };

  // A stop by the yield returns false, like a walk that finished.
  EXPECT_FALSE(FindMod::FindHidden(L"E:\\", L"*", hooks));

  EXPECT_EQ(FindMod::HiddenList, (std::vector<std::wstring>{L"E:\\A", L"E:\\Autorun.inf", L"E:\\b"}));
  EXPECT_EQ(statuses.back(), L"E:\\b");
  EXPECT_EQ(HSR(L"E:\\D"), S) << "no entry after the stop is touched";
}

TEST_F(FindHiddenTest, StopNameEndsTheWalkBeforeThatEntry) {
  MakeTree();
  // "B" halts on "b", so the match ignores case; the entries before it are listed and the result
  // is true.
  const Walk walk = RunWalk(L"E:", L"B");  // no final backslash: one is added
  EXPECT_TRUE(walk.result);
  EXPECT_EQ(FindMod::HiddenList, (std::vector<std::wstring>{L"E:\\A", L"E:\\Autorun.inf"}));
  EXPECT_EQ(HSR(L"E:\\D"), S);
}

TEST_F(FindHiddenTest, NothingToWalkFindsNothing) {
  MakeFile(L"E:\\h", {}, H);
  // An empty folder, an empty stop name, a drive with no medium and a missing folder each give no
  // finds and report no path.
  const struct {
    const wchar_t* folder;
    const wchar_t* stopName;
  } cases[] = {{L"", L"*"}, {L"E:\\", L""}, {L"F:\\", L"*"} /* no medium */, {L"E:\\missing", L"*"}};
  for (const auto& c : cases) {
    const Walk walk = RunWalk(c.folder, c.stopName);
    EXPECT_FALSE(walk.result) << testing::PrintToString(std::wstring(c.folder));
    EXPECT_TRUE(FindMod::HiddenList.empty()) << testing::PrintToString(std::wstring(c.folder));
    EXPECT_TRUE(walk.statuses.empty()) << testing::PrintToString(std::wstring(c.folder));
  }
  // A drive that is present but empty also returns false.
  testdrives::EmptyDrive(testdrives::kRemovable);
  const Walk empty = RunWalk(L"E:\\");
  EXPECT_FALSE(empty.result);
  EXPECT_TRUE(FindMod::HiddenList.empty());
}

TEST_F(FindHiddenTest, PathsLongerThanTheSystemLimitAreOutOfReach) {
  const std::wstring a(100, L'a'), b(100, L'b'), c(60, L'c');
  const std::wstring reachable = L"E:\\deep\\" + a + L"\\" + b;  // 209 characters
  const std::wstring tooDeep = reachable + L"\\" + c;             // 270 characters
  MakeFolder(L"E:\\deep");
  MakeFolder(L"E:\\deep\\" + a);
  MakeFolder(reachable);
  MakeFile(reachable + L"\\in", {}, H);
  MakeFolder(tooDeep, H);
  MakeFile(tooDeep + L"\\out", {}, H);

  RunWalk(L"E:\\");

  // Only the 212-character reachable\in is listed; the hidden folder past the limit and its file
  // are not.
  EXPECT_EQ(FindMod::HiddenList, std::vector<std::wstring>{reachable + L"\\in"});
  EXPECT_EQ(HSR(tooDeep), H) << "a folder tooDeep the limit is neither listed nor changed";
}

class FolderLinkTest : public FindHiddenTest {
 protected:
  void SetUp() override {
    // Links go before the drives are emptied, so emptying E: never meets a link back to its own
    // root or onto the second drive.
    RemoveLinks();
    testdrives::EmptyDrive(testdrives::kRemovable);
    testdrives::EmptyDrive(testdrives::kRemovable2);
  }
  void TearDown() override {
    RemoveLinks();
    testdrives::EmptyDrive(testdrives::kRemovable2);
  }
  static void RemoveLinks() {
    links::Remove(L"E:\\Loop\\up");
    links::Remove(L"E:\\Loop\\away");
  }
};

TEST_F(FolderLinkTest, LinksAreListedButNeverEntered) {
  MakeFolder(L"E:\\Loop");
  MakeFile(L"E:\\Loop\\h", {}, H);
  MakeFolder(L"G:\\Hid", H);
  MakeFile(L"G:\\Hid\\far", {}, H);
  // Making links may need rights or platform support; without them the test is skipped, not
  // failed.
  if (!links::Make(L"E:\\Loop\\up", L"E:\\") || !links::Make(L"E:\\Loop\\away", L"G:\\Hid")) {
    GTEST_SKIP() << "folder links cannot be made here";
  }
  ASSERT_TRUE(SetFileAttributesW(L"E:\\Loop\\away", H));  // (Wine keeps it on the target)
  // The walk must see away as both a link and hidden, or the listing below would prove nothing.
  ASSERT_EQ(testdrives::Attributes(L"E:\\Loop\\away") & (FILE_ATTRIBUTE_REPARSE_POINT | H),
            static_cast<DWORD>(FILE_ATTRIBUTE_REPARSE_POINT | H));

  const Walk walk = RunWalk(L"E:\\");

  // "up" leads back to the root, "away" off the drive: the walk ends, nothing behind either.
  EXPECT_EQ(FindMod::HiddenList, (std::vector<std::wstring>{L"E:\\Loop\\away", L"E:\\Loop\\h"}));
  EXPECT_FALSE(walk.result);
}

TEST_F(FindHiddenTest, ListsMoreEntriesThanA16BitCountHolds) {
  // Spread over folders: in one folder of tens of thousands, every new name costs Wine a scan.
  constexpr int kFolders = 205, kFilesPerFolder = 160;  // 32,800 hidden files
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (int folder = 0; folder < kFolders; ++folder) {
    // Four-digit names from 1000 keep name order equal to creation order, so E:\1000\1000 comes
    // first and E:\1204\1159 last; the folders are plain, so only the 32,800 files count.
    const std::wstring path = L"E:\\" + std::to_wstring(1000 + folder);
    ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
    for (int i = 0; i < kFilesPerFolder; ++i) {
      const std::wstring file = path + L"\\" + std::to_wstring(1000 + i);
      // CREATE_NEW fails on an existing name, so each file is new and hidden from creation.
      win::FileHandle made(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, H, nullptr));
      ASSERT_TRUE(made) << "error " << GetLastError();
    }
  }
  const auto made = Clock::now();

  RunWalk(L"E:\\");
  const auto walked = Clock::now();

  // 32,800 exceeds 32,767, the largest signed 16-bit value, so a narrower counter could not hold
  // this total.
  ASSERT_EQ(FindMod::HiddenCount, static_cast<std::size_t>(kFolders * kFilesPerFolder));
  ASSERT_EQ(FindMod::HiddenList.size(), FindMod::HiddenCount);
  EXPECT_EQ(FindMod::HiddenList.front(), L"E:\\1000\\1000");
  EXPECT_EQ(FindMod::HiddenList.back(), L"E:\\1204\\1159");

  testdrives::EmptyDrive(testdrives::kRemovable);
  const auto emptied = Clock::now();
  const auto ms = [](Clock::duration d) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
  };
  // The timings only go to the test report; nothing is asserted on them.
  RecordProperty("make_ms", ms(made - start));
  RecordProperty("walk_ms", ms(walked - made));
  RecordProperty("empty_ms", ms(emptied - walked));
}

// A plain path drops a final dot or space: "E:\\x." would read, clear and walk "E:\\x".
TEST_F(FindHiddenTest, NamesEndingInADotOrASpaceAreReachedAsThemselves) {
  MakeFolder(L"E:\\x");
  MakeFolder(L"E:\\x.", H);
  MakeFile(L"E:\\x.\\in", {}, H);
  MakeFile(L"E:\\y ", {}, S);

  RunWalk(L"E:\\");

  // The order of these names is not pinned, so the list is compared sorted.
  std::vector<std::wstring> found = FindMod::HiddenList;
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::wstring>{L"E:\\x.", L"E:\\x.\\in", L"E:\\y "}));
  // The folder x. itself is cleared, not its neighbour x.
  EXPECT_EQ(HSR(L"E:\\x."), 0u);
  EXPECT_EQ(HSR(L"E:\\y "), S) << "files change only through the un-hide command";

  // UnHideFile must reach the name with its trailing space, and the file still exists under that
  // name afterwards.
  FindMod::UnHideFile(L"E:\\y ");
  EXPECT_EQ(HSR(L"E:\\y "), 0u);
  EXPECT_TRUE(testdrives::Exists(L"E:\\y "));
}

TEST_F(FindHiddenTest, UnHideFileClearsEveryAttribute) {
  MakeFile(L"E:\\f", "x", H | S | R);
  MakeFolder(L"E:\\d", H | S);

  FindMod::UnHideFile(L"E:\\f");
  FindMod::UnHideFile(L"E:\\d");
  FindMod::UnHideFile(L"E:\\none");  // ignored
  EXPECT_EQ(HSR(L"E:\\f"), 0u);
  EXPECT_EQ(HSR(L"E:\\d"), 0u);
  // Clearing the attributes leaves the content as written.
  EXPECT_EQ(testdrives::ReadBytes(L"E:\\f"), "x");
}

}  // namespace
