// The page state machine of the main window: every tab and refresh button on every page,
// clicked through the buttons' own mouse messages.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TestDrives.h"

namespace {

using Texts = std::vector<std::wstring>;

// Short names for the four pages: S is Main_S, R is Main_1, P is Main_2 and H is Main_3, as GoTo
// and Visible map them.
enum Page { S, R, P, H };
// What one click does to a list or label. Keep leaves the marker, Empty clears a list, Fill gives
// a list its drives, and Prompt puts the page's prompt in a label.
enum Effect { Keep, Empty, Fill, Prompt };

const Texts kScanDrives = {L"C:\\", L"D:\\", L"E:\\", L"G:\\"};
const Texts kRemovableDrives = {L"E:\\", L"G:\\"};
const std::wstring kMarkerRow = L"Z:\\";
const std::wstring kMarkerText = L"marker";

// One move of the machine: the page shown before, the button clicked, the page shown after, and
// the effect on each of the seven lists and labels, in the column order of kMachine's heading.
struct Row {
  Page from;
  MainButton event;
  Page to;
  Effect aList, label3, dList, driveList, label1, hList, label2;
};

// from, event, to | AList, Label3, DList, DriveList, Label1, HList, Label2
const Row kMachine[] = {
    {S, MainButton::ScanBtn, S, Empty, Prompt, Fill, Keep, Keep, Keep, Keep},
    {R, MainButton::ScanBtn, R, Keep, Keep, Fill, Keep, Keep, Keep, Keep},
    {P, MainButton::ScanBtn, S, Empty, Prompt, Fill, Keep, Keep, Keep, Keep},
    {H, MainButton::ScanBtn, S, Empty, Prompt, Fill, Keep, Keep, Keep, Keep},
    {S, MainButton::ProtectBtn, P, Keep, Keep, Keep, Fill, Prompt, Keep, Keep},
    {R, MainButton::ProtectBtn, P, Keep, Keep, Keep, Fill, Prompt, Keep, Keep},
    {H, MainButton::ProtectBtn, P, Keep, Keep, Keep, Fill, Prompt, Keep, Keep},
    {P, MainButton::ProtectBtn, P, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
    {S, MainButton::HiddenBtn, H, Keep, Keep, Keep, Keep, Keep, Fill, Prompt},
    {R, MainButton::HiddenBtn, H, Keep, Keep, Keep, Keep, Keep, Fill, Prompt},
    {P, MainButton::HiddenBtn, H, Keep, Keep, Keep, Keep, Keep, Fill, Prompt},
    {H, MainButton::HiddenBtn, H, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
    {S, MainButton::DRefreshBtn, S, Keep, Keep, Fill, Keep, Keep, Keep, Keep},
    {P, MainButton::Refresh1Btn, P, Keep, Keep, Keep, Fill, Prompt, Keep, Keep},
    {H, MainButton::Refresh2Btn, H, Keep, Keep, Keep, Keep, Keep, Fill, Prompt},
};

class PagesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    testdrives::EmptyTestDrives();
    CreateMain();
  }

  // Shows exactly one page directly, without a click, so each move starts from its own from page.
  void GoTo(Page page) {
    main.Main_S.SetVisible(page == S);
    main.Main_1.SetVisible(page == R);
    main.Main_2.SetVisible(page == P);
    main.Main_3.SetVisible(page == H);
  }

  // Every list and status line holds something that no move writes.
  void Mark() {
    for (win::ListView* list : {&main.AList, &main.DList, &main.DriveList, &main.HList}) {
      list->Clear();
      list->AddRow(kMarkerRow);
    }
    // Selecting the marker row lets the SelectedRow check in ExpectRow hold for moves that keep
    // HList; a move that fills HList must select row 0 itself.
    main.HList.Select(0);
    for (win::Label* label : {&main.Label1, &main.Label2, &main.Label3}) label->SetText(kMarkerText);
  }

  // Also checks that exactly one page is visible; if none is, S is returned and the count check
  // has already failed.
  Page Visible() {
    EXPECT_EQ(main.Main_S.Visible() + main.Main_1.Visible() + main.Main_2.Visible() + main.Main_3.Visible(), 1);
    if (main.Main_1.Visible()) return R;
    if (main.Main_2.Visible()) return P;
    if (main.Main_3.Visible()) return H;
    return S;
  }

  static void ExpectList(const win::ListView& list, Effect effect, const Texts& filled, const char* name) {
    SCOPED_TRACE(name);
    // Empty and Prompt both expect no rows here, since no row of the machine gives a list a
    // prompt.
    const Texts expected = effect == Keep ? Texts{kMarkerRow} : effect == Fill ? filled : Texts{};
    EXPECT_EQ(Rows(list), expected);
  }
  static void ExpectLabel(const win::Label& label, Effect effect, const std::wstring& prompt, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(label.Text(), effect == Prompt ? prompt : kMarkerText);
  }

  void ExpectRow(const Row& row) {
    // Reads the language from the window, so the expected prompts follow the LangType the test
    // set.
    const bool english = main.English();
    EXPECT_EQ(Visible(), row.to);
    ExpectList(main.AList, row.aList, {}, "AList");
    ExpectLabel(main.Label3, row.label3, english ? L"Waiting Scan." : L"검사 대기중입니다.", "Label3");
    ExpectList(main.DList, row.dList, kScanDrives, "DList");
    ExpectList(main.DriveList, row.driveList, kScanDrives, "DriveList");
    ExpectLabel(main.Label1, row.label1, english ? L"Press 'Apply' Button." : L"'적용하기' 버튼을 눌러주세요.", "Label1");
    ExpectList(main.HList, row.hList, kRemovableDrives, "HList");
    EXPECT_EQ(main.HList.SelectedRow(), 0) << "HList";
    ExpectLabel(main.Label2, row.label2,
                english ? L"Choose the drive to find Hidden Files." : L"숨김파일을 찾을 드라이브를 선택해주세요.",
                "Label2");
  }
};

TEST_F(PagesTest, EveryMoveOfTheStateMachine) {
  for (Lang lang : {LangKorean, LangEnglish}) {
    main.LangType = lang;
    for (const Row& row : kMachine) {
      SCOPED_TRACE(testing::Message() << "lang " << lang << ", from " << row.from << ", button "
                                      << static_cast<int>(row.event));
      GoTo(row.from);
      Mark();
      // The click goes through the button's own mouse messages, as a user's would, so the window
      // records which mouse button was used before the handler acts.
      ClickWith(main.Button(row.event).hwnd(), win::MouseLeft);
      ExpectRow(row);
    }
  }
}

// A right click only records MouseRight and changes no page, list or label. The middle click on
// ProtectBtn then acts like a left one and must match kMachine[4], the move from S to P.
TEST_F(PagesTest, RightClickChangesNothingMiddleClickActs) {
  const Row still[] = {
      {S, MainButton::ScanBtn, S, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
      {S, MainButton::ProtectBtn, S, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
      {S, MainButton::HiddenBtn, S, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
      {S, MainButton::DRefreshBtn, S, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
      {P, MainButton::Refresh1Btn, P, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
      {H, MainButton::Refresh2Btn, H, Keep, Keep, Keep, Keep, Keep, Keep, Keep},
  };
  for (const Row& row : still) {
    SCOPED_TRACE(static_cast<int>(row.event));
    GoTo(row.from);
    Mark();
    ClickWith(main.Button(row.event).hwnd(), win::MouseRight);
    EXPECT_EQ(main.MouseBtn, win::MouseRight);
    ExpectRow(row);
  }
  GoTo(S);
  Mark();
  ClickWith(main.ProtectBtn.hwnd(), win::MouseMiddle);
  EXPECT_EQ(main.MouseBtn, win::MouseMiddle);
  ExpectRow(kMachine[4]);
}

// Every text a label is given, in order, while it is watched.
class TextsWritten {
 public:
  // Subclass id 1, with this object's address as reference data, lets Record reach texts_. Copying
  // is deleted because the subclass keeps that address.
  explicit TextsWritten(HWND label) : label_(label) {
    SetWindowSubclass(label_, Record, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  ~TextsWritten() { RemoveWindowSubclass(label_, Record, 1); }
  TextsWritten(const TextsWritten&) = delete;
  TextsWritten& operator=(const TextsWritten&) = delete;
  const Texts& texts() const { return texts_; }

 private:
  // Records each WM_SETTEXT before passing it on, so texts_ keeps every write in order, not just
  // the label's final text.
  static LRESULT CALLBACK Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    if (message == WM_SETTEXT)
      reinterpret_cast<TextsWritten*>(self)->texts_.push_back(reinterpret_cast<const wchar_t*>(lParam));
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  HWND label_;
  Texts texts_;
};

// Each refresh writes a busy text and then the prompt, so only the recorded sequence shows the
// first write.
TEST_F(PagesTest, RefreshShowsTheBusyTextThenThePrompt) {
  struct Case {
    Lang lang;
    Texts protect, hidden;
  };
  const Case cases[] = {
      {LangKorean,
       {L"리스트 작성중...", L"'적용하기' 버튼을 눌러주세요."},
       {L"리스트 작성중...", L"숨김파일을 찾을 드라이브를 선택해주세요."}},
      {LangEnglish,
       {L"Making List..", L"Press 'Apply' Button."},  // two dots here, three on the hidden-files page
       {L"Making List...", L"Choose the drive to find Hidden Files."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    main.LangType = c.lang;
    GoTo(P);
    {
      // The watcher's scope ends before the next page is shown, which removes the subclass, so
      // only texts set during this click are recorded.
      TextsWritten label1(main.Label1.hwnd());
      ClickWith(main.Refresh1Btn.hwnd(), win::MouseLeft);
      EXPECT_EQ(label1.texts(), c.protect);
    }
    GoTo(H);
    {
      TextsWritten label2(main.Label2.hwnd());
      ClickWith(main.Refresh2Btn.hwnd(), win::MouseLeft);
      EXPECT_EQ(label2.texts(), c.hidden);
    }
  }
}

}  // namespace
