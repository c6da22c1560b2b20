#include "hidden/HiddenSearch.h"

#include "hidden/FindMod.h"
#include "win/MessageBox.h"
#include "win/PacedYield.h"
#include "win/RedrawHold.h"

namespace HiddenSearch {

namespace {

const std::wstring kTitle = L"Corvane\u2122";
const std::wstring kErrorTitle = L"오류";  // in both languages
constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;  // 0x124
constexpr UINT kInformation = MB_OK | MB_ICONINFORMATION;               // 0x40
constexpr UINT kWarning = MB_OK | MB_ICONEXCLAMATION;                   // 0x30

std::wstring Pick(bool english, const wchar_t* englishText, const wchar_t* koreanText) {
  return english ? englishText : koreanText;
}

std::wstring ScanQuestion(bool english, const std::wstring& drive) {
  return english ? L"Do you want to scan '" + drive + L"' Drive?" : drive + L" 드라이브를 검사하시겠습니까?";
}

std::wstring FoundMessage(bool english, std::size_t count) {
  const std::wstring n = std::to_wstring(count);
  return (english ? L"Found " + n + L" Folders or Files." : n + L"개 폴더 및 파일이 발견되었습니다.") + L"\r\n\r\n";
}

void ShowError(const SearchHost& host) {
  win::ShowMessageBox(host.Owner(), Pick(host.English(), L"Error occurred.", L"오류가 발생하였습니다."), kErrorTitle,
                      kWarning);
}

// The walk's progress: the path last reported, written to the status line when asked.
class StatusLine {
 public:
  explicit StatusLine(SearchHost& host) : host_(host) {}
  void Report(const std::wstring& path) {
    path_ = path;
    pending_ = true;
  }
  void Show() {
    if (!pending_) return;
    pending_ = false;
    host_.SetStatus(path_);
  }

 private:
  SearchHost& host_;
  std::wstring path_;
  bool pending_ = false;
};

// The steps that may fail; false (or an exception) means the error box.
bool RunSearch(SearchHost& host) {
  const std::optional<std::wstring> drive = host.SelectedDrive();
  if (!drive) return false;

  if (win::ShowMessageBox(host.Owner(), ScanQuestion(host.English(), *drive), kTitle, kQuestion) != IDYES) {
    return true;
  }

  FindMod::HiddenCount = 0;
  FindMod::HiddenList.clear();
  // The walk reports every file and yields after every entry; the status line and the window's
  // messages catch up every 15 ms or so instead (a label repaint and a turn of the message loop
  // cost more than an entry). The last path reported is on the status line whenever the window
  // can repaint, and when the walk ends.
  StatusLine status(host);
  win::PacedYield yield([&host, &status] {
    status.Show();
    return host.YieldToMessageLoop();
  });
  FindMod::WalkHooks hooks;
  hooks.showPath = [&status](const std::wstring& path) { status.Report(path); };
  hooks.yield = [&yield] { return yield(); };
  try {
    FindMod::FindHidden(*drive, L"*", hooks);
  } catch (...) {
    status.Show();  // the error box comes up over the last path the walk reached
    throw;
  }
  if (yield.Stopped()) return true;  // the window is going away: nothing more to show
  status.Show();

  host.SetStatus(Pick(host.English(), L"Done.", L"작업 완료되었습니다."));
  if (FindMod::HiddenCount == 0) {
    win::ShowMessageBox(host.Owner(), Pick(host.English(), L"Didn't Find Hidden Files.", L"숨김파일이 발견되지 않았습니다."),
                        kTitle, kInformation);
    return true;
  }
  if (!host.LoadResultWindow(FindMod::HiddenList)) return false;
  FindMod::HiddenList.clear();
  if (!host.ShowResultWindow()) return false;
  win::ShowMessageBox(host.Owner(), FoundMessage(host.English(), FindMod::HiddenCount), kTitle, kInformation);
  return true;
}

}  // namespace

void ScanHiddenFiles(SearchHost& host) {
  bool ok = false;
  try {
    ok = RunSearch(host);
  } catch (...) {  // out of memory, or a window step that threw
    ok = false;
  }
  if (!ok) ShowError(host);
}

void UnHideChecked(ResultRows& rows) {
  const bool english = rows.English();
  bool anyChecked = false;
  for (std::size_t row = 0; row < rows.RowCount() && !anyChecked; ++row) anyChecked = rows.RowChecked(row);
  if (!anyChecked) {
    win::ShowMessageBox(rows.Owner(), Pick(english, L"You haven't to checked the item.", L"숨김 속성을 해제 할 항목을 체크하세요."),
                        kTitle, kInformation);
    return;
  }

  {
    // A list that repaints at every removed row takes minutes over thousands of rows.
    win::RedrawHold<ResultRows> hold(rows);
    for (std::size_t row = 0; row < rows.RowCount();) {
      if (rows.RowChecked(row)) {
        FindMod::UnHideFile(rows.RowText(row));
        rows.RemoveRow(row);
      } else {
        ++row;
      }
    }
  }
  win::ShowMessageBox(rows.Owner(), Pick(english, L"Done.", L"완료되었습니다."), kTitle, kInformation);
  if (rows.RowCount() == 0) rows.Unload();
}

}  // namespace HiddenSearch
