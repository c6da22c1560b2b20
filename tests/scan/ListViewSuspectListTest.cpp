/*
 * Checks that a suspect list kept in a real list view serves the scan and the cure as the test's
 * in-memory list does. A hidden report-style list view with check boxes and path and size columns
 * is filled by a scan of E:. One row is then unchecked through the control itself, and the cure
 * deletes only the checked entry and drops its row. Last, a 3,000-character path is appended and
 * read back, and Clear empties the view. The fixture empties the test drives before and after the
 * test.
 */
#include "scan/ListViewSuspectList.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "FakeScanHost.h"
#include "MessageBoxRecorder.h"
#include "TestDrives.h"
#include "scan/AutorunScan.h"
#include "scan/Cure.h"
#include "scan/Mod.h"

namespace {

// A hidden list view laid out as AList: report view, check boxes, path and size columns.
class HiddenListView {
 public:
  HiddenListView() {
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    // WS_POPUP without WS_VISIBLE keeps the window hidden, and LVS_REPORT is what lets the control
    // hold columns at all.
    hwnd_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 520, 140, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    // Without LVS_EX_CHECKBOXES the rows would have no check state for the scan to set or for the
    // cure to read.
    ListView_SetExtendedListViewStyle(hwnd_, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 433;
    column.pszText = const_cast<wchar_t*>(L"Detected Location");
    // Column 0 takes the path and column 1 the size, matching what Text and SizeText are expected
    // to return below.
    SendMessageW(hwnd_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    column.cx = 67;
    column.pszText = const_cast<wchar_t*>(L"File Size");
    SendMessageW(hwnd_, LVM_INSERTCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
  }
  ~HiddenListView() { DestroyWindow(hwnd_); }
  HWND get() const { return hwnd_; }

 private:
  HWND hwnd_;
};

class ListViewSuspectListTest : public ::testing::Test {
 protected:
  void SetUp() override { testdrives::EmptyTestDrives(); }
  void TearDown() override { testdrives::EmptyTestDrives(); }
  MessageBoxRecorder boxes;
};

TEST_F(ListViewSuspectListTest, ScanAndCureWorkOnARealListViewWithCheckBoxes) {
  HiddenListView view;
  ASSERT_NE(view.get(), nullptr);
  scan::ListViewSuspectList list(view.get());

  testdrives::MakeFile(L"E:\\autorun.inf", "[autorun]\r\nopen=x.exe\r\n");
  testdrives::MakeFile(L"E:\\x.exe", "xyz");
  FakeScanHost host(true, &list);
  scan::ScanStartClick(host);

  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Text(0), L"E:\\x.exe");
  EXPECT_EQ(list.SizeText(0), L"3");
  EXPECT_TRUE(list.Checked(0));
  EXPECT_EQ(list.Text(1), L"E:\\autorun.inf");
  // 23 is the byte count of the autorun.inf written above: 11 for "[autorun]\r\n" and 12 for
  // "open=x.exe\r\n".
  EXPECT_EQ(list.SizeText(1), L"23");
  EXPECT_TRUE(list.Checked(1));
  // FindText finds row 1 whatever the letter case, yet IsListed counts a row only when its text
  // matches exactly.
  EXPECT_EQ(list.FindText(L"e:\\AUTORUN.INF"), 1);
  EXPECT_FALSE(Mod::IsListed(L"e:\\AUTORUN.INF", list));
  EXPECT_TRUE(Mod::IsListed(L"E:\\autorun.inf", list));

  // The user leaves x.exe alone.
  ListView_SetCheckState(view.get(), 0, FALSE);
  scan::HealStart(host);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Text(0), L"E:\\x.exe");
  EXPECT_FALSE(list.Checked(0));
  EXPECT_TRUE(testdrives::Exists(L"E:\\x.exe"));
  EXPECT_FALSE(testdrives::Exists(L"E:\\autorun.inf"));

  // At 3,003 characters the path is far past MAX_PATH; the test expects Append to accept it and
  // Text to return it unshortened.
  const std::wstring longPath = L"E:\\" + std::wstring(3000, L'l');
  ASSERT_TRUE(list.Append(longPath, L"", false));
  EXPECT_EQ(list.Text(1), longPath);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
