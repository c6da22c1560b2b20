#pragma once
// A report-view list: column headers, rows kept in the order they are added, full-row
// selection of one row, optional check boxes. Rows and columns are 0-based here; column 0
// is the row's own text, columns 1.. its sub-items.
#include <windows.h>

#include <string>

#include "win/Window.h"

namespace win {

class ListView : public Control {
 public:
  bool Create(HWND parent, int left, int top, int width, int height, bool checkBoxes);

  void AddColumn(const std::wstring& header, int widthPixels);
  std::wstring Header(int column) const;
  void SetHeader(int column, const std::wstring& header);

  // Adds a row at the end and returns its index.
  int AddRow(const std::wstring& text);
  int Count() const;
  int LastRow() const { return Count() - 1; }
  std::wstring Cell(int row, int column) const;
  void SetCell(int row, int column, const std::wstring& text);
  bool Checked(int row) const;
  void SetChecked(int row, bool checked);
  void RemoveRow(int row);
  void Clear();
  // The first row whose text equals text, ignoring letter case; -1 when none.
  int Find(const std::wstring& text) const;
  int SelectedRow() const;  // -1 when none
  void Select(int row);
  // See SetListRedraw.
  void SetRedraw(bool on);
};

// Whether a list view repaints as its rows change. A visible list repaints at every added or
// removed row (about 12 ms a row under Wine with 40,000 rows), so loops over many rows turn it
// off; turned back on, the whole list, header and scroll bars included, is repainted once.
void SetListRedraw(HWND list, bool on);

}  // namespace win
