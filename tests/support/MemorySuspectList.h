#pragma once
// A suspect list in memory, for tests of the scan, the search and the cure without a window.
#include <ostream>
#include <string>
#include <vector>

#include "scan/SuspectList.h"
#include "win/Text.h"

struct SuspectRow {
  std::wstring path;
  std::wstring size;
  bool checked = false;

  bool operator==(const SuspectRow& other) const {
    return path == other.path && size == other.size && checked == other.checked;
  }
};

// For test failure messages: path, size and check box, the texts in UTF-8.
inline void PrintTo(const SuspectRow& row, std::ostream* out) {
  *out << "{" << win::Narrow(row.path, 65001) << " | " << win::Narrow(row.size, 65001) << " | "
       << (row.checked ? "checked" : "clear") << "}";
}

class MemorySuspectList : public scan::SuspectList {
 public:
  int Count() const override { return static_cast<int>(rows.size()); }
  std::wstring Text(int row) const override { return rows.at(row).path; }
  std::wstring SizeText(int row) const override { return rows.at(row).size; }
  bool Checked(int row) const override { return rows.at(row).checked; }
  bool Append(const std::wstring& path, const std::wstring& sizeText, bool checked) override {
    if (failAppends > 0) {
      --failAppends;
      return false;
    }
    rows.push_back({path, sizeText, checked});
    return true;
  }
  void Remove(int row) override { rows.erase(rows.begin() + row); }
  void Clear() override { rows.clear(); }
  int FindText(const std::wstring& text) const override {
    for (size_t i = 0; i < rows.size(); ++i)
      if (win::EqualsIgnoreCase(rows[i].path, text)) return static_cast<int>(i);
    return -1;
  }

  std::vector<SuspectRow> rows;
  int failAppends = 0;  // the next this many appends fail, as a list view that is out of memory
};
