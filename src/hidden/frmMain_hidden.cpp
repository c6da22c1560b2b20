// The hidden-files page's command: the search of the chosen removable drive, with the result
// window that shows what it found.
#include "app/frmMain.h"
#include "hidden/HiddenSearch.h"
#include "hidden/frmResult.h"

namespace {

// What the search needs of the main window.
class MainSearchHost : public HiddenSearch::SearchHost {
 public:
  explicit MainSearchHost(frmMain& main) : main_(main) {}

  bool English() const override { return main_.English(); }

  // Once the result window is up, the count message belongs to it: it comes up in front of
  // it and keeps it from being used until the box is answered.
  HWND Owner() const override {
    const frmResult* result = frmResult::Current();
    return result && result->Visible() ? result->hwnd() : main_.hwnd();
  }

  std::optional<std::wstring> SelectedDrive() const override {
    const int row = main_.HList.SelectedRow();
    if (row < 0) return std::nullopt;
    return main_.HList.Cell(row, 0);
  }

  void SetStatus(const std::wstring& text) override { main_.Label2.SetText(text); }

  bool YieldToMessageLoop() override { return main_.YieldToMessages(); }

  bool LoadResultWindow(const std::vector<std::wstring>& paths) override {
    frmResult* result = frmResult::Load(main_);
    if (!result) return false;
    // Even hidden, a list view that repaints at every row takes minutes over tens of thousands.
    result->Searched.SetRedraw(false);
    try {
      for (const std::wstring& path : paths) {
        if (!result->AddCheckedRow(path)) {
          result->Unload();
          return false;
        }
      }
    } catch (...) {
      result->Unload();  // no half-filled window stays behind the error box
      throw;
    }
    result->Searched.SetRedraw(true);
    return true;
  }

  bool ShowResultWindow() override {
    frmResult* result = frmResult::Current();
    if (!result) return false;
    result->Show();
    if (!result->Visible()) {
      result->Unload();
      return false;
    }
    main_.SetEnabled(false);
    return true;
  }

 private:
  frmMain& main_;
};

}  // namespace

void frmMain::HiddenStartBtn_Click() {
  if (MouseBtn == win::MouseRight || Busy()) return;
  WorkScope work(*this);  // the walk yields: nothing may start, clear or close under it
  MainSearchHost host(*this);
  HiddenSearch::ScanHiddenFiles(host);
}
