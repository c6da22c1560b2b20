#pragma once
// The hidden-file search of the main window's hidden-files page and the un-hide command of
// the result window, over the little each window has to supply.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace HiddenSearch {

// What the main window supplies to the search.
class SearchHost {
 public:
  virtual ~SearchHost() = default;
  virtual bool English() const = 0;  // the current language (LangType)
  virtual HWND Owner() const = 0;    // owner of the message boxes
  // Text of the selected row of the removable-drive list (a drive root such as "E:\"), or
  // nothing when no row is selected.
  virtual std::optional<std::wstring> SelectedDrive() const = 0;
  virtual void SetStatus(const std::wstring& text) = 0;  // the page's status line
  // Lets pending window messages run; false when the main window is closing and the work must end.
  virtual bool YieldToMessageLoop() = 0;
  // Loads a new, still hidden result window and adds one checked row per path, in order.
  // On failure returns false and leaves no result window behind.
  virtual bool LoadResultWindow(const std::vector<std::wstring>& paths) = 0;
  // Shows the loaded result window modeless with the main window as owner, then disables the
  // main window. On failure returns false, leaving no result window and the main window enabled.
  virtual bool ShowResultWindow() = 0;
};

// Asks, walks the selected drive for hidden and system entries (making hidden folders plain),
// writes the end text and shows the result window with what was found. Every failure ends in
// the error box. A walk ended because the main window is closing shows nothing further.
void ScanHiddenFiles(SearchHost& host);

// The result window's list and what the un-hide command needs of the window.
class ResultRows {
 public:
  virtual ~ResultRows() = default;
  virtual bool English() const = 0;
  virtual HWND Owner() const = 0;  // the result window
  virtual std::size_t RowCount() const = 0;
  virtual std::wstring RowText(std::size_t row) const = 0;  // the full path
  virtual bool RowChecked(std::size_t row) const = 0;
  virtual void RemoveRow(std::size_t row) = 0;
  // Whether the list repaints as rows go; turned back on, it repaints once. Lists that never
  // paint may ignore it.
  virtual void SetRedraw(bool on) { (void)on; }
  virtual void Unload() = 0;  // closes the result window; its unloading enables the main window
};

// Clears the attributes of every checked row's path, in list order, and removes those rows,
// with the list's repainting held until the last row is done; closes the window once it is
// empty. Warns and does nothing when no row is checked.
void UnHideChecked(ResultRows& rows);

}  // namespace HiddenSearch
