// The pressed, hover and normal pictures of every picture button, the window's BtnStatus and
// MouseBtn, for the left, middle and right buttons, in both languages.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "ui/ButtonPictures.h"
#include "ui/frmInfo.h"
#include "ui/frmLang.h"

namespace {

using pictures::List;
using uitest::ReleaseOutside;
using uitest::Send;

// The result window's two buttons on a stand-in window, wired the way frmResult wires them.
struct ResultStandIn {
  // The hidden parent of the two buttons. Both buttons are wired to the single MouseBtn and
  // BtnStatus below, so a row reads one pair of values for this owner. clicks counts the Click
  // callbacks, and the test expects it to stay zero.
  HWND window = nullptr;
  win::PictureButton UnHiddenBtn, resultCloseBtn;
  int MouseBtn = 0;
  bool BtnStatus = false;
  int clicks = 0;

  bool Create() {
    // WS_POPUP without WS_VISIBLE: the window is never shown and only serves as the buttons'
    // parent.
    window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 480, 260, nullptr, nullptr, nullptr, nullptr);
    if (!window) return false;
    const auto& unHidden = btnMod::kUnHiddenBtnPictures;
    const auto& close = btnMod::kResultCloseBtnPictures;
    // The starting pictures, entry 4 and entry 2, are the Korean normal pictures the rows expect.
    // If either Create fails, the result is false, and ASSERT_TRUE in SetUp stops the test.
    if (!UnHiddenBtn.Create(window, 393, 216, 45, 12, pictures::Get(unHidden.list, 4), L"숨김해제") ||
        !resultCloseBtn.Create(window, 450, 6, 14, 14, pictures::Get(close.list, 2), L"Close"))
      return false;
    btnMod::WireButton(UnHiddenBtn, unHidden, MouseBtn, BtnStatus, [this] { ++clicks; });
    btnMod::WireButton(resultCloseBtn, close, MouseBtn, BtnStatus, [this] { ++clicks; });
    // Registers both buttons with btnMod. The destructor clears this registration before it
    // destroys the buttons.
    btnMod::SetResultButtons(&UnHiddenBtn, &resultCloseBtn);
    return true;
  }
  // Order matters: unregister first, then destroy the buttons, then destroy their parent window.
  ~ResultStandIn() {
    btnMod::SetResultButtons(nullptr, nullptr);
    UnHiddenBtn.Destroy();
    resultCloseBtn.Destroy();
    if (window) DestroyWindow(window);
  }
};

// Owner picks whose MouseBtn and BtnStatus a row checks. With Kind, only Command presses set
// BtnStatus. A LeaveOnly button keeps its pressed picture after a release until the leave notice
// arrives.
enum class Owner { Main, Result, Info, Lang };
enum class Kind { Command, TitleBox, LeaveOnly };

// Picture indices into a row's list, one per language. kNone marks a button with no hover picture,
// and the test then expects the normal picture while hovering.
struct Pair {
  int korean, english;
};
constexpr Pair kNone = {0, 0};

// restoreClearsMainStatus says whether the row's restore routine, run by the leave notice, leaves
// main.BtnStatus false.
struct Row {
  const char* name;
  Owner owner;
  std::function<win::PictureButton&()> button;
  List list;
  Pair pressed, hover, normal;
  btnMod::RestoreRoutine restore;
  Kind kind;
  bool restoreClearsMainStatus;
};

class ButtonHandlersTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CreateMain();
    ASSERT_TRUE(result.Create());
    ASSERT_NE(frmInfo::Load(main), nullptr);
    ASSERT_NE(frmLang::Load(main), nullptr);
  }
  void TearDown() override {
    uitest::EndLeaveTracking();
    MainWindowTest::TearDown();
  }
  // Info and Lang read the currently loaded window, so this is valid only while SetUp's
  // frmInfo::Load and frmLang::Load are in effect. Lang leaves the switch and reaches the final
  // return.
  int& MouseBtn(Owner owner) {
    switch (owner) {
      case Owner::Main: return main.MouseBtn;
      case Owner::Result: return result.MouseBtn;
      case Owner::Info: return frmInfo::Current()->MouseBtn;
      case Owner::Lang: break;
    }
    return frmLang::Current()->MouseBtn;
  }
  bool& BtnStatus(Owner owner) {
    switch (owner) {
      case Owner::Main: return main.BtnStatus;
      case Owner::Result: return result.BtnStatus;
      case Owner::Info: return frmInfo::Current()->BtnStatus;
      case Owner::Lang: break;
    }
    return frmLang::Current()->BtnStatus;
  }

  ResultStandIn result;
};

TEST_F(ButtonHandlersTest, EveryButtonShowsItsPicturesAndMovesItsWindowsValues) {
  // Returns a getter rather than a reference, so the button is looked up only when a row is used.
  auto mainButton = [this](MainButton id) { return [this, id]() -> win::PictureButton& { return main.Button(id); }; };
  const Kind C = Kind::Command;
  using B = MainButton;
  using namespace btnMod;
  // Each pair is (Korean, English). For example, ScanBtn is pressed at entry 1 in Korean and at
  // entry 8 in English of MainImageList1.
  const Row rows[] = {
      {"ScanBtn", Owner::Main, mainButton(B::ScanBtn), List::MainImageList1, {1, 8}, {2, 9}, {3, 10}, RestoreScanBtn, C, true},
      {"ProtectBtn", Owner::Main, mainButton(B::ProtectBtn), List::MainImageList2, {1, 4}, {2, 5}, {3, 6}, RestoreProtectBtn, C, true},
      {"HiddenBtn", Owner::Main, mainButton(B::HiddenBtn), List::MainImageList3, {1, 4}, {2, 5}, {3, 6}, RestoreHiddenBtn, C, true},
      {"InfoBtn", Owner::Main, mainButton(B::InfoBtn), List::MainImageList1, {5, 5}, {4, 4}, {5, 5}, RestoreInfoBtn, C, true},
      {"LangBtn", Owner::Main, mainButton(B::LangBtn), List::MainImageList1, {7, 7}, {6, 6}, {7, 7}, RestoreLangBtn, C, true},
      {"MinimizeBtn", Owner::Main, mainButton(B::MinimizeBtn), List::MainImageList4, {3, 3}, kNone, {4, 4}, RestoreMinimizeBtn, Kind::TitleBox, true},
      {"CloseBtn", Owner::Main, mainButton(B::CloseBtn), List::MainImageList4, {1, 1}, kNone, {2, 2}, RestoreCloseBtn, Kind::TitleBox, true},
      {"ScanStartBtn", Owner::Main, mainButton(B::ScanStartBtn), List::MainImageList8, {1, 8}, {2, 9}, {3, 10}, RestoreScanStartBtn, C, true},
      {"DRefreshBtn", Owner::Main, mainButton(B::DRefreshBtn), List::MainImageList8, {5, 7}, {4, 6}, {5, 7}, RestoreDRefreshBtn, C, false},
      {"HealStartBtn", Owner::Main, mainButton(B::HealStartBtn), List::MainImageList5, {2, 6}, {1, 5}, {2, 6}, RestoreHealStartBtn, C, true},
      {"BackBtn", Owner::Main, mainButton(B::BackBtn), List::MainImageList5, {4, 8}, {3, 7}, {4, 8}, RestoreBackBtn, C, false},
      {"SetOnBtn", Owner::Main, mainButton(B::SetOnBtn), List::MainImageList6, {2, 8}, {1, 7}, {2, 8}, RestoreSetOnBtn, C, true},
      {"Refresh1Btn", Owner::Main, mainButton(B::Refresh1Btn), List::MainImageList6, {4, 10}, {3, 9}, {4, 10}, RestoreRefresh1Btn, C, true},
      {"SetOptButton", Owner::Main, mainButton(B::SetOptButton), List::MainImageList6, {6, 12}, {5, 11}, {6, 12}, RestoreSetOptButton, C, false},
      {"ProSetBtn", Owner::Main, mainButton(B::ProSetBtn), List::MainImageList9, {2, 4}, {1, 3}, {2, 4}, RestoreProSetBtn, C, false},
      {"HiddenStartBtn", Owner::Main, mainButton(B::HiddenStartBtn), List::MainImageList7, {2, 6}, {1, 5}, {2, 6}, RestoreHiddenStartBtn, C, true},
      {"Refresh2Btn", Owner::Main, mainButton(B::Refresh2Btn), List::MainImageList7, {4, 8}, {3, 7}, {4, 8}, RestoreRefresh2Btn, C, true},
      {"UnHiddenBtn", Owner::Result, [this]() -> win::PictureButton& { return result.UnHiddenBtn; }, List::ResultImageList1, {4, 8}, {3, 7}, {4, 8}, RestoreUnHiddenBtn, C, false},
      {"resultCloseBtn", Owner::Result, [this]() -> win::PictureButton& { return result.resultCloseBtn; }, List::ResultImageList1, {1, 1}, kNone, {2, 2}, RestoreResultCloseBtn, Kind::LeaveOnly, false},
      // The About and language windows follow the same pattern with their own values.
      {"frmInfo.AboutBtn", Owner::Info, [] () -> win::PictureButton& { return frmInfo::Current()->AboutBtn; }, List::InfoImageList1, {4, 4}, {3, 3}, {4, 4}, RestoreAboutBtn, C, false},
      {"frmInfo.LicenceBtn", Owner::Info, [] () -> win::PictureButton& { return frmInfo::Current()->LicenceBtn; }, List::InfoImageList1, {6, 6}, {5, 5}, {6, 6}, RestoreLicenceBtn, C, false},
      {"frmInfo.CloseBtn", Owner::Info, [] () -> win::PictureButton& { return frmInfo::Current()->CloseBtn; }, List::InfoImageList1, {1, 1}, kNone, {2, 2}, RestoreInfoCloseBtn, Kind::LeaveOnly, false},
      {"frmLang.LangSetBtn", Owner::Lang, [] () -> win::PictureButton& { return frmLang::Current()->LangSetBtn; }, List::LangImageList1, {2, 2}, {1, 1}, {2, 2}, RestoreLangSetBtn, C, false},
  };

  // Only main.LangType is set. The About, language and result buttons are expected to follow it
  // too.
  for (Lang lang : {LangKorean, LangEnglish}) {
    main.LangType = lang;
    const bool english = lang == LangEnglish;
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << row.name << (english ? " English" : " Korean"));
      win::PictureButton& button = row.button();
      const HWND hwnd = button.hwnd();
      int& mouseBtn = MouseBtn(row.owner);
      bool& status = BtnStatus(row.owner);
      // For example, ScanBtn's normal picture in English is MainImageList1 entry 10.
      auto picture = [&](Pair p) { return pictures::Get(row.list, english ? p.english : p.korean); };
      auto expectSize = [&](Pair p) {  // the button takes its picture's size
        RECT r;
        GetClientRect(hwnd, &r);
        EXPECT_EQ(r.right, pictures::Size(picture(p)).cx);
      };
      const bool command = row.kind == Kind::Command;
      // Resets the normal picture, so each row starts from a known state whatever the previous row
      // or language left.
      row.restore();
      ASSERT_EQ(button.Picture(), picture(row.normal));
      expectSize(row.normal);
      status = false;

      // Hover, then a left press, a move while held and a release.
      Send(hwnd, WM_MOUSEMOVE, 0);
      // A plain move holds no button, so MouseBtn is 0. The move hooks this button and saves the
      // row's restore routine as the leave routine.
      EXPECT_EQ(mouseBtn, 0);
      EXPECT_EQ(button.Picture(), picture(row.hover.korean ? row.hover : row.normal));
      EXPECT_EQ(btnMod::HookedWnd(), hwnd);
      EXPECT_NE(btnMod::PrevWndProc(), nullptr);
      EXPECT_EQ(btnMod::LeaveProc(), row.restore);
      // The left press sets MouseBtn to 1 and shows the pressed picture. It sets BtnStatus only
      // for Command buttons.
      Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON);
      EXPECT_EQ(mouseBtn, 1);
      EXPECT_EQ(button.Picture(), picture(row.pressed));
      expectSize(row.pressed);
      EXPECT_EQ(status, command);
      Send(hwnd, WM_MOUSEMOVE, MK_LBUTTON);
      EXPECT_EQ(button.Picture(), picture(row.pressed));
      // The release lands at (-20, -20), outside the button. MouseBtn keeps 1 and BtnStatus is
      // cleared.
      ReleaseOutside(hwnd, WM_LBUTTONUP);
      EXPECT_EQ(mouseBtn, 1);
      EXPECT_FALSE(status);
      EXPECT_EQ(button.Picture(), picture(row.kind == Kind::LeaveOnly ? row.pressed : row.normal));

      // The leave notice: normal picture; the main window's flag as the routine has it.
      status = true;
      main.BtnStatus = true;
      EXPECT_EQ(SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0), 0);
      EXPECT_EQ(button.Picture(), picture(row.normal));
      EXPECT_EQ(main.BtnStatus, !row.restoreClearsMainStatus);
      if (row.owner != Owner::Main) {
        EXPECT_TRUE(status);
      }
      // The leave notice also removes the hook.
      EXPECT_EQ(btnMod::PrevWndProc(), nullptr);

      // The middle button acts like the left one.
      status = false;
      // The middle button reports 4 in MouseBtn.
      Send(hwnd, WM_MBUTTONDOWN, MK_MBUTTON);
      EXPECT_EQ(mouseBtn, 4);
      EXPECT_EQ(button.Picture(), picture(row.pressed));
      EXPECT_EQ(status, command);
      ReleaseOutside(hwnd, WM_MBUTTONUP);
      EXPECT_EQ(mouseBtn, 4);
      EXPECT_FALSE(status);

      // The right button: only MouseBtn changes; no leave notice is asked for.
      row.restore();
      // Whether BtnStatus starts false or true, a right press reports 2, keeps the flag and the
      // normal picture, and hooks nothing, even with a move while held.
      for (bool held : {false, true}) {
        status = held;
        Send(hwnd, WM_RBUTTONDOWN, MK_RBUTTON);
        Send(hwnd, WM_MOUSEMOVE, MK_RBUTTON);
        EXPECT_EQ(mouseBtn, 2);
        ReleaseOutside(hwnd, WM_RBUTTONUP);
        EXPECT_EQ(mouseBtn, 2);
        EXPECT_EQ(status, held);
        EXPECT_EQ(button.Picture(), picture(row.normal));
        EXPECT_EQ(btnMod::PrevWndProc(), nullptr);
      }
      // Left and right held together is a move like any other.
      status = false;
      // MK_LBUTTON | MK_RBUTTON yields MouseBtn 3, that is 1 plus 2, and hovers like a plain move.
      Send(hwnd, WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON);
      EXPECT_EQ(mouseBtn, 3);
      EXPECT_EQ(button.Picture(), picture(row.hover.korean ? row.hover : row.normal));
      // Ends the tracking that this move started, so the next row begins unhooked.
      uitest::EndLeaveTracking();
    }
  }
  // Every release was outside its button, so no click callback ran.
  EXPECT_EQ(result.clicks, 0);
}

// A right click on a main-window button raises Click, which then does nothing at all.
TEST_F(ButtonHandlersTest, RightClickStartsNoCommand) {
  // Unloads the windows SetUp opened, so the checks below can expect both to be absent.
  frmInfo::Current()->Unload();
  frmLang::Current()->Unload();
  main.ShowCentred(SW_SHOWNOACTIVATE);
  main.MakeScanList();
  // The drive rows before the clicks, compared after each click to show the list was not rebuilt.
  const std::vector<std::wstring> drives = Rows(main.DList);
  for (int i = 0; i < kMainButtonCount; ++i) {
    const MainButton id = static_cast<MainButton>(i);
    SCOPED_TRACE(i);
    // The right click sets MouseBtn. After pumping, the window is still open, enabled and not
    // minimised, the page and frame are unchanged, no other window opened and no message box was
    // shown.
    ClickWith(main.Button(id).hwnd(), win::MouseRight);
    EXPECT_EQ(main.MouseBtn, win::MouseRight);
    PumpMessages();
    ASSERT_TRUE(IsWindow(main.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
    EXPECT_FALSE(IsIconic(main.hwnd()));
    EXPECT_TRUE(main.Main_S.Visible());
    EXPECT_FALSE(main.OptionFrame.Visible());
    EXPECT_EQ(Rows(main.DList), drives);
    EXPECT_EQ(frmInfo::Current(), nullptr);
    EXPECT_EQ(frmLang::Current(), nullptr);
  }
  EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
