// The About window: its pages in the current language, the link area, closing, dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MakerSettings.h"
#include "UiTestSupport.h"
#include "ui/frmInfo.h"

namespace {

using pictures::List;

class AboutTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CreateMain();
    main.ShowCentred(SW_SHOWNOACTIVATE);
    previousStarter_ = frmInfo::startProgram;
    frmInfo::startProgram = [this](const std::wstring& line) {
      started.push_back(line);
      return startResult;
    };
  }
  void TearDown() override {
    frmInfo::startProgram = previousStarter_;
    MainWindowTest::TearDown();
  }

  frmInfo& Open() {
    ClickWith(main.InfoBtn.hwnd(), win::MouseLeft);
    frmInfo* info = frmInfo::Current();
    if (!info) throw std::runtime_error("the About window did not open");
    PumpMessages();
    return *info;
  }

  // The page shown, by its picture and the link area's state.
  void ExpectPage(frmInfo& info, bool about) {
    const bool english = main.English();
    const HBITMAP page = pictures::Get(List::InfoImageList1, about ? (english ? 9 : 7) : (english ? 10 : 8));
    EXPECT_EQ(info.Image1.Picture(), page);
    const RECT r = info.Image1.Bounds();
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.right - r.left, pictures::Size(page).cx);
    EXPECT_EQ(info.Label1.Enabled(), about);
  }

  std::vector<std::wstring> started;
  bool startResult = true;

 private:
  std::function<bool(const std::wstring&)> previousStarter_;
};

TEST_F(AboutTest, OpensOnTheAboutPageAndSwitchesPagesInTheCurrentLanguage) {
  for (Lang lang : {LangKorean, LangEnglish}) {
    SCOPED_TRACE(lang);
    main.LangType = lang;
    frmInfo& info = Open();
    EXPECT_TRUE(IsWindowVisible(info.hwnd()));
    EXPECT_FALSE(IsWindowEnabled(main.hwnd()));
    EXPECT_EQ(GetWindow(info.hwnd(), GW_OWNER), main.hwnd());
    EXPECT_EQ(GetWindowLongW(info.hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    EXPECT_EQ(GetWindowLongW(info.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_EQ(info.Text(), L"About Corvane\u2122");
    EXPECT_EQ(SendMessageW(info.hwnd(), WM_GETICON, ICON_BIG, 0), SendMessageW(main.hwnd(), WM_GETICON, ICON_BIG, 0));
    EXPECT_NE(SendMessageW(info.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
    RECT owner, self;
    GetWindowRect(main.hwnd(), &owner);
    GetWindowRect(info.hwnd(), &self);
    EXPECT_EQ(self.right - self.left, 448);
    EXPECT_EQ(self.bottom - self.top, 271);
    EXPECT_EQ(self.left, owner.left + (owner.right - owner.left - 448) / 2);
    ExpectPage(info, true);

    ClickWith(info.LicenceBtn.hwnd(), win::MouseLeft);
    ExpectPage(info, false);
    ClickWith(info.AboutBtn.hwnd(), win::MouseRight);  // a right click changes nothing
    ExpectPage(info, false);
    EXPECT_EQ(info.AboutBtn.Picture(), pictures::Get(List::InfoImageList1, 4));
    ClickWith(info.AboutBtn.hwnd(), win::MouseMiddle);
    ExpectPage(info, true);
    ClickWith(info.LicenceBtn.hwnd(), win::MouseRight);
    ExpectPage(info, true);

    ClickWith(info.LicenceBtn.hwnd(), win::MouseLeft);  // closed on the licence page ...
    ClickWith(info.CloseBtn.hwnd(), win::MouseLeft);
    EXPECT_EQ(frmInfo::Current(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
  }
  ExpectPage(Open(), true);  // ... it opens on the about page again
  EXPECT_TRUE(started.empty());
}

TEST_F(AboutTest, TheLinkStartsTheWebPageOnlyFromTheAboutPage) {
  frmInfo& info = Open();
  // The pointer as the user moves it: the link area lies over the address line.
  const RECT image = info.Image1.Bounds();
  POINT link = {image.left + 150, image.top + 130};  // inside the "Blog]" line
  ClientToScreen(info.hwnd(), &link);
  EXPECT_EQ(WindowFromPoint(link), info.Label1.hwnd());
  uitest::ClickScreen(link);
  uitest::PumpUntil([&] { return !started.empty(); }, 1000);
  EXPECT_EQ(started, std::vector<std::wstring>{std::wstring(L"explorer ") + maker::kWebAddress});
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEALL));
  ASSERT_EQ(frmInfo::Current(), &info);
  ExpectPage(info, true);

  // A start that fails leaves the window open and usable.
  startResult = false;
  ClickWith(info.Label1.hwnd(), win::MouseLeft);
  EXPECT_EQ(started.size(), 2u);
  ASSERT_EQ(frmInfo::Current(), &info);

  ClickWith(info.LicenceBtn.hwnd(), win::MouseLeft);
  EXPECT_NE(WindowFromPoint(link), info.Label1.hwnd());  // the press goes to the window beneath
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(AboutTest, LeftButtonDragsFromBackgroundAndPageOthersDoNot) {
  frmInfo& info = Open();
  auto place = [&] {
    RECT r;
    GetWindowRect(info.hwnd(), &r);
    return POINT{r.left, r.top};
  };
  const RECT image = info.Image1.Bounds();
  for (POINT at : {POINT{8, 250}, POINT{image.left + 20, image.top + 40}}) {  // background, page
    ClientToScreen(info.hwnd(), &at);
    const POINT before = place();
    uitest::ClickScreen(at, true);
    PumpMessages();
    EXPECT_EQ(place().x, before.x);
    EXPECT_EQ(place().y, before.y);

    // A left press, a move and the release: the window follows the pointer.
    SetCursorPos(at.x, at.y);
    const auto normal = [](int value, int metric) { return value * 65535 / (GetSystemMetrics(metric) - 1); };
    INPUT input[3] = {};
    for (INPUT& i : input) i.type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dx = normal(at.x + 30, SM_CXSCREEN);
    input[1].mi.dy = normal(at.y + 20, SM_CYSCREEN);
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof(INPUT));
    uitest::PumpUntil([&] { return place().x != before.x; }, 1000);
    EXPECT_EQ(place().x, before.x + 30);
    EXPECT_EQ(place().y, before.y + 20);
  }
}

TEST_F(AboutTest, ClosingByTheSystemKeyEnablesTheMainWindowAndUnloadGoesWithTheMainWindow) {
  frmInfo& info = Open();
  SendMessageW(info.hwnd(), WM_SYSKEYDOWN, VK_F4, 1 << 29);
  EXPECT_TRUE(uitest::PumpUntil([] { return frmInfo::Current() == nullptr; }));
  EXPECT_TRUE(IsWindowEnabled(main.hwnd()));

  Open();
  main.Close();
  EXPECT_EQ(frmInfo::Current(), nullptr);
}

}  // namespace

namespace {

// The real starter: a program that exists starts and is not waited for; one that does not
// exist is reported as not started.
TEST(StartProgramMinimizedTest, ReportsWhetherTheProgramStarted) {
  EXPECT_TRUE(StartProgramMinimized(L"cmd /c exit 0"));
  EXPECT_FALSE(StartProgramMinimized(L"corvane-no-such-program-here"));
}

}  // namespace
