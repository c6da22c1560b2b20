/*
 * Wraps a Win32 list view in report mode. Create makes the window and sets its styles and colours;
 * every other method sends one list-view message to hwnd_, with 0-based row and column indices.
 * Rows are appended after the current last row, so their indices follow the order they were added
 * until a row is removed. Text is read into local buffers and written from the caller's string.
 * SetRedraw and the free SetListRedraw share one implementation.
 */
#include "win/ListView.h"

#include <commctrl.h>

#include <vector>

#include "win/Font.h"

namespace win {

bool ListView::Create(HWND parent, int left, int top, int width, int height, bool checkBoxes) {
  hwnd_ = CreateWindowExW(0, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                              LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                          left, top, width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  UseControlFont(hwnd_);
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  if (checkBoxes) extended |= LVS_EX_CHECKBOXES;
  // Sets the whole extended style at once, since the macro passes a mask of 0, so any extended
  // style not listed here is cleared.
  ListView_SetExtendedListViewStyle(hwnd_, extended);
  ListView_SetBkColor(hwnd_, RGB(255, 255, 255));
  ListView_SetTextBkColor(hwnd_, RGB(255, 255, 255));
  ListView_SetTextColor(hwnd_, RGB(134, 114, 73));
  return true;
}

void ListView::AddColumn(const std::wstring& header, int widthPixels) {
  // The new column's index is the header's current item count, so each call appends on the right.
  // The first column added becomes column 0, the row's own text.
  const int count = Header_GetItemCount(ListView_GetHeader(hwnd_));
  LVCOLUMNW column = {};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  column.pszText = const_cast<wchar_t*>(header.c_str());
  column.cx = widthPixels;
  column.iSubItem = count;
  SendMessageW(hwnd_, LVM_INSERTCOLUMNW, count, reinterpret_cast<LPARAM>(&column));
}

std::wstring ListView::Header(int column) const {
  wchar_t buffer[260] = {};
  LVCOLUMNW c = {};
  c.mask = LVCF_TEXT;
  c.pszText = buffer;
  c.cchTextMax = 260;
  // LVM_GETCOLUMNW returns FALSE for a column that does not exist, which gives an empty string. A
  // longer header comes back cut to 259 characters.
  if (!SendMessageW(hwnd_, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&c))) return {};
  return buffer;
}

void ListView::SetHeader(int column, const std::wstring& header) {
  LVCOLUMNW c = {};
  c.mask = LVCF_TEXT;
  c.pszText = const_cast<wchar_t*>(header.c_str());
  SendMessageW(hwnd_, LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&c));
}

int ListView::AddRow(const std::wstring& text) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  // Inserting at index Count() appends the row. The result is the new row's index, or -1 when the
  // insert fails.
  item.iItem = Count();
  item.pszText = const_cast<wchar_t*>(text.c_str());
  return static_cast<int>(SendMessageW(hwnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

// Before Create this is 0, so LastRow gives -1.
int ListView::Count() const { return hwnd_ ? ListView_GetItemCount(hwnd_) : 0; }

std::wstring ListView::Cell(int row, int column) const {
  std::vector<wchar_t> buffer(512);
  for (;;) {
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    // The message returns the number of characters copied, without the terminator.
    const int n = static_cast<int>(SendMessageW(hwnd_, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
    // A result that fills the buffer may be cut, so the buffer doubles and the read repeats. For a
    // 600-character cell, 512 gives n = 511 and a resize to 1024; then n = 600 < 1023 and the text
    // returns.
    if (n < static_cast<int>(buffer.size()) - 1) return std::wstring(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

void ListView::SetCell(int row, int column, const std::wstring& text) {
  LVITEMW item = {};
  item.iSubItem = column;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(hwnd_, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

bool ListView::Checked(int row) const { return ListView_GetCheckState(hwnd_, row) != 0; }

void ListView::SetChecked(int row, bool checked) { ListView_SetCheckState(hwnd_, row, checked ? TRUE : FALSE); }

void ListView::RemoveRow(int row) { ListView_DeleteItem(hwnd_, row); }

void ListView::Clear() { ListView_DeleteAllItems(hwnd_); }

int ListView::Find(const std::wstring& text) const {
  LVFINDINFOW find = {};
  find.flags = LVFI_STRING;
  find.psz = text.c_str();
  // Start index -1 searches from the first row. LVFI_STRING compares only each row's own text
  // (column 0), never its sub-items.
  return static_cast<int>(SendMessageW(hwnd_, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

int ListView::SelectedRow() const { return ListView_GetNextItem(hwnd_, -1, LVNI_SELECTED); }

void ListView::Select(int row) {
  // Sets both the selected and the focused state, so the keyboard focus moves to the row as well.
  ListView_SetItemState(hwnd_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::SetRedraw(bool on) { SetListRedraw(hwnd_, on); }

void SetListRedraw(HWND list, bool on) {
  if (!list) return;
  SendMessageW(list, WM_SETREDRAW, on ? TRUE : FALSE, 0);
  // Repaints erase, frame and children on top of the client area, so the header (a child window)
  // and the scroll bars (non-client) are redrawn along with the rows.
  if (on) RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace win
