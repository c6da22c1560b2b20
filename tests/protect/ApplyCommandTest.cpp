/*
 * Runs the protection page's apply command, ApplyStart, against real test drives C:, D:, E: and
 * G:, with a FakePage that records what the command writes to the page and a MessageBoxRecorder
 * that records its boxes. The command lists each ready drive with its kind, stops with a warning
 * and sends the page to the scan page when a drive it sees holds an autorun.inf file, and
 * otherwise protects or unprotects the drives of the chosen kind and marks their rows. Some tests
 * pass a fixed drive-kind map to reach the no-drive, left-out and error outcomes. Every test
 * begins and ends with the same cleaning step.
 */
#include "protect/ApplyCommand.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "MessageBoxRecorder.h"
#include "TestDrives.h"
#include "protect/FolderGuard.h"
#include "protect/Protection.h"
#include "protect/ProtectionFolder.h"

namespace {

using Protection::KindOption;

// One list row as the fake page stores it; operator== lets whole row vectors be compared in
// EXPECT_EQ.
struct Row {
  std::wstring root, type, status;
  bool operator==(const Row& o) const { return root == o.root && type == o.type && status == o.status; }
};

// Prints through PrintToString so failure messages show the wide strings readably.
std::ostream& operator<<(std::ostream& os, const Row& row) {
  return os << testing::PrintToString(row.root) << " " << testing::PrintToString(row.type) << " "
            << testing::PrintToString(row.status);
}

// The protection page, as the command sees it.
class FakePage : public Protection::ProtectionPage {
 public:
  bool english = false;
  bool protect = true;
  KindOption kind = KindOption::AllDrive;
  // -1 fails no row; with 1, the second AddDriveRow call returns -1 and adds nothing.
  int failAddingRow = -1;  // the index of the row that cannot be added
  std::vector<Row> rows;
  std::wstring label = L"Press 'Apply' Button.";
  int scanPageShown = 0;
  // The number of boxes already shown when GoToScanPage ran, recorded only when boxes is set, so a
  // test can check the order.
  size_t boxesBeforeScanPage = 0;
  const MessageBoxRecorder* boxes = nullptr;

  // Boxes of the command get no owner window.
  HWND Owner() const override { return nullptr; }
  bool IsEnglish() const override { return english; }
  void ClearDriveList() override { rows.clear(); }
  int AddDriveRow(const std::wstring& root, const std::wstring& type) override {
    if (static_cast<int>(rows.size()) == failAddingRow) return -1;
    rows.push_back({root, type, L""});
    return static_cast<int>(rows.size()) - 1;
  }
  // at() throws on a row index the page never handed out.
  void SetDriveStatus(int row, const std::wstring& status) override { rows.at(row).status = status; }
  int DriveRowCount() const override { return static_cast<int>(rows.size()); }
  void SetStatusLine(const std::wstring& text) override { label = text; }
  bool ProtectChosen() const override { return protect; }
  KindOption ChosenKind() const override { return kind; }
  void SetDriveNo(short) override {}
  void GoToScanPage() override {
    ++scanPageShown;
    if (boxes) boxesBeforeScanPage = boxes->shown().size();
  }
};

const std::wstring kTitle = L"Corvane\u2122";
// The static_assert pins these to the standard message-box values.
constexpr UINT kExclamation = MB_OK | MB_ICONEXCLAMATION;  // 0x30
constexpr UINT kInformation = MB_OK | MB_ICONINFORMATION;  // 0x40
static_assert(kExclamation == 0x30 && kInformation == 0x40);

// Drive numbers count from A as 1: 'C' is 67, and 67 - 64 gives 3.
int Number(wchar_t letter) { return letter - 64; }

// Every ready drive of the test prefix: C: is the prefix's own drive_c, a fixed drive too.
constexpr wchar_t kDrives[] = {L'C', L'D', L'E', L'G'};

// Drives a command may plant on: the test drives are emptied, C: only loses what the
// command could have put there.
class ApplyCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // Removes C:'s protection first, since C: is a real drive that is not emptied, then checks that
  // nothing remains there; the ASSERT ends only this function, not the test.
  static void Clean() {
    Protection::UnProtectDrive(Number(L'C'));
    ASSERT_FALSE(testdrives::Exists(L"C:\\autorun.inf"));
    testdrives::EmptyTestDrives();
  }

  MessageBoxRecorder boxes;
};

// ---- The kind-option table, protecting and removing, in both languages ----

struct KindCase {
  const char* name;
  bool english;
  bool protect;
  KindOption kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class KindOptionTest : public ApplyCommandTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindOptionTest, ListsEveryReadyDriveAndActsOnTheChosenKind) {
  const KindCase& c = GetParam();
  if (!c.protect) {
    // Removal cases start with every drive protected so that removing has something to take away.
    for (wchar_t letter : kDrives) Protection::ProtectDrive(Number(letter));
  }
  FakePage page;
  page.english = c.english;
  page.protect = c.protect;
  page.kind = c.kind;

  Protection::ApplyStart(page);

  const std::wstring removable = c.english ? L"Removable Disk" : L"이동식 디스크";
  const std::wstring hdd = c.english ? L"HDD Disk" : L"하드 디스크";
  const std::wstring done = c.english ? L"Apply" : L"적용 완료";
  // E.g. USBDrive leaves C: and D: with an empty status and marks only E: and G:; AllDrive acts on
  // all four.
  const bool fixedActed = c.kind != KindOption::USBDrive;
  const bool removableActed = c.kind != KindOption::HDDDrive;
  const std::vector<Row> expectedRows = {
      {L"C:\\", hdd, fixedActed ? done : L""},
      {L"D:\\", hdd, fixedActed ? done : L""},
      {L"E:\\", removable, removableActed ? done : L""},
      {L"G:\\", removable, removableActed ? done : L""},
  };
  // All ready drives are listed in letter order whatever the kind; only the status depends on it.
  EXPECT_EQ(page.rows, expectedRows);

  for (wchar_t letter : kDrives) {
    const bool acted = letter == L'E' || letter == L'G' ? removableActed : fixedActed;
    // Acted on: the state follows the command; left out: the state stays as it was.
    const bool protectedNow = acted ? c.protect : !c.protect;
    EXPECT_EQ(Protection::IsProtected(testdrives::Root(letter)), protectedNow) << static_cast<char>(letter);
  }

  const std::wstring applied = c.english ? L"Has been applied." : L"적용되었습니다.";
  EXPECT_EQ(page.label, applied);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, applied);
  EXPECT_EQ(boxes.shown()[0].title, kTitle);
  EXPECT_EQ(boxes.shown()[0].style, kInformation);
  EXPECT_EQ(page.scanPageShown, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, KindOptionTest,
    ::testing::Values(KindCase{"ProtectAllEnglish", true, true, KindOption::AllDrive},
                      KindCase{"ProtectAllKorean", false, true, KindOption::AllDrive},
                      KindCase{"ProtectFixedEnglish", true, true, KindOption::HDDDrive},
                      KindCase{"ProtectFixedKorean", false, true, KindOption::HDDDrive},
                      KindCase{"ProtectRemovableEnglish", true, true, KindOption::USBDrive},
                      KindCase{"ProtectRemovableKorean", false, true, KindOption::USBDrive},
                      KindCase{"RemoveAllKorean", false, false, KindOption::AllDrive},
                      KindCase{"RemoveAllEnglish", true, false, KindOption::AllDrive},
                      KindCase{"RemoveFixedEnglish", true, false, KindOption::HDDDrive},
                      KindCase{"RemoveRemovableKorean", false, false, KindOption::USBDrive}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// USBDrive plants on E: and G:; the folder is unlocked so its three entries can be listed.
TEST_F(ApplyCommandTest, ProtectingPlantsTheWholeFolderOnEachDrive) {
  FakePage page;
  page.kind = KindOption::USBDrive;
  Protection::ApplyStart(page);

  for (const wchar_t* folder : {L"E:\\autorun.inf", L"G:\\autorun.inf"}) {
    FolderGuard::UnlockFolder(folder);
    EXPECT_EQ(testdrives::ListFolder(folder).size(), 3u) << testing::PrintToString(std::wstring(folder));
  }
}

// ---- The pre-check ----

struct PreCheckCase {
  const char* name;
  bool english;
  bool protect;
  DWORD attributes;  // of the autorun.inf file on E:, a removable drive the option leaves out
};

void PrintTo(const PreCheckCase& c, std::ostream* os) { *os << c.name; }

class PreCheckTest : public ApplyCommandTest, public ::testing::WithParamInterface<PreCheckCase> {};

// HDDDrive leaves E: out, yet its file still stops the command; G:'s protection folder does not
// count as an autorun.inf file.
TEST_P(PreCheckTest, AnAutorunFileStopsTheCommandBeforeAnyDriveIsTouched) {
  const PreCheckCase& c = GetParam();
  testdrives::MakeFile(L"E:\\autorun.inf", "[autorun]\r\nopen=x.exe\r\n", c.attributes);
  Protection::ProtectDrive(Number(L'G'));  // a protection folder elsewhere passes the check
  FakePage page;
  page.english = c.english;
  page.protect = c.protect;
  page.kind = KindOption::HDDDrive;
  page.boxes = &boxes;
  page.rows.push_back({L"D:\\", L"", L""});  // what the page showed before: the command clears it

  Protection::ApplyStart(page);

  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, c.english ? L"Autorun-Virus is exist.\r\nNavigate to the 'Drive Scan' menu."
                                             : L"Autorun 바이러스가 존재합니다.\r\n드라이브 검사 메뉴로 이동합니다.");
  EXPECT_EQ(boxes.shown()[0].title, kTitle);
  EXPECT_EQ(boxes.shown()[0].style, kExclamation);
  EXPECT_EQ(page.scanPageShown, 1);
  // A count of 1 means the warning was already up when the page moved on.
  EXPECT_EQ(page.boxesBeforeScanPage, 1u) << "the warning comes before the scan page";

  EXPECT_TRUE(page.rows.empty());
  // The command had cleared the list and set the working text, and then stopped without marking
  // any drive.
  EXPECT_EQ(page.label, c.english ? L"Processing..." : L"작업 진행중입니다...");
  EXPECT_FALSE(testdrives::Exists(L"C:\\autorun.inf"));
  EXPECT_FALSE(testdrives::Exists(L"D:\\autorun.inf"));
  EXPECT_EQ(testdrives::Attributes(L"E:\\autorun.inf") & FILE_ATTRIBUTE_DIRECTORY, 0u);
  // The file on E: is left byte for byte, whatever its attributes.
  EXPECT_EQ(testdrives::ReadBytes(L"E:\\autorun.inf"), "[autorun]\r\nopen=x.exe\r\n");
  EXPECT_TRUE(Protection::IsProtected(L"G:\\")) << "the check must not remove anything either";
}

constexpr DWORD kRHS = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
INSTANTIATE_TEST_SUITE_P(Files, PreCheckTest,
                         ::testing::Values(PreCheckCase{"PlainFileProtectKorean", false, true, 0},
                                           PreCheckCase{"PlainFileRemoveEnglish", true, false, 0},
                                           PreCheckCase{"HiddenSystemReadOnlyProtectEnglish", true, true, kRHS},
                                           PreCheckCase{"HiddenSystemReadOnlyRemoveKorean", false, false, kRHS}),
                         [](const ::testing::TestParamInfo<PreCheckCase>& info) { return std::string(info.param.name); });

// Two drives with a file still give only one warning, and the default AllDrive option protects
// nothing.
TEST_F(ApplyCommandTest, TwoDrivesWithAnAutorunFileGiveOneWarning) {
  testdrives::MakeFile(L"D:\\autorun.inf", "[autorun]");
  testdrives::MakeFile(L"G:\\autorun.inf", "[autorun]", FILE_ATTRIBUTE_HIDDEN);
  FakePage page;

  Protection::ApplyStart(page);

  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(page.scanPageShown, 1);
  EXPECT_FALSE(Protection::IsProtected(L"E:\\"));
}

// E: already has its protection folder, which is not taken for an autorun.inf file, so the command
// runs and marks E:, the third row after C: and D:.
TEST_F(ApplyCommandTest, ADriveThatIsAlreadyProtectedIsProcessedAgain) {
  Protection::ProtectDrive(Number(L'E'));
  FolderGuard::UnlockFolder(L"E:\\autorun.inf");
  FakePage page;
  page.kind = KindOption::USBDrive;

  Protection::ApplyStart(page);

  EXPECT_EQ(page.scanPageShown, 0);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].style, kInformation);
  ASSERT_GE(page.rows.size(), 3u);
  EXPECT_EQ(page.rows[2], (Row{L"E:\\", L"이동식 디스크", L"적용 완료"}));
}

// ---- Outcomes through a replaced drive-kind provider ----

// Only these letters are ready drives, of these kinds.
Protection::DriveKindProvider OnlyDrives(std::map<wchar_t, DriveKind> drives) {
  // The map is copied into the lambda; the root's first letter is looked up, and any other letter
  // is no drive, so an empty map gives no ready drive.
  return [drives](const std::wstring& root) {
    const auto found = drives.find(root[0]);
    return found == drives.end() ? DriveKindNone : found->second;
  };
}

TEST_F(ApplyCommandTest, NoReadyDriveSaysThatNoDriveExists) {
  // In each language the status line and the box text are the same sentence.
  for (bool english : {true, false}) {
    boxes.clear();
    FakePage page;
    page.english = english;

    Protection::ApplyStart(page, OnlyDrives({}));

    const std::wstring text = english ? L"Drive does not exist." : L"적용할 드라이브가 없습니다.";
    EXPECT_TRUE(page.rows.empty());
    EXPECT_EQ(page.label, text);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, text);
    EXPECT_EQ(boxes.shown()[0].title, kTitle);
    EXPECT_EQ(boxes.shown()[0].style, kExclamation);
  }
}

// With kind HDDDrive and only removable drives, both are listed with empty status and neither
// protected, yet the result is the information box.
TEST_F(ApplyCommandTest, ListedButLeftOutDrivesStillCountAsApplied) {
  FakePage page;
  page.english = true;
  page.kind = KindOption::HDDDrive;

  Protection::ApplyStart(page, OnlyDrives({{L'E', DriveKindRemovable}, {L'G', DriveKindRemovable}}));

  EXPECT_EQ(page.rows, (std::vector<Row>{{L"E:\\", L"Removable Disk", L""}, {L"G:\\", L"Removable Disk", L""}}));
  EXPECT_FALSE(Protection::IsProtected(L"E:\\"));
  EXPECT_FALSE(Protection::IsProtected(L"G:\\"));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, L"Has been applied.");
  EXPECT_EQ(boxes.shown()[0].style, kInformation);
}

TEST_F(ApplyCommandTest, ADriveThePreCheckDoesNotSeeIsNotChecked) {
  // The provider does not report D:, so the pre-check skips its file and E: is protected.
  testdrives::MakeFile(L"D:\\autorun.inf", "[autorun]");  // D: reported as no drive
  FakePage page;
  page.kind = KindOption::USBDrive;

  Protection::ApplyStart(page, OnlyDrives({{L'E', DriveKindRemovable}}));

  EXPECT_EQ(page.scanPageShown, 0);
  EXPECT_EQ(page.rows, (std::vector<Row>{{L"E:\\", L"이동식 디스크", L"적용 완료"}}));
  EXPECT_TRUE(Protection::IsProtected(L"E:\\"));
}

TEST_F(ApplyCommandTest, AnErrorInTheDriveLoopGivesTwoErrorBoxes) {
  for (bool english : {false, true}) {
    // Emptied at the start of each pass so D:, protected in the first pass, starts unprotected in
    // the second.
    testdrives::EmptyTestDrives();
    boxes.clear();
    FakePage page;
    page.english = english;
    // D: is added and protected, then E:'s row is refused, which ends the loop.
    page.failAddingRow = 1;  // D: is listed and protected, E: cannot be listed

    Protection::ApplyStart(page, OnlyDrives({{L'D', DriveKindFixed}, {L'E', DriveKindRemovable},
                                             {L'G', DriveKindRemovable}}));

    const std::wstring text = english ? L"Error occurred." : L"오류가 발생하였습니다.";
    EXPECT_EQ(page.label, text);
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const ShownMessage& box : boxes.shown()) {
      EXPECT_EQ(box.text, text);
      EXPECT_EQ(box.title, kTitle);
      EXPECT_EQ(box.style, kExclamation);
    }
    // Only D: is listed, marked done, before the error.
    EXPECT_EQ(page.rows, (std::vector<Row>{{L"D:\\", english ? L"HDD Disk" : L"하드 디스크",
                                            english ? L"Apply" : L"적용 완료"}}));
    EXPECT_TRUE(Protection::IsProtected(L"D:\\"));
    EXPECT_FALSE(Protection::IsProtected(L"E:\\"));
    EXPECT_FALSE(Protection::IsProtected(L"G:\\")) << "drives after the error are not touched";
  }
}

TEST_F(ApplyCommandTest, AThrowingPageCallbackIsTheSameError) {
  struct ThrowingPage : FakePage {
    // An exception from a page callback gives the same two error boxes and default-language status
    // as a refused row, with E: left unprotected.
    KindOption ChosenKind() const override { throw std::runtime_error("option unreadable"); }
  } page;

  Protection::ApplyStart(page, OnlyDrives({{L'E', DriveKindRemovable}}));

  EXPECT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(page.label, L"오류가 발생하였습니다.");
  EXPECT_FALSE(Protection::IsProtected(L"E:\\"));
}

}  // namespace
