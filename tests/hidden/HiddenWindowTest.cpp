// The hidden-file search through the main window's page and the result window it opens:
// a real main window, real files on the removable drive E:, clicks delivered to the buttons.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TestDrives.h"
#include "hidden/FindMod.h"
#include "hidden/frmResult.h"
#include "ui/Pictures.h"
#include "win/Handle.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;
using Texts = std::vector<std::wstring>;
constexpr DWORD H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM;
const std::wstring kTitle = L"Corvane™";

// Keeps only the hidden and system bits of a path's attributes, so the folder E:\d, made hidden,
// gives exactly H even though it also carries the directory bit; 0 means the entry is plain.
DWORD HS(const std::wstring& path) { return testdrives::Attributes(path) & (H | S); }

// The result window's pictures are compared to these by handle, so a language case passes only
// when the window shows the very bitmap at that index of the list.
HBITMAP ResultPicture(int index) { return pictures::Get(pictures::List::ResultImageList1, index); }

// Each test starts with an empty E:, a loaded main window shown without taking activation, and the
// hidden page open with its messages pumped; the tests drive it only by clicks and queued
// message-box answers.
class HiddenWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    testdrives::EmptyDrive(testdrives::kRemovable);
    CreateMain();
    // An ASSERT in SetUp ends the test before its body when the main window fails to load.
    ASSERT_TRUE(main.Form_Load());
    main.ShowCentred(SW_SHOWNOACTIVATE);
    main.ShowHiddenPage();  // E:\ and G:\, the first chosen
    PumpMessages();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    // Checked after the base TearDown, which takes the main window down; a result window still
    // current there has outlived its owner.
    EXPECT_EQ(frmResult::Current(), nullptr) << "the result window goes with the main window";
    // Emptied again so entries a test made, or un-hid, never reach the next test's search.
    testdrives::EmptyDrive(testdrives::kRemovable);
  }

  // Three hidden entries, in walk order E:\d, E:\f, E:\d\g, and a plain file.
  void MakeHiddenTree() {
    // A hidden folder holding a system-only file, plus a hidden-only file; the plain file has
    // neither bit and must never be listed.
    MakeFolder(L"E:\\d", H);
    MakeFile(L"E:\\d\\g", "g", S);
    MakeFile(L"E:\\f", "f", H);
    MakeFile(L"E:\\plain", "p");
  }

  // A left click on the page's search button, answering the question with answer.
  void Search(int answer = IDYES) {
    // The answer is queued before the click because the question box comes up while the click is
    // being handled.
    boxes.QueueAnswer(answer);
    ClickWith(main.HiddenStartBtn.hwnd(), win::MouseLeft);
    PumpMessages();
  }

  // The window the last search opened, reported as a test failure when there is none.
  frmResult& ResultWindow() {
    frmResult* result = frmResult::Current();
    if (!result) ADD_FAILURE() << "no result window";
    return *result;
  }

  bool MainEnabled() const { return IsWindowEnabled(main.hwnd()) != FALSE; }
};

TEST_F(HiddenWindowTest, AnsweringNoChangesNothing) {
  MakeHiddenTree();
  Search(IDNO);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, L"E:\\ 드라이브를 검사하시겠습니까?");
  EXPECT_EQ(boxes.shown()[0].owner, main.hwnd());
  EXPECT_EQ(main.Label2.Text(), L"숨김파일을 찾을 드라이브를 선택해주세요.");
  // E:\d keeps its hidden bit because the walk never ran; a walk would make folders plain as it
  // finds them.
  EXPECT_EQ(HS(L"E:\\d"), H);
  EXPECT_EQ(frmResult::Current(), nullptr);
  EXPECT_TRUE(MainEnabled());
}

TEST_F(HiddenWindowTest, NothingFoundOpensNoWindow) {
  MakeFile(L"E:\\plain", "p");
  Search();
  // The question first, then the nothing-found box, both over the main window.
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].text, L"숨김파일이 발견되지 않았습니다.");
  EXPECT_EQ(boxes.shown()[1].owner, main.hwnd());
  EXPECT_EQ(main.Label2.Text(), L"작업 완료되었습니다.");
  EXPECT_EQ(frmResult::Current(), nullptr);
  EXPECT_TRUE(MainEnabled());
  // No work is left under way once the search ends.
  EXPECT_FALSE(main.Busy());
}

// Emptying HList leaves no drive to search, so the one box is the error, shown without asking the
// question.
TEST_F(HiddenWindowTest, NoDriveToSearchIsAnError) {
  main.LangType = LangEnglish;
  main.HList.Clear();
  Search();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, L"Error occurred.");
  EXPECT_EQ(boxes.shown()[0].title, L"오류");
  EXPECT_EQ(boxes.shown()[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(frmResult::Current(), nullptr);
}

// A right click is ignored, and so is a left click while a WorkScope marks work under way; neither
// asks the question nor touches E:\d.
TEST_F(HiddenWindowTest, RightClickOrWorkUnderWayStartsNoSearch) {
  MakeHiddenTree();
  ClickWith(main.HiddenStartBtn.hwnd(), win::MouseRight);
  {
    frmMain::WorkScope work(main);
    ClickWith(main.HiddenStartBtn.hwnd(), win::MouseLeft);
  }
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(HS(L"E:\\d"), H);
}

TEST_F(HiddenWindowTest, ClosingTheMainWindowDuringTheWalkEndsItQuietly) {
  MakeHiddenTree();
  const HWND window = main.hwnd();
  // Posted, not sent, so WM_CLOSE waits in the queue until the walk lets messages through.
  PostMessageW(window, WM_CLOSE, 0, 0);  // handled at the walk's first yield
  boxes.QueueAnswer(IDYES);
  ClickWith(main.HiddenStartBtn.hwnd(), win::MouseLeft);

  ASSERT_EQ(boxes.shown().size(), 1u) << "only the question";
  EXPECT_EQ(frmResult::Current(), nullptr);
  // The click returns with the window still alive; it goes only on the next pump.
  EXPECT_TRUE(IsWindow(window)) << "the window waits for the walk to stop";
  PumpMessages();
  EXPECT_FALSE(IsWindow(window));
}

// What the search shows when it finds entries, in each language.
struct Found {
  Lang lang;
  const wchar_t* count;
  const wchar_t* header;
  int title, unHidden;  // pictures of ImageList1
};

// Names the case by language so test output shows it readably instead of as bytes.
void PrintTo(const Found& c, std::ostream* os) { *os << (c.lang == LangEnglish ? "English" : "Korean"); }

class FoundTest : public HiddenWindowTest, public ::testing::WithParamInterface<Found> {};

TEST_P(FoundTest, ResultWindowListsTheEntriesCheckedOverADisabledMainWindow) {
  const Found& c = GetParam();
  main.LangType = c.lang;
  MakeHiddenTree();
  Search();

  frmResult& result = ResultWindow();
  ASSERT_TRUE(result.hwnd());
  // Walk order: a folder's hidden entries at the drive root come before those inside it, so E:\d\g
  // comes last.
  EXPECT_EQ(Rows(result.Searched), (Texts{L"E:\\d", L"E:\\f", L"E:\\d\\g"}));
  for (int row = 0; row < result.Searched.Count(); ++row) EXPECT_TRUE(result.Searched.Checked(row)) << row;
  EXPECT_EQ(HS(L"E:\\d"), 0u) << "hidden folders are plain as soon as they are found";
  // Hidden files, unlike folders, keep their bit until the un-hide command clears it.
  EXPECT_EQ(HS(L"E:\\f"), H);

  // The count, in front of the result window, after it is up.
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].text, c.count);
  EXPECT_EQ(boxes.shown()[1].title, kTitle);
  // Owned by the result window, so the count box comes after that window is up.
  EXPECT_EQ(boxes.shown()[1].owner, result.hwnd());

  // A visible borderless window of its own, owned by the main window, centred on it, with no
  // taskbar button; the main window disabled under it.
  EXPECT_TRUE(IsWindowVisible(result.hwnd()));
  EXPECT_EQ(GetWindow(result.hwnd(), GW_OWNER), main.hwnd());
  // Without WS_EX_APPWINDOW an owned window gets no taskbar button.
  EXPECT_EQ(GetWindowLongW(result.hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  EXPECT_EQ(GetWindowLongW(result.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  RECT r, m;
  GetWindowRect(result.hwnd(), &r);
  GetWindowRect(main.hwnd(), &m);
  EXPECT_EQ(r.right - r.left, 471);
  EXPECT_EQ(r.bottom - r.top, 246);
  // Compares doubled centres, since left + right is twice the centre x; the tolerance of 1 absorbs
  // rounding when the two widths differ by an odd number, e.g. a main window from 0 to 800 gives
  // 800 and a result window from 164 to 635 gives 799.
  EXPECT_LE(std::abs((r.left + r.right) - (m.left + m.right)), 1);
  EXPECT_LE(std::abs((r.top + r.bottom) - (m.top + m.bottom)), 1);
  EXPECT_EQ(result.Text(), L"Scan Hidden Files.");
  EXPECT_FALSE(MainEnabled());
  EXPECT_EQ(main.Label2.Text(), c.lang == LangEnglish ? L"Done." : L"작업 완료되었습니다.");

  // The language of the window's title, column header and un-hide button.
  EXPECT_EQ(result.Image1.Picture(), ResultPicture(c.title));
  EXPECT_EQ(result.Searched.Header(0), c.header);
  EXPECT_EQ(result.UnHiddenBtn.Picture(), ResultPicture(c.unHidden));
}

// The count texts end with two line breaks; the third argument makes the test names "Korean" and
// "English".
INSTANTIATE_TEST_SUITE_P(Languages, FoundTest,
                         ::testing::Values(Found{LangKorean, L"3개 폴더 및 파일이 발견되었습니다.\r\n\r\n",
                                                 L"발견된 파일 및 폴더", 5, 4},
                                           Found{LangEnglish, L"Found 3 Folders or Files.\r\n\r\n", L"Location", 6, 8}),
                         [](const auto& info) { return info.param.lang == LangEnglish ? "English" : "Korean"; });

// The un-hide command with the rows left checked.
struct UnHide {
  const char* name;
  std::vector<bool> checked;  // E:\d, E:\f, E:\d\g
  Texts rowsLeft;
  std::wstring box;
  // Whether the result window is still open after the command, which is the case only when some
  // rows remain.
  bool windowStays;
};

void PrintTo(const UnHide& c, std::ostream* os) { *os << c.name; }

class UnHideTest : public HiddenWindowTest, public ::testing::WithParamInterface<UnHide> {};

TEST_P(UnHideTest, ClearsTheCheckedRowsOnly) {
  const UnHide& c = GetParam();
  MakeHiddenTree();
  Search();
  frmResult& result = ResultWindow();
  const HWND window = result.hwnd();
  // Overrides the all-checked state the search left.
  for (int row = 0; row < 3; ++row) result.Searched.SetChecked(row, c.checked[row]);
  // Cleared so only the un-hide command's box is counted.
  boxes.clear();

  ClickWith(result.UnHiddenBtn.hwnd(), win::MouseLeft);

  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, c.box);
  EXPECT_EQ(boxes.shown()[0].owner, window);
  // E:\d is not checked here: the search already made it plain whatever its row says.
  EXPECT_EQ(HS(L"E:\\f"), c.checked[1] ? 0u : H);
  EXPECT_EQ(HS(L"E:\\d\\g"), c.checked[2] ? 0u : S);
  EXPECT_EQ(frmResult::Current() != nullptr, c.windowStays);
  // The main window is enabled again exactly when the result window has closed.
  EXPECT_EQ(MainEnabled(), !c.windowStays);
  if (c.windowStays) {
    // Read through result only while the window exists.
    EXPECT_EQ(Rows(result.Searched), c.rowsLeft);
  }
}

// "All" empties the list and closes the window; "None" shows a prompt instead of the done box and
// leaves every row in place.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnHideTest,
    ::testing::Values(UnHide{"All", {true, true, true}, {}, L"완료되었습니다.", false},
                      UnHide{"Some", {false, true, false}, {L"E:\\d", L"E:\\d\\g"}, L"완료되었습니다.", true},
                      UnHide{"None", {false, false, false}, {L"E:\\d", L"E:\\f", L"E:\\d\\g"},
                             L"숨김 속성을 해제 할 항목을 체크하세요.", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Non-white pixels of a window's client area within rect, as it is on the screen now.
int InkIn(HWND window, RECT rect) {
  // Reads back the window's pixels with one GetPixel call each, so only small rectangles are
  // practical.
  HDC dc = GetDC(window);
  int ink = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) ink += GetPixel(dc, x, y) != RGB(255, 255, 255);
  ReleaseDC(window, dc);
  return ink;
}

// Over many rows the list does not repaint while rows go (minutes under Wine otherwise), and
// repaints once they are gone: the rows left are drawn, and nothing of the others stays.
TEST_F(HiddenWindowTest, UnHideOfManyRowsLeavesTheListRepainted) {
  // The folder itself is not hidden, so the search lists only the 1200 files.
  constexpr int kFiles = 1200;
  MakeFolder(L"E:\\many");
  for (int i = 0; i < kFiles; ++i) {
    const std::wstring path = L"E:\\many\\hidden file number " + std::to_wstring(1000 + i);
    // CREATE_NEW with H creates each file already hidden; the handle is closed at the end of each
    // pass of the loop.
    win::FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, H, nullptr));
    ASSERT_TRUE(file) << "error " << GetLastError();
  }
  Search();
  frmResult& result = ResultWindow();
  ASSERT_EQ(result.Searched.Count(), kFiles);
  // Paths are read back from the list, not built, so the test depends on no walk order among the
  // files.
  const std::wstring first = result.Searched.Cell(0, 0), middle = result.Searched.Cell(kFiles / 2, 0),
                     last = result.Searched.Cell(kFiles - 1, 0);
  result.Searched.SetChecked(0, false);
  // Unchecking the first and last rows keeps them, while every other row is un-hidden and removed.
  result.Searched.SetChecked(kFiles - 1, false);
  PumpMessages();
  const HWND list = result.Searched.hwnd();
  RECT client, kept;
  GetClientRect(list, &client);
  ListView_GetItemRect(list, 1, &kept, LVIR_BOUNDS);
  // The client area below the second row, which must be blank once only two rows remain.
  const RECT below = {client.left, kept.bottom + 1, client.right, client.bottom};
  // A precondition: without ink here beforehand, a blank area afterwards would prove nothing.
  ASSERT_GT(InkIn(list, below), 0) << "rows are drawn below the second one before the command";
  boxes.clear();

  ClickWith(result.UnHiddenBtn.hwnd(), win::MouseLeft);

  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, L"완료되었습니다.");
  EXPECT_EQ(Rows(result.Searched), (Texts{first, last}));
  EXPECT_EQ(HS(first), H);
  EXPECT_EQ(HS(middle), 0u);
  EXPECT_EQ(HS(last), H);
  PumpMessages();
  EXPECT_EQ(InkIn(list, below), 0) << "the list still shows rows that are gone";
  // The label rectangle of the first row left, which must have been drawn again.
  ListView_GetItemRect(list, 0, &kept, LVIR_LABEL);
  EXPECT_GT(InkIn(list, kept), 0) << "the first row left is not drawn";
}

TEST_F(HiddenWindowTest, RightClickOnUnHiddenBtnDoesNothing) {
  MakeHiddenTree();
  Search();
  frmResult& result = ResultWindow();
  boxes.clear();

  ClickWith(result.UnHiddenBtn.hwnd(), win::MouseRight);

  // The button records which mouse button was used, yet a right click runs no command.
  EXPECT_EQ(result.MouseBtn(), win::MouseRight);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(result.Searched.Count(), 3);
  EXPECT_EQ(HS(L"E:\\f"), H);
}

TEST_F(HiddenWindowTest, EveryWayOfClosingEnablesTheMainWindow) {
  const struct {
    const char* way;
    void (*close)(frmResult&);
  } ways[] = {
      {"close button", [](frmResult& r) { ClickWith(r.resultCloseBtn.hwnd(), win::MouseLeft); }},
      {"close button, right", [](frmResult& r) { ClickWith(r.resultCloseBtn.hwnd(), win::MouseRight); }},
      {"WM_CLOSE", [](frmResult& r) { SendMessageW(r.hwnd(), WM_CLOSE, 0, 0); }},
      {"Alt+F4", [](frmResult& r) { SendMessageW(r.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  // One hidden file, so each search opens a window.
  MakeFile(L"E:\\f", "f", H);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    Search();
    ASSERT_FALSE(MainEnabled());
    way.close(ResultWindow());
    PumpMessages();
    EXPECT_EQ(frmResult::Current(), nullptr);
    EXPECT_TRUE(MainEnabled());
    // Closing is not un-hiding: the file keeps its bit.
    EXPECT_EQ(HS(L"E:\\f"), H) << "closing changes no file";
  }

  // A later search has a new window with only its own rows.
  MakeFile(L"E:\\f2", "f", S);
  Search();
  EXPECT_EQ(Rows(ResultWindow().Searched), (Texts{L"E:\\f", L"E:\\f2"}));
}

TEST_F(HiddenWindowTest, ClosingTheMainWindowTakesTheResultWindowAlong) {
  MakeFile(L"E:\\f", "f", H);
  Search();
  const HWND result = ResultWindow().hwnd();
  // Closing the owner destroys the owned result window with it.
  main.Close();
  EXPECT_FALSE(IsWindow(result));
  EXPECT_EQ(frmResult::Current(), nullptr);
}

}  // namespace
