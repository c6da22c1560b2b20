/*
 * Tests the search for running copies of listed files. Copies of the sleeper program are started
 * from the test drives, and each running process whose executable has the same digest as a listed
 * file is added as an unchecked row, once per path. A path listed already with exactly the same
 * text adds no row, while one differing only in letter case does. Files without a digest (10 MiB,
 * empty or missing) match nothing, and a row that cannot be appended does not stop the search. The
 * fixture kills every sleeper before it empties the drives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeScanHost.h"
#include "MessageBoxRecorder.h"
#include "Sleepers.h"
#include "TestDrives.h"
#include "scan/AutorunScan.h"
#include "scan/Mod.h"

namespace {

class RunningCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override { testdrives::EmptyTestDrives(); }
  // The sleepers go first because Windows refuses to delete the file of a running program, so the
  // drives could not be emptied while they run.
  void TearDown() override {
    sleepers.KillAll();
    testdrives::EmptyTestDrives();
  }

  Sleepers sleepers;
  MessageBoxRecorder boxes;
};

TEST_F(RunningCopiesTest, ScanAppendsRunningCopiesUncheckedOncePerPath) {
  testdrives::MakeFile(L"E:\\autorun.inf", "open=x.exe");
  Sleepers::CopyTo(L"E:\\x.exe");
  testdrives::MakeFolder(L"D:\\run");
  Sleepers::CopyTo(L"D:\\run\\host.exe");
  Sleepers::CopyTo(L"G:\\other.exe", "another program");
  sleepers.Start(L"D:\\run\\host.exe");
  sleepers.Start(L"D:\\run\\host.exe");  // two processes of one file: one row
  sleepers.Start(L"E:\\x.exe");          // listed already, exactly: no row
  sleepers.Start(L"G:\\other.exe");      // another digest
  const std::wstring size = Sleepers::SizeOf(L"E:\\x.exe");

  // The scan's own rows come first, both checked; autorun.inf is 10 bytes ("open=x.exe"). host.exe
  // is a plain copy, so it shares x.exe's digest and size and gets one unchecked row. other.exe's
  // extra bytes give it another digest, so it gets none.
  const std::vector<SuspectRow> expected = {
      {L"E:\\x.exe", size, true}, {L"E:\\autorun.inf", L"10", true}, {L"D:\\run\\host.exe", size, false}};

  FakeScanHost host(true);
  scan::ScanStartClick(host);
  EXPECT_EQ(host.memory.rows, expected);
  ASSERT_EQ(boxes.shown().size(), 1u);
  // The three rows are counted together, and "Sub Files : 1" is the single running-copy row; 0x30
  // is MB_ICONEXCLAMATION.
  EXPECT_EQ(boxes.shown()[0].text, L"Found 3 Autorun-Virus.\r\n(Sub Files : 1)");
  EXPECT_EQ(boxes.shown()[0].style, 0x30u);
  EXPECT_EQ(boxes.shown()[0].title, L"Corvane\u2122");
  EXPECT_EQ(host.statuses.back(), L"Found 3 Autorun-Virus.");

  // Because the second scan ends with exactly the same rows, it does not keep those of the first.
  host.english = false;
  boxes.clear();
  scan::ScanStartClick(host);
  EXPECT_EQ(host.memory.rows, expected);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, L"3개의 파일이 발견되었습니다.\r\n(추가 발견 파일 : 1)");
  EXPECT_EQ(host.statuses.back(), L"3개 파일이 발견되었습니다.");
}

TEST_F(RunningCopiesTest, RowDifferingOnlyInLetterCaseDoesNotCount) {
  testdrives::MakeFolder(L"D:\\run");
  Sleepers::CopyTo(L"D:\\run\\host.exe");
  Sleepers::CopyTo(L"G:\\svc.exe");
  sleepers.Start(L"D:\\run\\host.exe");
  sleepers.Start(L"G:\\svc.exe");
  const std::wstring digest = CheckMod::GetFileMD5HashCode(L"G:\\svc.exe", 1024);
  // 32 characters is MD5's 16 bytes written in hex.
  ASSERT_EQ(digest.size(), 32u);

  MemorySuspectList list;
  list.rows = {{L"D:\\RUN\\HOST.EXE", L"", true}};
  EXPECT_FALSE(Mod::IsListed(L"D:\\run\\host.exe", list));
  EXPECT_TRUE(Mod::IsListed(L"D:\\RUN\\HOST.EXE", list));

  CheckMod::DigestCache cache;
  // The upper-case row does not count as listing host.exe, so both matching processes are appended
  // and the return is 2, the number of rows added.
  EXPECT_EQ(Mod::FindProcessByMD5(digest, list, cache), 2);
  std::vector<SuspectRow> added(list.rows.begin() + 1, list.rows.end());
  // The order in which processes are found is not fixed, so the added rows are sorted before they
  // are compared.
  std::sort(added.begin(), added.end(), [](const SuspectRow& a, const SuspectRow& b) { return a.path < b.path; });
  const std::wstring size = Sleepers::SizeOf(L"G:\\svc.exe");
  EXPECT_EQ(added, (std::vector<SuspectRow>{{L"D:\\run\\host.exe", size, false}, {L"G:\\svc.exe", size, false}}));

  // An empty digest matches no process and adds nothing.
  EXPECT_EQ(Mod::FindProcessByMD5(L"", list, cache), 0);
}

// The main module's path, as the process was started: Wine keeps a drive letter typed in lower
// case there (its image name would say "D:"), and a row differing only in case is a further row.
TEST_F(RunningCopiesTest, RowTextIsTheModulePathLetterCaseIncluded) {
  testdrives::MakeFolder(L"D:\\run");
  Sleepers::CopyTo(L"D:\\run\\host.exe");
  sleepers.Start(L"d:\\run\\host.exe");
  const std::wstring size = Sleepers::SizeOf(L"D:\\run\\host.exe");

  MemorySuspectList list;
  list.rows = {{L"D:\\run\\host.exe", size, true}};
  // The listed row has "D:" and the module path has "d:". Since rows are compared by exact text,
  // the running copy is one further row and the return is 1.
  EXPECT_EQ(scan::ScanProcessHash(list), 1);
  EXPECT_EQ(list.rows, (std::vector<SuspectRow>{{L"D:\\run\\host.exe", size, true}, {L"d:\\run\\host.exe", size, false}}));
}

TEST_F(RunningCopiesTest, RowThatCannotBeAddedDoesNotEndTheWalk) {
  Sleepers::CopyTo(L"D:\\host.exe");
  Sleepers::CopyTo(L"G:\\svc.exe");
  sleepers.Start(L"D:\\host.exe");
  sleepers.Start(L"G:\\svc.exe");
  MemorySuspectList list;
  // With one append set to fail, two matching processes are expected to give a count of 1 and one
  // row: the failed append is passed over, and the search goes on to the next process.
  list.failAppends = 1;
  CheckMod::DigestCache cache;
  EXPECT_EQ(Mod::FindProcessByMD5(cache.Digest(L"D:\\host.exe"), list, cache), 1);
  ASSERT_EQ(list.rows.size(), 1u);
}

TEST_F(RunningCopiesTest, FilesWithoutDigestHaveNoRunningCopies) {
  // Programs over the digest's bound run, yet no digest means no match.
  Sleepers::CopyTo(L"E:\\big.exe", std::string(10485760, 'p'));
  Sleepers::CopyTo(L"D:\\big.exe", std::string(10485760, 'p'));
  sleepers.Start(L"E:\\big.exe");
  sleepers.Start(L"D:\\big.exe");
  testdrives::MakeFile(L"E:\\empty.exe", "");

  MemorySuspectList list;
  list.rows = {{L"E:\\big.exe", L"", true}, {L"E:\\empty.exe", L"0", true}, {L"E:\\missing.exe", L"", true}};
  const auto before = list.rows;
  // The big programs run but have no digest, and the empty and missing files have none either, so
  // nothing matches and the rows stay as they were.
  EXPECT_EQ(scan::ScanProcessHash(list), 0);
  EXPECT_EQ(list.rows, before);
}

TEST_F(RunningCopiesTest, ProcessPathAsStartedOrErr) {
  Sleepers::CopyTo(L"E:\\x.exe");
  HANDLE process = sleepers.Start(L"E:\\x.exe");
  EXPECT_EQ(Mod::GetProcessPath(GetProcessId(process)), L"E:\\x.exe");
  // There is no process to open at id 0, so "Err" is returned in place of a path.
  EXPECT_EQ(Mod::GetProcessPath(0), L"Err");  // no process to open
}

}  // namespace
