// One instance per session: a second start ends at once, silently, while the first keeps
// running unchanged; also when the first runs with higher rights and its mutex may not be
// opened by the second.
#include "app/SingleInstance.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "RealProgram.h"
#include "TestDrives.h"
#include "win/Handle.h"

namespace {

using realprogram::Started;

const std::wstring kFolder = L"C:\\CorvaneInstance";

// The session's mutex as an instance with higher rights (an elevated one) holds it: nobody
// else may open it. Wine has no split administrator token; an empty access list does the same.
win::Handle LockedMutex() {
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  ACL empty;
  InitializeAcl(&empty, sizeof empty, ACL_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, &empty, FALSE);
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, &descriptor, FALSE};
  return win::Handle(CreateMutexW(&attributes, FALSE, SingleInstance::kMutexName));
}

TEST(SingleInstanceTest, ClaimFailsWhileAnotherInstanceHoldsTheMutexWhateverItsRights) {
  enum class Holder { Nobody, SameRights, HigherRights };
  struct Case {
    Holder holder;
    bool claimed;
    const char* what;
  };
  const Case cases[] = {
      {Holder::Nobody, true, "no other instance"},
      {Holder::SameRights, false, "another instance with the same rights"},
      {Holder::HigherRights, false, "another instance whose mutex may not be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::Handle other;
    if (c.holder == Holder::SameRights) other.reset(CreateMutexW(nullptr, FALSE, SingleInstance::kMutexName));
    if (c.holder == Holder::HigherRights) {
      other = LockedMutex();
      ASSERT_EQ(CreateMutexW(nullptr, FALSE, SingleInstance::kMutexName), nullptr) << "the lock does not hold here";
      ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    }
    if (c.holder != Holder::Nobody) {
      ASSERT_TRUE(other);
    }

    win::Handle held;
    EXPECT_EQ(SingleInstance::Claim(held), c.claimed);
    if (c.claimed) {
      EXPECT_TRUE(held) << "the first instance keeps the mutex while it runs";
    }
  }
}

TEST(SingleInstanceTest, SecondStartEndsAtOnceWithoutWindow) {
  const std::wstring program = realprogram::Install(kFolder);
  Started first = realprogram::Start(program);
  const HWND window = realprogram::WaitForMainWindow(first.id);
  ASSERT_NE(window, nullptr);
  RECT before;
  GetWindowRect(window, &before);

  Started second = realprogram::Start(program);
  EXPECT_EQ(realprogram::WaitForExit(second), 0u);
  EXPECT_EQ(realprogram::MainWindowOf(second.id), nullptr);

  EXPECT_EQ(WaitForSingleObject(first.process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the first still runs";
  RECT after;
  GetWindowRect(window, &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  EXPECT_EQ(realprogram::CloseAndWait(first, window), 0u);
  EXPECT_FALSE(testdrives::Exists(kFolder + L"\\Option.ini"));  // nothing written at shut-down
}

TEST(SingleInstanceTest, StartEndsAtOnceWhileAnInstanceWithHigherRightsRuns) {
  const std::wstring program = realprogram::Install(kFolder);
  {
    win::Handle elevated = LockedMutex();
    ASSERT_TRUE(elevated);
    Started second = realprogram::Start(program);
    EXPECT_EQ(realprogram::WaitForExit(second), 0u) << "the second start must end by itself, at once";
  }
  // Once that instance has ended, the program starts as usual.
  Started next = realprogram::Start(program);
  const HWND window = realprogram::WaitForMainWindow(next.id);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(realprogram::CloseAndWait(next, window), 0u);
}

}  // namespace
