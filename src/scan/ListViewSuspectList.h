#pragma once
// The suspect list over a real list view (report view, check boxes, the path in column 0
// and the size in column 1), as the main window's AList.
#include <windows.h>

#include "scan/SuspectList.h"

namespace scan {

class ListViewSuspectList : public SuspectList {
 public:
  explicit ListViewSuspectList(HWND listView) : listView_(listView) {}

  int Count() const override;
  std::wstring Text(int row) const override;
  std::wstring SizeText(int row) const override;
  bool Checked(int row) const override;
  bool Append(const std::wstring& path, const std::wstring& sizeText, bool checked) override;
  void Remove(int row) override;
  void Clear() override;
  int FindText(const std::wstring& text) const override;
  void SetRedraw(bool on) override;

 private:
  std::wstring CellText(int row, int column) const;

  HWND listView_;
};

}  // namespace scan
