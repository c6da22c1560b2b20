// The scan lists, sizes and cures the one entry that a name in autorun.inf leads to on its own
// drive, whatever the name does to reach further: climbing with "..", naming a device, hiding
// behind a NUL or a link. Whatever lies outside the drive, and whatever a link leads to, comes
// out unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeScanHost.h"
#include "Links.h"
#include "MessageBoxRecorder.h"
#include "TestDrives.h"
#include "WinePlatform.h"
#include "scan/AutorunScan.h"
#include "scan/Cure.h"
#include "win/EntryPath.h"
#include "win/Handle.h"
#include "win/Text.h"

namespace {

using testdrives::EntryState;
using testdrives::MakeFile;
using testdrives::MakeFolder;

constexpr DWORD kReadOnlyHidden = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
// Writable, so that a cure that escaped the drive would delete it.
constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN;
const std::wstring kOutside = testdrives::kOutside;

struct File {
  std::wstring path;  // a name ending in "\" is a folder
  std::string bytes;
  DWORD attributes = 0;
};

struct Link {
  std::wstring link, target;
};

struct Row {
  std::wstring path;
  std::wstring size;  // "?" when it depends on how the system sizes a link
};
const std::wstring kAutorunSize = L"autorun.inf";  // the size of the case's autorun.inf

struct OneEntryCase {
  const char* name;
  wchar_t drive;
  std::string autorun;
  std::vector<File> files;          // on the drive and outside it
  std::vector<Link> links;          // made after the files
  std::vector<Row> rows;            // what the scan lists, all checked
  std::vector<std::wstring> cured;  // what the cure deletes; every other file stays as it was
};

const std::vector<OneEntryCase>& Cases() {
  static const std::vector<OneEntryCase> cases = {
      {"\"..\" stops at the root: the decoy on the stick, not the share",
       L'G',
       "open=..\\UNC\\corvane\\share\\x.exe",
       {{L"G:\\UNC\\corvane\\share\\x.exe", "decoy"}, {L"\\\\corvane\\share\\x.exe", "on the share", kHidden}},
       {},
       {{L"G:\\..\\UNC\\corvane\\share\\x.exe", L"5"}, {L"G:\\autorun.inf", kAutorunSize}},
       {L"G:\\UNC\\corvane\\share\\x.exe", L"G:\\autorun.inf"}},
      {"\"..\" in an argument, into a folder",
       L'E',
       "shell=run ..\\UNC\\corvane\\share\\sub\\y.dat",
       {{L"E:\\UNC\\corvane\\share\\sub\\y.dat", "decoy"}, {L"\\\\corvane\\share\\sub\\y.dat", "shared"}},
       {},
       {{L"E:\\..\\UNC\\corvane\\share\\sub\\y.dat", L"5"}, {L"E:\\autorun.inf", kAutorunSize}},
       {L"E:\\UNC\\corvane\\share\\sub\\y.dat", L"E:\\autorun.inf"}},
      {"\"..\" to a folder named like another drive",
       L'G',
       "open=..\\C:\\corvane-outside\\t.exe",
       {{L"G:\\C:\\corvane-outside\\t.exe", "decoy"}, {kOutside + L"\\t.exe", "system file", kHidden}},
       {},
       {{L"G:\\..\\C:\\corvane-outside\\t.exe", L"5"}, {L"G:\\autorun.inf", kAutorunSize}},
       {L"G:\\C:\\corvane-outside\\t.exe", L"G:\\autorun.inf"}},
      {"a file link to another drive",
       L'E',
       "open=x.exe",
       {{kOutside + L"\\t.exe", "target", kReadOnlyHidden}},
       {{L"E:\\x.exe", kOutside + L"\\t.exe"}},
       {{L"E:\\x.exe", L"?"}, {L"E:\\autorun.inf", kAutorunSize}},
       {L"E:\\autorun.inf"}},
      {"a file link in a folder, named in an argument",
       L'G',
       "icon=start sub\\run.com",
       {{L"G:\\sub\\", ""}, {L"D:\\keep\\", ""}, {L"D:\\keep\\doc.txt", "my document", FILE_ATTRIBUTE_SYSTEM}},
       {{L"G:\\sub\\run.com", L"D:\\keep\\doc.txt"}},
       {{L"G:\\sub\\run.com", L"?"}, {L"G:\\autorun.inf", kAutorunSize}},
       {L"G:\\autorun.inf"}},
      {"device names with no file of that name",
       L'E',
       "open=nul\r\nshell=run con\r\nicon=lpt7.x\r\nlabel=x aux",
       {},
       {},
       {{L"E:\\autorun.inf", kAutorunSize}},
       {L"E:\\autorun.inf"}},
      {"files named like devices are files",
       L'E',
       "open=lpt7.x\r\nshell=start con",
       {{L"E:\\lpt7.x", "l"}, {L"E:\\con", "cc", kReadOnlyHidden}},
       {},
       {{L"E:\\con", L"2"}, {L"E:\\lpt7.x", L"1"}, {L"E:\\autorun.inf", kAutorunSize}},
       {L"E:\\lpt7.x", L"E:\\con", L"E:\\autorun.inf"}},
      {"a NUL ends the name",
       L'E',
       std::string("open=a.exe\0zz\r\nshell=run b.exe\0.txt", 35),
       {{L"E:\\a.exe", "aaa"}, {L"E:\\b.exe", "bb"}},
       {},
       {{L"E:\\b.exe", L"2"}, {L"E:\\a.exe", L"3"}, {L"E:\\autorun.inf", kAutorunSize}},
       {L"E:\\a.exe", L"E:\\b.exe", L"E:\\autorun.inf"}},
      {"a trailing dot is dropped as the plain path drops it",
       L'E',
       "open=x.exe. ",
       {{L"E:\\x.exe", "xx"}, {L"E:\\x.exe.", "another file"}},
       {},
       {{L"E:\\x.exe.", L"2"}, {L"E:\\autorun.inf", kAutorunSize}},
       {L"E:\\x.exe", L"E:\\autorun.inf"}},
  };
  return cases;
}

// Makes the folders on the way that are not there yet.
void MakeParents(const std::wstring& path) {
  const std::wstring root = win::RootOf(path);
  for (std::size_t at = path.find(L'\\', root.size()); at != std::wstring::npos; at = path.find(L'\\', at + 1)) {
    if (at + 1 < path.size() && !testdrives::Exists(path.substr(0, at))) MakeFolder(path.substr(0, at));
  }
}

void Lay(const File& file) {
  MakeParents(file.path);
  if (file.path.back() == L'\\') {
    MakeFolder(file.path.substr(0, file.path.size() - 1), file.attributes);
  } else {
    MakeFile(file.path, file.bytes, file.attributes);
  }
}

std::string Text(const std::wstring& text) { return win::Narrow(text, CP_UTF8); }

class OneEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { EmptyAll(); }
  void TearDown() override { EmptyAll(); }

  static void EmptyAll() {
    testdrives::EmptyTestDrives();
    testdrives::EmptyFolder(testdrives::kShare);
    testdrives::EmptyOutside();
  }

  MessageBoxRecorder boxes;
};

TEST_F(OneEntryTest, ListsAndCuresOnlyTheEntryOnTheDrive) {
  for (const OneEntryCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    EmptyAll();
    const std::wstring root = testdrives::Root(c.drive);
    MakeFile(root + L"autorun.inf", c.autorun);
    for (const File& file : c.files) Lay(file);
    bool linked = true;
    for (const Link& link : c.links) linked = linked && links::Make(link.link, link.target);
    if (!linked) GTEST_SKIP() << "links cannot be made here";

    std::vector<std::pair<std::wstring, EntryState>> before;
    for (const File& file : c.files) before.push_back({file.path, testdrives::StateOf(file.path)});

    FakeScanHost host(true);
    ASSERT_TRUE(scan::ScanDrive(root, host));
    ASSERT_EQ(host.memory.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(Text(host.memory.rows[i].path), Text(c.rows[i].path));
      const std::wstring size = c.rows[i].size == kAutorunSize ? std::to_wstring(c.autorun.size()) : c.rows[i].size;
      if (size != L"?") {
        EXPECT_EQ(host.memory.rows[i].size, size) << Text(c.rows[i].path);
      }
      EXPECT_TRUE(host.memory.rows[i].checked);
    }

    scan::HealStart(host);

    EXPECT_TRUE(host.memory.rows.empty());
    for (const std::wstring& path : c.cured) EXPECT_FALSE(testdrives::Exists(path)) << Text(path) << " cured";
    for (const auto& [path, state] : before) {
      bool cured = false;
      for (const std::wstring& gone : c.cured) cured = cured || win::EqualsIgnoreCase(gone, path);
      if (!cured) {
        EXPECT_EQ(testdrives::StateOf(path), state) << Text(path) << " left alone";
      }
    }
    for (const Link& link : c.links) {
      if (testplatform::RunningUnderWine()) {
        // Wine opens only the target: the link cannot be removed on its own and stays.
        EXPECT_TRUE(links::IsFollowedLink(link.link)) << Text(link.link);
      } else {
        EXPECT_FALSE(testdrives::Exists(link.link)) << Text(link.link) << " removed itself";
      }
      links::Remove(link.link);
    }
  }
}

// autorun.inf may name a file by its short (8.3) name; the cure reaches the file it names.
TEST_F(OneEntryTest, AShortNameIsCuredAsTheFileItNames) {
  const std::wstring longPath = L"E:\\setup-of-a-long-name.exe";
  MakeFile(longPath, "setup", kReadOnlyHidden);
  WIN32_FIND_DATAW data;
  {
    win::FindHandle find(FindFirstFileW(testdrives::Verbatim(longPath).c_str(), &data));
    ASSERT_TRUE(find);
  }
  const std::wstring shortName = data.cAlternateFileName;
  if (shortName.empty()) GTEST_SKIP() << "the drive keeps no short names";
  MakeFile(L"E:\\autorun.inf", "open=" + Text(shortName));

  FakeScanHost host(true);
  ASSERT_TRUE(scan::ScanDrive(L"E:\\", host));
  ASSERT_EQ(host.memory.rows.size(), 2u);
  EXPECT_EQ(host.memory.rows[0].path, L"E:\\" + shortName);
  EXPECT_EQ(host.memory.rows[0].size, L"5");

  scan::HealStart(host);

  EXPECT_TRUE(host.memory.rows.empty());
  EXPECT_FALSE(testdrives::Exists(longPath));
  EXPECT_FALSE(testdrives::Exists(L"E:\\autorun.inf"));
}

}  // namespace
