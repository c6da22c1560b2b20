// An autorun.inf that is a link (a junction on Windows, a Unix link under Wine) must never lead
// the protection to another folder: what the link leads to keeps its files, attributes and
// access rights, whether the drive is protected or its protection removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dacl.h"
#include "Links.h"
#include "ProtectTestSupport.h"
#include "TestDrives.h"
#include "WinePlatform.h"
#include "protect/FolderGuard.h"
#include "protect/Protection.h"
#include "protect/ProtectionFolder.h"
#include "win/Text.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;

constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
const std::wstring kOutside = testdrives::kOutside;
constexpr wchar_t kDrive = testdrives::kRemovable;

// Everything the protection could change: the tree with its bytes and attributes, and the
// access rights of every entry.
struct FolderState {
  std::vector<std::pair<std::wstring, testdrives::EntryState>> tree;
  std::vector<std::wstring> rights;
  bool operator==(const FolderState& other) const { return tree == other.tree && rights == other.rights; }
};

std::wstring RightsOf(const std::wstring& path) {
  const DaclReading dacl = ReadDacl(path);
  std::wstring text = dacl.isNull ? L"null" : std::to_wstring(dacl.entries.size()) + L" entries";
  for (const DaclEntry& entry : dacl.entries) text += L" " + entry.sid + L":" + std::to_wstring(entry.mask);
  return text;
}

FolderState StateOf(const std::wstring& folder) {
  FolderState state{testdrives::TreeState(folder), {}};
  for (const auto& [name, entry] : state.tree) state.rights.push_back(RightsOf(name.empty() ? folder : folder + L"\\" + name));
  return state;
}

struct LinkCase {
  const char* name;
  bool protect;
  std::wstring target;
  std::vector<std::wstring> files;  // under target; a name ending in "\" is a folder
};

const LinkCase kCases[] = {
    {"protecting through a link to the user's documents", true, L"D:\\MyDocs", {L"a.txt", L"sub\\", L"sub\\b.doc"}},
    {"removing through a link to the user's documents", false, L"D:\\MyDocs", {L"a.txt", L"sub\\", L"sub\\b.doc"}},
    {"protecting through a link to a hidden folder of the system drive", true, kOutside + L"\\Data",
     {L"lpt7.[Protected by Corvane].Corvane", L"x.", L"keep.dll"}},
    {"removing through a link to a hidden folder of the system drive", false, kOutside + L"\\Data",
     {L"lpt7.[Protected by Corvane].Corvane", L"x.", L"keep.dll"}},
};

class LinkedAutorunInfTest : public ::testing::Test {
 protected:
  void SetUp() override { EmptyAll(); }
  void TearDown() override { EmptyAll(); }
  static void EmptyAll() {
    testdrives::EmptyDrive(kDrive);
    testdrives::EmptyDrive(testdrives::kFixed);
    testdrives::EmptyOutside();
  }

  const std::wstring root = testdrives::Root(kDrive);
  const std::wstring link = root + L"autorun.inf";
};

TEST_F(LinkedAutorunInfTest, WhatTheLinkLeadsToIsNeverLockedOrEmptied) {
  for (const LinkCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EmptyAll();
    MakeFolder(c.target, kHiddenSystem);
    for (const std::wstring& name : c.files) {
      if (name.back() == L'\\') {
        MakeFolder(c.target + L"\\" + name.substr(0, name.size() - 1), FILE_ATTRIBUTE_HIDDEN);
      } else {
        MakeFile(c.target + L"\\" + name, win::Narrow(name, CP_UTF8), FILE_ATTRIBUTE_READONLY);
      }
    }
    if (!links::Make(link, c.target)) GTEST_SKIP() << "folder links cannot be made here";
    const FolderState before = StateOf(c.target);

    Protection::SetDriveProtection(kDrive - 64, c.protect);

    EXPECT_EQ(StateOf(c.target), before) << "the folder the link leads to changed";
    if (testplatform::RunningUnderWine()) {
      // Wine cannot remove the link on its own: the drive is left as it was.
      EXPECT_TRUE(links::IsFollowedLink(link));
      EXPECT_EQ(testdrives::ListFolder(root), std::vector<std::wstring>{L"autorun.inf"});
    } else if (c.protect) {
      // The link itself goes, and the real protection folder takes its place.
      EXPECT_FALSE(testdrives::Attributes(link) & FILE_ATTRIBUTE_REPARSE_POINT);
      protecttest::ExpectProtectionFolderAttributes(testdrives::Attributes(link));
      protecttest::ExpectEmptyDacl(link);
    } else {
      EXPECT_FALSE(testdrives::Exists(link));
    }
    links::Remove(link);
    FolderGuard::UnlockFolder(link);
  }
}

TEST_F(LinkedAutorunInfTest, RemovalNeverDeletesThroughALinkInTheFolder) {
  MakeFolder(L"D:\\keep");
  MakeFile(L"D:\\keep\\doc.txt", "my document", FILE_ATTRIBUTE_HIDDEN);
  Protection::ProtectDrive(kDrive - 64);
  FolderGuard::UnlockFolder(link);
  if (!links::Make(link + L"\\lpt7.evil", L"D:\\keep\\doc.txt")) GTEST_SKIP() << "links cannot be made here";
  FolderGuard::LockFolder(link);
  const FolderState before = StateOf(L"D:\\keep");

  Protection::UnProtectDrive(kDrive - 64);

  EXPECT_EQ(StateOf(L"D:\\keep"), before);
  if (testplatform::RunningUnderWine()) {
    EXPECT_EQ(protecttest::SortedNames(link), std::vector<std::wstring>{L"lpt7.evil"}) << "the link stays";
    links::Remove(link + L"\\lpt7.evil");
  } else {
    EXPECT_FALSE(testdrives::Exists(link)) << "the link is removed itself, then the folder";
  }
}

// Another program moves the new folder away and puts a link to the user's documents in its
// place while the folder is being planted. Nothing there is created, cut or changed, the markers
// land in the planted folder wherever it went, and the drive does not read as protected.
TEST_F(LinkedAutorunInfTest, PlantingNeverWritesThroughAFolderSwappedForALink) {
  const std::wstring docs = L"D:\\MyDocs";
  MakeFolder(docs);
  for (const std::wstring& name : Protection::MarkerNames()) MakeFile(docs + L"\\" + name, "the user's data");
  MakeFile(docs + L"\\report.txt", "report");
  const FolderState before = StateOf(docs);
  const std::wstring moved = root + L"moved";

  bool swapped = false;
  Protection::ProtectDrive(kDrive - 64, [&] { swapped = links::MoveAndLink(link, moved, docs); });
  if (!swapped) GTEST_SKIP() << "links cannot be made here";

  EXPECT_EQ(StateOf(docs), before) << "the folder the link leads to changed";
  EXPECT_FALSE(Protection::IsProtected(root)) << "a link is no protection";
  FolderGuard::UnlockFolder(moved);
  EXPECT_EQ(protecttest::SortedNames(moved), protecttest::SortedMarkerNames());
  links::Remove(link);
}

}  // namespace
