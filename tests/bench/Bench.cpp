// Times the long work of the three tools through the real main window, for scripts/bench,
// which builds the larger fixtures, runs the references and prints the table. Not a test.
//
//   corvane_bench tree               the hidden-search tree on E:\ (E:\ empty before)
//   corvane_bench hidden RUNS        hidden search of E:\: ms from "Yes" to the count box, rows
//   corvane_bench unhide RUNS        every entry hidden, searched, then all un-hidden: ms, ms, rows
//   corvane_bench md5 RUNS PATH      digest as a search makes it: ms, digest
//   corvane_bench copies RUNS        running-copy search, 1 row and 20 rows: ms, ms, rows, rows, processes
//   corvane_bench scan RUNS [MS]     scan of every drive: ms to the found box, longest answer ms,
//                                    answers; with MS, a close after MS ms: ms from close to the end
//
// Each run prints one line of figures.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "hidden/frmResult.h"
#include "scan/CheckMod.h"
#include "scan/ListViewSuspectList.h"
#include "scan/Mod.h"
#include "ui/Pictures.h"
#include "win/Handle.h"

namespace bench {
namespace {

// ---- The hidden-search tree: 10 folders of 20 folders of 200 files on E:\ --------------------
// 40,000 files and 210 folders; every 20th file is hidden, and so is one folder in 20 (s07).
constexpr int kTop = 10, kSub = 20, kFiles = 200, kHiddenEvery = 20, kHiddenSub = 7;

std::wstring Number(int n, int digits) {
  std::wstring text = std::to_wstring(n);
  return std::wstring(static_cast<size_t>(digits) - text.size(), L'0') + text;
}
std::wstring Top(int t) { return L"E:\\d" + Number(t, 2); }
std::wstring Sub(int t, int s) { return Top(t) + L"\\s" + Number(s, 2); }
std::wstring File(int t, int s, int f) { return Sub(t, s) + L"\\f" + Number(f, 3); }

int MakeTree() {
  int entries = 0, hidden = 0;
  for (int t = 0; t < kTop; ++t) {
    entries += CreateDirectoryW(Top(t).c_str(), nullptr) != FALSE;
    for (int s = 0; s < kSub; ++s) {
      entries += CreateDirectoryW(Sub(t, s).c_str(), nullptr) != FALSE;
      if (s == kHiddenSub) hidden += SetFileAttributesW(Sub(t, s).c_str(), FILE_ATTRIBUTE_HIDDEN) != FALSE;
      for (int f = 0; f < kFiles; ++f) {
        const DWORD attributes = f % kHiddenEvery == 0 ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
        win::FileHandle file(CreateFileW(File(t, s, f).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr));
        entries += static_cast<bool>(file);
        hidden += file && attributes == FILE_ATTRIBUTE_HIDDEN;
      }
    }
  }
  std::printf("%d %d\n", entries, hidden);
  return 0;
}

// The search makes hidden folders plain; each run finds them hidden again.
void HideFolders() {
  for (int t = 0; t < kTop; ++t) SetFileAttributesW(Sub(t, kHiddenSub).c_str(), FILE_ATTRIBUTE_HIDDEN);
}

void HideEverything() {
  for (int t = 0; t < kTop; ++t)
    for (int s = 0; s < kSub; ++s)
      for (int f = 0; f < kFiles; ++f) SetFileAttributesW(File(t, s, f).c_str(), FILE_ATTRIBUTE_HIDDEN);
  HideFolders();
}

// Runs the hidden-files page's search on E:\ and returns the ms from "Yes" to the count box.
double Search(BenchWindow& window, int& rows) {
  frmMain& main = window.main;
  main.ShowHiddenPage();
  main.HList.Select(main.HList.Find(L"E:\\"));
  window.boxes.clear();
  main.MouseBtn = win::MouseLeft;
  main.HiddenStartBtn_Click();
  const frmResult* result = frmResult::Current();
  rows = result ? result->Searched.Count() : 0;
  if (window.boxes.size() < 2) return -1;
  return MsBetween(window.boxes[0].answered, window.boxes[1].shownAt);
}

int HiddenRuns(int runs) {
  for (int run = 0; run < runs; ++run) {
    HideFolders();
    BenchWindow window;
    int rows = 0;
    const double ms = Search(window, rows);
    if (frmResult* result = frmResult::Current()) result->Unload();
    std::printf("%.1f %d\n", ms, rows);
    std::fflush(stdout);
  }
  return 0;
}

int UnhideRuns(int runs) {
  for (int run = 0; run < runs; ++run) {
    HideEverything();
    BenchWindow window;
    int rows = 0;
    const double searchMs = Search(window, rows);
    frmResult* result = frmResult::Current();
    if (!result) return 1;
    PumpMessages();  // the window painted with its rows, as the user sees it
    window.boxes.clear();
    const Clock::time_point clicked = Clock::now();
    result->UnHiddenBtn_Click();
    const double unhideMs = window.boxes.empty() ? -1 : MsBetween(clicked, window.boxes[0].shownAt);
    std::printf("%.1f %.1f %d\n", unhideMs, searchMs, rows);
    std::fflush(stdout);
  }
  return 0;
}

// ---- Digests --------------------------------------------------------------------------------

// As a search makes it: a new cache, so each run acquires its provider context too.
int Md5Runs(int runs, const std::wstring& path) {
  CheckMod::GetFileMD5HashCode(path, 1024);  // warm: the provider's library, the file's pages
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    std::wstring digest;
    {
      CheckMod::DigestCache cache;
      digest = cache.Digest(path);
    }
    std::printf("%.1f %ls\n", MsBetween(start, Clock::now()), digest.c_str());
    std::fflush(stdout);
  }
  return 0;
}

// ---- Running copies -------------------------------------------------------------------------
constexpr int kPrograms = 20, kProcessesEach = 2;

std::wstring SleeperPath() {
  wchar_t buffer[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  std::wstring path = buffer;
  if (path.rfind(L"unix\\", 0) == 0) path = L"\\\\?\\" + path;  // started by a Unix path
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"sleeper.exe";
}

// A copy of the sleeper with tag behind it: another digest, the same program.
bool CopySleeper(const std::wstring& to, const std::string& tag) {
  if (!CopyFileW(SleeperPath().c_str(), to.c_str(), FALSE)) return false;
  win::FileHandle file(CreateFileW(to.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  DWORD written = 0;
  return file && WriteFile(file.get(), tag.data(), static_cast<DWORD>(tag.size()), &written, nullptr);
}

int CountProcesses() {
  int count = 0;
  win::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) ++count;
  return count;
}

std::wstring Program(int i) { return L"D:\\run\\p" + Number(i, 2) + L".exe"; }
std::wstring Row(int i) { return L"E:\\row" + Number(i, 2) + L".exe"; }

double SearchRows(scan::SuspectList& list, int rows, int& appended) {
  list.Clear();
  for (int i = 0; i < rows; ++i) list.Append(Row(i), L"", true);
  PumpMessages();
  const Clock::time_point start = Clock::now();
  appended = scan::ScanProcessHash(list);
  const double ms = MsBetween(start, Clock::now());
  PumpMessages();
  return ms;
}

int CopiesRuns(int runs) {
  CreateDirectoryW(L"D:\\run", nullptr);
  std::vector<win::Handle> processes;
  for (int i = 0; i < kPrograms; ++i) {
    const std::string tag = "bench program " + std::to_string(i);
    if (!CopySleeper(Program(i), tag) || !CopySleeper(Row(i), tag)) return 1;
    for (int k = 0; k < kProcessesEach; ++k) {
      STARTUPINFOW startup = {};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION info = {};
      std::wstring commandLine = L"\"" + Program(i) + L"\"";
      if (!CreateProcessW(Program(i).c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                          L"C:\\", &startup, &info))
        return 1;
      CloseHandle(info.hThread);
      processes.emplace_back(info.hProcess);
      for (int wait = 0; wait < 500 && Mod::GetProcessPath(info.dwProcessId) != Program(i); ++wait) Sleep(10);
    }
  }
  {
    BenchWindow window;
    window.main.Main_S.SetVisible(false);
    window.main.Main_1.SetVisible(true);  // the result page, with the list on screen
    scan::ListViewSuspectList list(window.main.AList.hwnd());
    int one = 0, twenty = 0;
    SearchRows(list, 1, one);  // warm
    for (int run = 0; run < runs; ++run) {
      const double oneMs = SearchRows(list, 1, one);
      const double twentyMs = SearchRows(list, kPrograms, twenty);
      std::printf("%.1f %.1f %d %d %d\n", oneMs, twentyMs, one, twenty, CountProcesses());
      std::fflush(stdout);
    }
  }
  for (win::Handle& process : processes) {
    TerminateProcess(process.get(), 0);
    WaitForSingleObject(process.get(), 5000);
  }
  return 0;
}

// ---- The scan -------------------------------------------------------------------------------

int ScanRuns(int runs, int closeAfterMs) {
  for (int run = 0; run < runs; ++run) {
    BenchWindow window;
    window.main.MouseBtn = win::MouseLeft;
    // A close lands anywhere between two turns of the message loop: each run shifts it a little.
    Prober prober(window.main.hwnd(), closeAfterMs < 0 ? -1 : closeAfterMs + 3 * run);
    const Clock::time_point start = Clock::now();
    window.main.ScanStartBtn_Click();
    const Clock::time_point ended = Clock::now();
    prober.Stop();
    if (closeAfterMs >= 0) {
      std::printf("%.1f %.1f %d\n", MsBetween(prober.ClosePosted(), ended), prober.LongestAnswerMs(), prober.Answers());
    } else {
      const double ms = window.boxes.empty() ? -1 : MsBetween(start, window.boxes[0].shownAt);
      std::printf("%.1f %.1f %d\n", ms, prober.LongestAnswerMs(), prober.Answers());
    }
    std::fflush(stdout);
  }
  return 0;
}

int Usage() {
  std::fputs("usage: corvane_bench tree | hidden RUNS | unhide RUNS | md5 RUNS PATH | copies RUNS | scan RUNS [CLOSE_MS]\n",
             stderr);
  return 2;
}

}  // namespace
}  // namespace bench

int wmain(int argc, wchar_t** argv) {
  using namespace bench;
  if (argc < 2) return Usage();
  const std::wstring command = argv[1];
  const int runs = argc > 2 ? _wtoi(argv[2]) : 1;
  int status = 2;
  if (command == L"tree") status = MakeTree();
  else if (command == L"hidden") status = HiddenRuns(runs);
  else if (command == L"unhide") status = UnhideRuns(runs);
  else if (command == L"md5" && argc > 3) status = Md5Runs(runs, argv[3]);
  else if (command == L"copies") status = CopiesRuns(runs);
  else if (command == L"scan") status = ScanRuns(runs, argc > 3 ? _wtoi(argv[3]) : -1);
  else return Usage();
  pictures::FreeAll();
  return status;
}
