/*
 * Tests the cure. scan::HealStart walks the FakeScanHost's rows and, for each checked one, ends
 * processes running the file, clears its read-only, hidden and system attributes, deletes it and
 * drops its row; unchecked rows keep their order. Sleepers provides real processes started from
 * copies on the test drives, and MessageBoxRecorder captures the boxes shown. Other tests cover
 * status and box texts in both languages, a payload that cannot be deleted, Mod::KillProcessByPath
 * results and stopping when the window closes. Mod::Delay is tested against a fake tick clock and
 * against the real one.
 */
#include "scan/Cure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeScanHost.h"
#include "MessageBoxRecorder.h"
#include "Sleepers.h"
#include "TestDrives.h"
#include "scan/Mod.h"
#include "scan/Processes.h"

namespace {

constexpr DWORD kReadOnlyHiddenSystem = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

class CureTest : public ::testing::Test {
 protected:
  void SetUp() override { testdrives::EmptyTestDrives(); }
  void TearDown() override {
    // Processes run from files on the drives must end first, since a running executable cannot be
    // deleted and the drives could not be emptied.
    sleepers.KillAll();
    testdrives::EmptyTestDrives();
  }

  Sleepers sleepers;
  MessageBoxRecorder boxes;
};

struct CureTexts {
  bool english;
  std::wstring curing, nothingStatus, nothingBox, finishedBox, finishedStatus;
};

class CureTextsTest : public CureTest, public ::testing::WithParamInterface<CureTexts> {};

TEST_P(CureTextsTest, EmptyListSaysSoAndDoesNothingElse) {
  const CureTexts& t = GetParam();
  FakeScanHost host(t.english);
  scan::HealStart(host);
  // With no rows the cure stops after the nothing-to-cure status and box and does not switch
  // pages.
  EXPECT_EQ(host.statuses, (std::vector<std::wstring>{t.curing, t.nothingStatus}));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, t.nothingBox);
  EXPECT_EQ(boxes.shown()[0].title, L"Corvane\u2122");
  EXPECT_EQ(boxes.shown()[0].style, 0x40u);
  EXPECT_TRUE(host.pages.empty());
}

TEST_P(CureTextsTest, NothingCheckedKeepsEveryRowAndStillFinishes) {
  const CureTexts& t = GetParam();
  testdrives::MakeFile(L"E:\\a.exe", "a");
  FakeScanHost host(t.english);
  host.memory.rows = {{L"E:\\a.exe", L"1", false}, {L"E:\\b.exe", L"", false}};
  const auto before = host.memory.rows;
  scan::HealStart(host);
  // Unchecked rows and their files are left untouched, yet the finish box and status still appear.
  EXPECT_EQ(host.memory.rows, before);
  EXPECT_TRUE(testdrives::Exists(L"E:\\a.exe"));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, t.finishedBox);
  EXPECT_EQ(boxes.shown()[0].title, L"Corvane\u2122");
  EXPECT_EQ(boxes.shown()[0].style, 0x40u);
  EXPECT_EQ(host.statuses, (std::vector<std::wstring>{t.curing, t.finishedStatus}));
}

INSTANTIATE_TEST_SUITE_P(Languages, CureTextsTest,
                         ::testing::Values(CureTexts{true, L"Remove Autorun-Virus.", L"File does not exist.",
                                                     L"File does not exist.", L"Finished remove Autorun-Virus.",
                                                     L"Finish."},
                                           CureTexts{false, L"치료 진행중입니다...", L"치료할 파일이 없습니다.",
                                                     L"치료할 파일이 존재하지 않습니다.", L"치료 완료되었습니다.",
                                                     L"치료 완료되었습니다."}),
                         [](const ::testing::TestParamInfo<CureTexts>& info) {
                           return info.param.english ? "English" : "Korean";
                         });

TEST_F(CureTest, ExactlyTheCheckedRowsGoAndTheOthersKeepTheirOrder) {
  testdrives::MakeFile(L"E:\\a.exe", "a", kReadOnlyHiddenSystem);
  testdrives::MakeFile(L"E:\\b.exe", "b");
  testdrives::MakeFile(L"E:\\c.exe", "c", kReadOnlyHiddenSystem);
  testdrives::MakeFile(L"E:\\d.exe", "d");
  testdrives::MakeFile(L"G:\\autorun.inf", "open=d.exe");
  FakeScanHost host(true);
  // E:\gone.exe does not exist but is checked, and its row goes anyway; c.exe is unchecked and
  // keeps its attributes; G:\autorun.inf is deleted as a plain checked row.
  host.memory.rows = {{L"E:\\a.exe", L"1", true},      {L"E:\\b.exe", L"1", false},
                      {L"E:\\gone.exe", L"", true},    {L"E:\\c.exe", L"1", false},
                      {L"G:\\autorun.inf", L"10", true}, {L"E:\\d.exe", L"1", true}};
  scan::HealStart(host);

  EXPECT_EQ(host.memory.rows,
            (std::vector<SuspectRow>{{L"E:\\b.exe", L"1", false}, {L"E:\\c.exe", L"1", false}}));
  EXPECT_FALSE(testdrives::Exists(L"E:\\a.exe"));  // read-only, hidden and system: cleared, then deleted
  EXPECT_FALSE(testdrives::Exists(L"E:\\d.exe"));
  EXPECT_FALSE(testdrives::Exists(L"G:\\autorun.inf"));
  EXPECT_TRUE(testdrives::Exists(L"E:\\b.exe"));
  EXPECT_EQ(testdrives::Attributes(L"E:\\c.exe") & kReadOnlyHiddenSystem, kReadOnlyHiddenSystem);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, L"Finished remove Autorun-Virus.");
  EXPECT_EQ(host.statuses.back(), L"Finish.");
}

// A worm's watchdog keeps its payload open and denies deletion: the payload stays on the stick,
// but it must not stay hidden, and the other rows are cured all the same.
TEST_F(CureTest, APayloadHeldOpenIsLeftPlainForTheUserToSee) {
  testdrives::MakeFile(L"E:\\payload.exe", "worm", kReadOnlyHiddenSystem);
  testdrives::MakeFile(L"E:\\other.exe", "o", kReadOnlyHiddenSystem);
  // Sharing only reading denies the deletion, but attributes can still be changed, so the payload
  // ends up plain.
  win::FileHandle watchdog(CreateFileW(L"E:\\payload.exe", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                       nullptr));
  ASSERT_TRUE(watchdog) << "error " << GetLastError();
  FakeScanHost host(true);
  host.memory.rows = {{L"E:\\payload.exe", L"4", true}, {L"E:\\other.exe", L"1", true}};

  scan::HealStart(host);

  // The payload's row goes even though the file stays.
  EXPECT_TRUE(host.memory.rows.empty());
  EXPECT_EQ(testdrives::ReadBytes(L"E:\\payload.exe"), "worm");
  EXPECT_EQ(testdrives::Attributes(L"E:\\payload.exe") & kReadOnlyHiddenSystem, 0u) << "still hidden";
  EXPECT_FALSE(testdrives::Exists(L"E:\\other.exe"));
  // HealFile returns true only once the file is gone; after the handle is released the same call
  // deletes it.
  EXPECT_FALSE(scan::HealFile(L"E:\\payload.exe", [] { return true; })) << "not reported as gone";

  watchdog.reset();
  EXPECT_TRUE(scan::HealFile(L"E:\\payload.exe", [] { return true; }));
  EXPECT_FALSE(testdrives::Exists(L"E:\\payload.exe"));
}

// True only when this process's token has SeDebugPrivilege enabled, not merely present; any
// failing call gives false.
bool DebugPrivilegeEnabled() {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
  win::Handle token(raw);
  LUID debug;
  if (!LookupPrivilegeValueW(nullptr, SE_DEBUG_NAME, &debug)) return false;
  PRIVILEGE_SET set = {};
  set.PrivilegeCount = 1;
  set.Control = PRIVILEGE_SET_ALL_NECESSARY;
  set.Privilege[0].Luid = debug;
  BOOL enabled = FALSE;
  return PrivilegeCheck(token.get(), &set, &enabled) && enabled;
}

TEST_F(CureTest, EndsEveryProcessOfACheckedFileThenDeletesIt) {
  Sleepers::CopyTo(L"E:\\x.exe");
  testdrives::MakeFolder(L"D:\\run");
  Sleepers::CopyTo(L"D:\\run\\host.exe");
  ASSERT_TRUE(SetFileAttributesW(L"E:\\x.exe", kReadOnlyHiddenSystem));
  HANDLE first = sleepers.Start(L"E:\\x.exe");
  HANDLE second = sleepers.Start(L"E:\\x.exe");
  HANDLE copy = sleepers.Start(L"D:\\run\\host.exe");  // an unchecked running copy stays

  FakeScanHost host(false);
  // The checked row is written in upper case, so matching the running image to it ignores case.
  host.memory.rows = {{L"E:\\X.EXE", L"", true}, {L"D:\\run\\host.exe", L"", false}};
  const ULONGLONG start = GetTickCount64();
  scan::HealStart(host);
  const ULONGLONG elapsed = GetTickCount64() - start;

  EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(Sleepers::Running(copy));
  // Two terminations, each followed by about a second of waiting, make at least 1900 ms.
  EXPECT_GE(elapsed, 1900u) << "about a second after each termination";
  EXPECT_FALSE(testdrives::Exists(L"E:\\x.exe"));
  EXPECT_EQ(host.memory.rows, (std::vector<SuspectRow>{{L"D:\\run\\host.exe", L"", false}}));
  // A host made with false gives the Korean texts.
  EXPECT_EQ(host.statuses.back(), L"치료 완료되었습니다.");
  EXPECT_TRUE(DebugPrivilegeEnabled()) << "enabled by the cure and kept";
}

TEST_F(CureTest, KillReportsWhatHappened) {
  const auto keepGoing = [] { return true; };
  EXPECT_EQ(Mod::KillProcessByPath(L"E:\\nothing.exe", keepGoing), Mod::KillNoProcess);

  Sleepers::CopyTo(L"E:\\x.exe");
  HANDLE process = sleepers.Start(L"E:\\x.exe");
  // A path differing only in case still finds and ends the process.
  EXPECT_EQ(Mod::KillProcessByPath(L"e:\\x.EXE", keepGoing), Mod::KillTerminated);
  EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_OBJECT_0);

  // This program never ends itself.
  const std::wstring self = processes::Open(GetCurrentProcessId(), 0).path;
  ASSERT_FALSE(self.empty());
  EXPECT_EQ(Mod::KillProcessByPath(self, keepGoing), Mod::KillNoProcess);
}

TEST_F(CureTest, ClosingWindowStopsTheCureAfterTheRowInHand) {
  Sleepers::CopyTo(L"E:\\x.exe");
  testdrives::MakeFile(L"E:\\y.exe", "y");
  HANDLE process = sleepers.Start(L"E:\\x.exe");
  FakeScanHost host(true);
  // The host closes the window at the first yield, so the wait after ending x.exe stops early.
  host.closeAfterYields = 0;
  host.memory.rows = {{L"E:\\x.exe", L"", true}, {L"E:\\y.exe", L"", true}};
  const ULONGLONG start = GetTickCount64();
  scan::HealStart(host);

  EXPECT_LT(GetTickCount64() - start, 900u) << "the wait ends when the window closes";
  EXPECT_EQ(WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
  // The row in hand, x.exe, is dropped; y.exe is neither deleted nor removed, and no box or later
  // status follows.
  EXPECT_EQ(host.memory.rows, (std::vector<SuspectRow>{{L"E:\\y.exe", L"", true}}));
  EXPECT_TRUE(testdrives::Exists(L"E:\\y.exe"));
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(host.statuses, std::vector<std::wstring>{L"Remove Autorun-Virus."});
}

// A clock that moves 100 ms each time the delay waits.
struct FakeClock {
  std::uint32_t now;
  int waits = 0;
  // The returned lambdas capture this, so the FakeClock must outlive the TickClock.
  Mod::TickClock Clock() {
    return {[this] { return now; },
            [this](std::uint32_t timeout) {
              ++waits;
              // Each wait advances at most 100 ms, so a 1000 ms delay needs at least ten waits.
              now += timeout < 100 ? timeout : 100;
            }};
  }
};

TEST(DelayTest, LastsTheSameAcrossTheTickCountsSignChangeAndWrap) {
  // Starts at zero, just below the sign bit, just below the wrap and at the last value. The
  // elapsed time is the unsigned difference, e.g. 0xFFFFFF00 + 1000 wraps to 0x000002E8, and
  // 0x000002E8 - 0xFFFFFF00 is still 1000.
  for (std::uint32_t start : {0x00000000u, 0x7FFFFF00u, 0xFFFFFF00u, 0xFFFFFFFFu}) {
    FakeClock clock{start};
    int yields = 0;
    EXPECT_TRUE(Mod::Delay(1000, [&] { return ++yields, true; }, clock.Clock()));
    EXPECT_EQ(static_cast<std::uint32_t>(clock.now - start), 1000u) << "start " << start;
    EXPECT_GT(yields, 0);
  }
}

TEST(DelayTest, NothingToWaitOrAWindowClosing) {
  FakeClock clock{5};
  EXPECT_TRUE(Mod::Delay(0, [] { return true; }, clock.Clock()));
  EXPECT_TRUE(Mod::Delay(-1, [] { return true; }, clock.Clock()));
  EXPECT_FALSE(Mod::Delay(1000, [] { return false; }, clock.Clock()));
  // The clock never moved: zero and negative delays return at once, and a yield that returns false
  // stops the delay before any wait.
  EXPECT_EQ(clock.now, 5u);
}

TEST(DelayTest, WaitsWithoutKeepingAProcessorBusyAndRunsMessages) {
  FILETIME created, exited, kernelBefore, userBefore, kernelAfter, userAfter;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernelBefore, &userBefore);
  // Posted before the delay, so it is only seen if the callback pumps messages during the wait.
  PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
  bool sawMessage = false;
  const ULONGLONG start = GetTickCount64();
  EXPECT_TRUE(Mod::Delay(500, [&] {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
      if (msg.message == WM_APP) sawMessage = true;
    return true;
  }));
  const ULONGLONG elapsed = GetTickCount64() - start;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernelAfter, &userAfter);
  const auto ticks = [](FILETIME t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
  const ULONGLONG busyMs =
      (ticks(kernelAfter) - ticks(kernelBefore) + ticks(userAfter) - ticks(userBefore)) / 10000;
  EXPECT_GE(elapsed, 490u);
  // Under 200 ms of processor time over a wait of about 500 ms means the delay sleeps rather than
  // spins.
  EXPECT_LT(busyMs, 200u) << "processor time spent waiting";
  EXPECT_TRUE(sawMessage);
}

}  // namespace
