/*
 * Tests HiddenSearch::ScanHiddenFiles and HiddenSearch::UnHideChecked through fake hosts, in
 * English and Korean. FakeMainWindow supplies the drive and owner, collects status text, tells the
 * walk whether to go on, and records the load and show steps with the state at show time.
 * FakeResultWindow plays the result list of checked rows. MessageBoxRecorder captures each box's
 * text, title, style and owner and answers questions from its queue, while attributes on drive E:
 * show what each command changed.
 */
#include "hidden/HiddenSearch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "MessageBoxRecorder.h"
#include "TestDrives.h"
#include "hidden/FindMod.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;
constexpr DWORD H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM, R = FILE_ATTRIBUTE_READONLY;
// These are never passed to the system here; they are only compared with each recorded box's
// owner.
const HWND kMain = reinterpret_cast<HWND>(0x1234);
const HWND kResult = reinterpret_cast<HWND>(0x5678);
const std::wstring kTitle = L"Corvane™";

DWORD HSR(const std::wstring& path) { return testdrives::Attributes(path) & (H | S | R); }

// Stands in for the main window.
class FakeMainWindow : public HiddenSearch::SearchHost {
 public:
  FakeMainWindow(bool english, const MessageBoxRecorder& boxes) : english_(english), boxes_(boxes) {}

  bool English() const override { return english_; }
  HWND Owner() const override { return kMain; }
  std::optional<std::wstring> SelectedDrive() const override { return drive; }
  void SetStatus(const std::wstring& text) override { status.push_back(text); }
  // Returning false tells the walk to stop, as when the window is closing.
  bool YieldToMessageLoop() override { return !closing; }
  bool LoadResultWindow(const std::vector<std::wstring>& paths) override {
    steps.push_back(L"load");
    rows = paths;
    // False makes the search report an error without calling ShowResultWindow.
    return loadSucceeds;
  }
  bool ShowResultWindow() override {
    steps.push_back(L"show");
    // Captured at show time, so tests can check that HiddenList is already emptied and that only
    // the question came before the window.
    listEmptyWhenShown = FindMod::HiddenList.empty();
    boxesBeforeShow = boxes_.shown().size();
    return true;
  }

  std::optional<std::wstring> drive = L"E:\\";
  bool closing = false;
  bool loadSucceeds = true;
  std::vector<std::wstring> status, steps, rows;
  bool listEmptyWhenShown = false;
  std::size_t boxesBeforeShow = 0;

 private:
  bool english_;
  const MessageBoxRecorder& boxes_;
};

struct Texts {
  bool english;
  // The expected texts of one language; found5 matches the five finds of the first test, with its
  // trailing blank lines.
  std::wstring question, done, found5, nothing, error;
};

const Texts kEnglish{true,
                     L"Do you want to scan 'E:\\' Drive?",
                     L"Done.",
                     L"Found 5 Folders or Files.\r\n\r\n",
                     L"Didn't Find Hidden Files.",
                     L"Error occurred."};
const Texts kKorean{false,
                    L"E:\\ 드라이브를 검사하시겠습니까?",
                    L"작업 완료되었습니다.",
                    L"5개 폴더 및 파일이 발견되었습니다.\r\n\r\n",
                    L"숨김파일이 발견되지 않았습니다.",
                    L"오류가 발생하였습니다."};

class ScanHiddenFilesTest : public ::testing::TestWithParam<Texts> {
 protected:
  void SetUp() override {
    testdrives::EmptyDrive(testdrives::kRemovable);
    // A leftover count, so tests can see it replaced by a search or still 7 when none ran.
    FindMod::HiddenCount = 7;  // left by an earlier search
  }
  void ExpectBox(std::size_t index, const std::wstring& text, const std::wstring& title, UINT style) {
    ASSERT_LT(index, boxes.shown().size());
    EXPECT_EQ(boxes.shown()[index].text, text);
    EXPECT_EQ(boxes.shown()[index].title, title);
    EXPECT_EQ(boxes.shown()[index].style, style);
    EXPECT_EQ(boxes.shown()[index].owner, kMain);
  }
  // texts and boxes are declared before main, so they are built first; main holds a reference to
  // boxes, which already exists.
  const Texts& texts = GetParam();
  MessageBoxRecorder boxes;
  FakeMainWindow main{GetParam().english, boxes};
};

TEST_P(ScanHiddenFilesTest, FoundEntriesGoToTheResultWindowThenTheCount) {
  MakeFolder(L"E:\\d1", H);
  MakeFile(L"E:\\d1\\f1", {}, H);
  MakeFile(L"E:\\f2", {}, S);
  MakeFolder(L"E:\\d3", S | H);
  MakeFile(L"E:\\f4", {}, H | R);
  MakeFile(L"E:\\plain", "x");
  boxes.QueueAnswer(IDYES);

  HiddenSearch::ScanHiddenFiles(main);

  ASSERT_EQ(boxes.shown().size(), 2u);
  ExpectBox(0, texts.question, kTitle, 0x124);
  ExpectBox(1, texts.found5, kTitle, 0x40);
  // The root's finds come in name order, then d1's file; plain is not listed.
  EXPECT_EQ(main.rows, (std::vector<std::wstring>{L"E:\\d1", L"E:\\d3", L"E:\\f2", L"E:\\f4", L"E:\\d1\\f1"}));
  EXPECT_EQ(main.steps, (std::vector<std::wstring>{L"load", L"show"}));
  EXPECT_TRUE(main.listEmptyWhenShown) << "the found paths are handed over, then dropped";
  EXPECT_EQ(main.boxesBeforeShow, 1u) << "the count comes after the window is up";
  EXPECT_EQ(main.status.back(), texts.done);
  // The count is replaced, not added to the earlier 7.
  EXPECT_EQ(FindMod::HiddenCount, 5u);
  // The walk itself made the folders plain.
  EXPECT_EQ(HSR(L"E:\\d1"), 0u);
  EXPECT_EQ(HSR(L"E:\\d3"), 0u);
  EXPECT_EQ(HSR(L"E:\\f4"), H | R) << "files change only through the un-hide command";
}

TEST_P(ScanHiddenFilesTest, NothingFoundOpensNoWindow) {
  MakeFile(L"E:\\plain", "x");
  MakeFolder(L"E:\\folder");
  // F: has no medium, and an absent drive reads as nothing found, not as an error.
  for (const wchar_t* drive : {L"E:\\", L"F:\\" /* removed since the list was filled */}) {
    boxes.clear();
    main.status.clear();
    main.drive = drive;
    boxes.QueueAnswer(IDYES);

    HiddenSearch::ScanHiddenFiles(main);

    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, texts.nothing);
    EXPECT_EQ(boxes.shown()[1].style, 0x40u);
    EXPECT_EQ(main.status.back(), texts.done);
    // steps is never cleared, so being empty after both rounds means neither opened a window.
    EXPECT_TRUE(main.steps.empty());
    EXPECT_EQ(FindMod::HiddenCount, 0u);
  }
}

TEST_P(ScanHiddenFilesTest, AnsweringNoChangesNothing) {
  MakeFolder(L"E:\\d", H);
  boxes.QueueAnswer(IDNO);

  HiddenSearch::ScanHiddenFiles(main);

  ASSERT_EQ(boxes.shown().size(), 1u);
  ExpectBox(0, texts.question, kTitle, 0x124);
  // Answering No stops before any status or walk, so the count keeps its 7 and the folder stays
  // hidden.
  EXPECT_TRUE(main.status.empty());
  EXPECT_TRUE(main.steps.empty());
  EXPECT_EQ(FindMod::HiddenCount, 7u);
  EXPECT_EQ(HSR(L"E:\\d"), H);
}

TEST_P(ScanHiddenFilesTest, NoSelectedDriveIsAnError) {
  // Without a drive no question is asked, and the error box has the same Korean title in both
  // languages.
  main.drive.reset();

  HiddenSearch::ScanHiddenFiles(main);

  ASSERT_EQ(boxes.shown().size(), 1u);
  ExpectBox(0, texts.error, L"오류", 0x30);
  EXPECT_EQ(FindMod::HiddenCount, 7u);
}

TEST_P(ScanHiddenFilesTest, AFailingWindowStepIsAnError) {
  MakeFile(L"E:\\h", {}, H);
  main.loadSucceeds = false;
  boxes.QueueAnswer(IDYES);

  HiddenSearch::ScanHiddenFiles(main);

  // The question comes first, then the error; show is never reached after the failed load.
  ASSERT_EQ(boxes.shown().size(), 2u);
  ExpectBox(1, texts.error, L"오류", 0x30);
  EXPECT_EQ(main.steps, std::vector<std::wstring>{L"load"});
}

INSTANTIATE_TEST_SUITE_P(Languages, ScanHiddenFilesTest, ::testing::Values(kEnglish, kKorean),
                         [](const ::testing::TestParamInfo<Texts>& info) {
                           return std::string(info.param.english ? "English" : "Korean");
                         });

// The yield already says stop, so the walk ends after reporting E:\a, and no count box or window
// follows.
TEST(ScanHiddenFilesClosingTest, AWalkEndedByClosingShowsNothingMore) {
  testdrives::EmptyDrive(testdrives::kRemovable);
  MakeFile(L"E:\\a", {}, H);
  MakeFile(L"E:\\b", {}, H);
  MessageBoxRecorder boxes;
  FakeMainWindow main(true, boxes);
  main.closing = true;
  boxes.QueueAnswer(IDYES);

  HiddenSearch::ScanHiddenFiles(main);

  EXPECT_EQ(boxes.shown().size(), 1u) << "only the question";
  EXPECT_EQ(main.status, std::vector<std::wstring>{L"E:\\a"});
  EXPECT_TRUE(main.steps.empty());
}

// Stands in for the result window's list.
class FakeResultWindow : public HiddenSearch::ResultRows {
 public:
  struct Row {
    std::wstring path;
    bool checked;
  };
  explicit FakeResultWindow(bool english) : english_(english) {}

  bool English() const override { return english_; }
  HWND Owner() const override { return kResult; }
  std::size_t RowCount() const override { return rows.size(); }
  std::wstring RowText(std::size_t row) const override { return rows.at(row).path; }
  bool RowChecked(std::size_t row) const override { return rows.at(row).checked; }
  // Each removal moves every later row down one index.
  void RemoveRow(std::size_t row) override { rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row)); }
  void Unload() override { unloaded = true; }

  std::vector<Row> rows;
  bool unloaded = false;

 private:
  bool english_;
};

struct UnHideCase {
  const char* name;
  bool english;
  std::vector<bool> checked;  // for E:\1 .. E:\4 (E:\3 is gone before the command)
  std::wstring message;
  std::vector<std::wstring> rowsLeft;
  bool unloaded;
};

class UnHideCheckedTest : public ::testing::TestWithParam<UnHideCase> {};

TEST_P(UnHideCheckedTest, ClearsAndRemovesTheCheckedRows) {
  const UnHideCase& c = GetParam();
  testdrives::EmptyDrive(testdrives::kRemovable);
  const std::vector<std::wstring> paths = {L"E:\\1", L"E:\\2", L"E:\\3", L"E:\\4"};
  MakeFile(paths[0], {}, H | R);
  MakeFile(paths[1], {}, S);
  // E:\3 is never made, so unhiding it fails while its row is still handled.
  MakeFolder(paths[3], H);
  FakeResultWindow window(c.english);
  // There are only as many rows as checked entries, so NoneKorean lists two and EmptyList none.
  for (std::size_t i = 0; i < c.checked.size(); ++i) window.rows.push_back({paths[i], c.checked[i]});
  MessageBoxRecorder boxes;

  HiddenSearch::UnHideChecked(window);

  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, c.message);
  EXPECT_EQ(boxes.shown()[0].title, kTitle);
  EXPECT_EQ(boxes.shown()[0].style, 0x40u);
  EXPECT_EQ(boxes.shown()[0].owner, kResult);
  std::vector<std::wstring> left;
  for (const auto& row : window.rows) left.push_back(row.path);
  EXPECT_EQ(left, c.rowsLeft);
  EXPECT_EQ(window.unloaded, c.unloaded);
  // The attributes as made; the 0 for E:\3 is never used.
  const DWORD before[] = {H | R, S, 0, H};
  for (std::size_t i = 0; i < c.checked.size(); ++i) {
    if (i == 2) continue;  // gone: its failure is ignored
    // Checked rows end plain, whatever they held, and unchecked ones keep theirs.
    EXPECT_EQ(HSR(paths[i]), c.checked[i] ? 0u : before[i]) << testing::PrintToString(paths[i]);
  }
}

// In Some, E:\2 and E:\3 are checked and both rows go, E:\3 though missing; only All unloads the
// window. None and EmptyList share the nothing-checked message.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnHideCheckedTest,
    ::testing::Values(
        UnHideCase{"All", true, {true, true, true, true}, L"Done.", {}, true},
        UnHideCase{"Some", false, {false, true, true, false}, L"완료되었습니다.", {L"E:\\1", L"E:\\4"}, false},
        UnHideCase{"None", true, {false, false, false, false}, L"You haven't to checked the item.",
                   {L"E:\\1", L"E:\\2", L"E:\\3", L"E:\\4"}, false},
        UnHideCase{"NoneKorean", false, {false, false}, L"숨김 속성을 해제 할 항목을 체크하세요.", {L"E:\\1", L"E:\\2"},
                   false},
        UnHideCase{"EmptyList", true, {}, L"You haven't to checked the item.", {}, false}),
    [](const ::testing::TestParamInfo<UnHideCase>& info) { return std::string(info.param.name); });

}  // namespace
