#pragma once
// The suspect list (AList) as the scan, the running-copy search and the cure see it.
// Rows are 0-based here, always appended at the end and never sorted; the same path may
// stand in several rows. The main window gives its list view (ListViewSuspectList);
// tests give a list in memory.
#include <string>

namespace scan {

class SuspectList {
 public:
  virtual ~SuspectList() = default;

  virtual int Count() const = 0;
  virtual std::wstring Text(int row) const = 0;  // PathCol, the row's own text
  virtual std::wstring SizeText(int row) const = 0;  // SizeCol
  virtual bool Checked(int row) const = 0;
  // Appends a row at the end; false when the row could not be added.
  virtual bool Append(const std::wstring& path, const std::wstring& sizeText, bool checked) = 0;
  virtual void Remove(int row) = 0;
  virtual void Clear() = 0;
  // The list view's find by text: the first row, in list order, whose text equals text
  // with letter case ignored; -1 when there is none.
  virtual int FindText(const std::wstring& text) const = 0;
  // Whether the list repaints as its rows change; turned back on, it repaints once. A list that
  // never paints may ignore it.
  virtual void SetRedraw(bool on) { (void)on; }
};

}  // namespace scan
