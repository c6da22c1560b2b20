// The main window's drive lists against the test prefix's drives: C: and D: fixed, E: and G:
// removable, F: removable without a medium, H: CD-ROM, N: network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TestDrives.h"

namespace {

using Texts = std::vector<std::wstring>;

class DriveListsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    testdrives::EmptyTestDrives();
    // D: an autorun.inf file with the hidden attribute, E: the protection folder,
    // G: a plain autorun.inf file (not a protection).
    testdrives::MakeFile(L"D:\\autorun.inf", "[autorun]\r\n", FILE_ATTRIBUTE_HIDDEN);
    testdrives::MakeFolder(L"E:\\autorun.inf");
    testdrives::MakeFile(L"G:\\autorun.inf", "[autorun]\r\n");
    CreateMain();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    testdrives::EmptyTestDrives();
  }
};

TEST_F(DriveListsTest, EachListHoldsItsDrivesInLetterOrder) {
  struct Case {
    Lang lang;
    Texts types, states;
  };
  const Case cases[] = {
      {LangKorean,
       {L"하드 디스크", L"하드 디스크", L"이동식 디스크", L"이동식 디스크"},
       {L"보호 안됨", L"보호 됨", L"보호 됨", L"보호 안됨"}},
      {LangEnglish,
       {L"HDD Disk", L"HDD Disk", L"Removable Disk", L"Removable Disk"},
       {L"UnProtected", L"Protected", L"Protected", L"UnProtected"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    main.LangType = c.lang;
    main.DList.AddRow(L"Z:\\");  // MakeScanList empties the list itself
    main.MakeScanList();
    EXPECT_EQ(Rows(main.DList), (Texts{L"C:\\", L"D:\\", L"E:\\", L"G:\\"}));

    main.DriveList.Clear();
    main.MakeDriveList(true);
    EXPECT_EQ(Rows(main.DriveList), (Texts{L"C:\\", L"D:\\", L"E:\\", L"G:\\"}));
    EXPECT_EQ(Rows(main.DriveList, 1), c.types);
    EXPECT_EQ(Rows(main.DriveList, 2), c.states);

    main.HList.Clear();
    main.MakeDriveList(false);
    EXPECT_EQ(Rows(main.HList), (Texts{L"E:\\", L"G:\\"}));
    EXPECT_EQ(main.HList.SelectedRow(), 0);  // one click on the search button takes the first drive
  }
}

TEST_F(DriveListsTest, DriveListOnlyAddsRows) {
  main.MakeDriveList(true);
  main.MakeDriveList(true);
  EXPECT_EQ(Rows(main.DriveList), (Texts{L"C:\\", L"D:\\", L"E:\\", L"G:\\", L"C:\\", L"D:\\", L"E:\\", L"G:\\"}));
}

}  // namespace
