// Screenshots of the main window in English, the About window over it and the language
// window, left in the artefacts folder for a person to look at.
#include <gtest/gtest.h>

#include "TestDrives.h"
#include "UiTestSupport.h"
#include "app/OpenINIMod.h"
#include "ui/frmInfo.h"
#include "ui/frmLang.h"

namespace {

class ScreenshotTest : public MainWindowTest {};

RECT ScreenRect(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r;
}

// Lets the windows paint and the display catch up.
void Settle() {
  uitest::PumpUntil([] { return false; }, 300);
}

TEST_F(ScreenshotTest, MainWindowInEnglishAndTheAboutWindow) {
  testdrives::EmptyDrive(testdrives::kFixed);
  testdrives::MakeFolder(L"D:\\Program");
  testdrives::MakeFile(L"D:\\Program\\Option.ini", "[Language]\r\nType=English\r\n");
  main.readLanguage = [] { return OpenINIMod::ReadLanguageFrom(L"D:\\Program"); };
  CreateMain();
  ASSERT_TRUE(main.Form_Load());
  main.ShowCentred(SW_SHOW);
  SetCursorPos(0, 0);
  Settle();
  EXPECT_TRUE(uitest::SaveScreenshot(ScreenRect(main.hwnd()), L"main-english.bmp"));

  ClickWith(main.InfoBtn.hwnd(), win::MouseLeft);
  ASSERT_NE(frmInfo::Current(), nullptr);
  Settle();
  EXPECT_TRUE(uitest::SaveScreenshot(ScreenRect(main.hwnd()), L"about-english.bmp"));
  ClickWith(frmInfo::Current()->LicenceBtn.hwnd(), win::MouseLeft);
  Settle();
  EXPECT_TRUE(uitest::SaveScreenshot(ScreenRect(frmInfo::Current()->hwnd()), L"licence-english.bmp"));
  frmInfo::Current()->CloseBtn_Click();

  ClickWith(main.LangBtn.hwnd(), win::MouseLeft);
  ASSERT_NE(frmLang::Current(), nullptr);
  Settle();
  EXPECT_TRUE(uitest::SaveScreenshot(ScreenRect(frmLang::Current()->hwnd()), L"language.bmp"));
  SendMessageW(frmLang::Current()->hwnd(), WM_CLOSE, 0, 0);
}

}  // namespace
