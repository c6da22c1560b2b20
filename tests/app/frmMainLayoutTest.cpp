// The main window's controls stand where its design puts them. The design measures a place
// from the outer corner of the control's container, a frame with a border (OptionFrame)
// included; the places below are in pixels from the main window's corner.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

using LayoutTest = MainWindowTest;

TEST_F(LayoutTest, ControlsStandWhereTheDesignPutsThemInEveryContainer) {
  CreateMain();
  struct Case {
    const win::Control* control;
    int left, top;  // from the main window's corner
    const char* name;
  };
  // Pages at 405, 1980 twips (27, 132 px); OptionFrame at 2385, 405 on Main_2 (159, 27 px).
  const Case cases[] = {
      {&main.ScanBtn, 126, 39, "ScanBtn (1890, 585 on the window)"},
      {&main.DList, 34, 187, "DList (105, 820 on Main_S)"},
      {&main.Opt1, 474, 138, "Opt1 (6705, 90 on Main_2)"},
      {&main.Label2, 43, 335, "Label2 (240, 3045 on Main_3)"},
      {&main.OptionFrame, 186, 159, "OptionFrame (2385, 405 on Main_2)"},
      {&main.Image6, 198, 183, "Image6 (180, 360 on OptionFrame)"},
      {&main.AllDriveOpt, 204, 216, "AllDriveOpt (270, 855 on OptionFrame)"},
      {&main.HDDDriveOpt, 204, 237, "HDDDriveOpt (270, 1170 on OptionFrame)"},
      {&main.USBDriveOpt, 204, 258, "USBDriveOpt (270, 1485 on OptionFrame)"},
      {&main.ProSetBtn, 381, 303, "ProSetBtn (2925, 2160 on OptionFrame)"},
  };
  RECT window;
  GetWindowRect(main.hwnd(), &window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RECT r;
    ASSERT_TRUE(GetWindowRect(c.control->hwnd(), &r));
    EXPECT_EQ(r.left - window.left, c.left);
    EXPECT_EQ(r.top - window.top, c.top);
  }
  // The panel keeps its size with its border, and its options theirs (3075 x 240 twips).
  RECT panel, option;
  GetWindowRect(main.OptionFrame.hwnd(), &panel);
  GetWindowRect(main.AllDriveOpt.hwnd(), &option);
  EXPECT_EQ(panel.right - panel.left, 241);
  EXPECT_EQ(panel.bottom - panel.top, 178);
  EXPECT_EQ(option.right - option.left, 205);
  EXPECT_EQ(option.bottom - option.top, 16);
}

}  // namespace
