/*
 * Presents a list-view control as the suspect list. Rows are addressed by index: column 0 holds
 * the path and column 1 the size text, and the check box gives the checked state. Every call is a
 * message sent to listView_, so indexes shift as soon as Remove runs. CellText is shared by Text
 * and SizeText and grows its buffer until the text fits.
 */
#include "scan/ListViewSuspectList.h"

#include <commctrl.h>

#include <vector>

#include "win/ListView.h"

namespace scan {

int ListViewSuspectList::Count() const { return ListView_GetItemCount(listView_); }

std::wstring ListViewSuspectList::CellText(int row, int column) const {
  // Paths may be long: grow the buffer until the text fits.
  for (size_t size = 512;; size *= 2) {
    std::vector<wchar_t> buffer(size, L'\0');
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(size);
    const auto length = static_cast<size_t>(
        SendMessageW(listView_, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
    // The control returns the number of characters copied, without the NUL. Only when length + 1
    // equals size might the text be cut, so the buffer doubles: 512, 1024, and so on. At 65536
    // whatever was copied is returned.
    if (length + 1 < size || size >= 65536) return std::wstring(buffer.data());
  }
}

std::wstring ListViewSuspectList::Text(int row) const { return CellText(row, 0); }
std::wstring ListViewSuspectList::SizeText(int row) const { return CellText(row, 1); }

bool ListViewSuspectList::Checked(int row) const { return ListView_GetCheckState(listView_, row) != FALSE; }

bool ListViewSuspectList::Append(const std::wstring& path, const std::wstring& sizeText, bool checked) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  // The new row's index is the current count, so it goes after the last row.
  item.iItem = Count();
  item.pszText = const_cast<wchar_t*>(path.c_str());
  const int row = static_cast<int>(SendMessageW(listView_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // If the insert fails, no size text or check is set.
  if (row < 0) return false;
  LVITEMW size = {};
  size.iSubItem = 1;
  size.pszText = const_cast<wchar_t*>(sizeText.c_str());
  SendMessageW(listView_, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&size));
  if (checked) ListView_SetCheckState(listView_, row, TRUE);
  return true;
}

void ListViewSuspectList::Remove(int row) { ListView_DeleteItem(listView_, row); }

void ListViewSuspectList::Clear() { ListView_DeleteAllItems(listView_); }

int ListViewSuspectList::FindText(const std::wstring& text) const {
  LVFINDINFOW find = {};
  find.flags = LVFI_STRING;
  find.psz = text.c_str();
  // The search starts before the first row and matches the whole text; the result is the row's
  // index, or -1 when no row has it.
  return static_cast<int>(SendMessageW(listView_, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

void ListViewSuspectList::SetRedraw(bool on) { win::SetListRedraw(listView_, on); }

}  // namespace scan
