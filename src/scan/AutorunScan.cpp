#include "scan/AutorunScan.h"

#include "app/USBMod.h"
#include "scan/AutorunFile.h"
#include "scan/AutorunReader.h"
#include "scan/FileQueries.h"
#include "scan/Mod.h"
#include "scan/ScanTexts.h"
#include "win/MessageBox.h"
#include "win/PacedYield.h"
#include "win/Text.h"

namespace scan {
namespace {

// What one autorun.inf has given so far, from its opening to its end step.
struct AutorunState {
  std::wstring directFile;     // the last direct hit, replaced by every later one
  bool argumentFound = false;  // one argument file per autorun.inf
};

void AppendRow(SuspectList& list, const std::wstring& path) { list.Append(path, FileSizeText(path), true); }

// A NUL ends a name, as it does for the system's ANSI calls: "a.exe\0zz" is a.exe.
std::wstring NameBeforeNul(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

// The text between the first "=" and the second "=" (or the end of the field).
std::wstring ValueOf(const std::wstring& field) {
  const size_t first = field.find(L'=');
  const size_t second = field.find(L'=', first + 1);
  return field.substr(first + 1, second == std::wstring::npos ? std::wstring::npos : second - first - 1);
}

// The first non-empty blank-separated word after the first word (which may be empty).
std::wstring ArgumentCandidate(const std::wstring& value) {
  size_t start = value.find(L' ');
  if (start == std::wstring::npos) return {};
  start = value.find_first_not_of(L' ', start);
  if (start == std::wstring::npos) return {};
  const size_t end = value.find(L' ', start);
  return value.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

// Script and library hosts launch the real file; they are never the file themselves.
bool IsLaunchHost(const std::wstring& word) {
  const std::wstring lower = win::ToLower(word);
  return lower == L"wscript.exe" || lower == L"wscript" || lower == L"rundll32.exe" || lower == L"rundll32";
}

void ProcessField(const std::wstring& root, const std::wstring& field, AutorunState& state, SuspectList& list) {
  const std::wstring value = ValueOf(field);
  if (FindsFile(root + value)) {
    state.directFile = NameBeforeNul(root + value);
    return;
  }
  const std::wstring candidate = NameBeforeNul(ArgumentCandidate(value));
  if (candidate.empty() || state.argumentFound) return;
  if (FindsFile(root + candidate) && !IsLaunchHost(candidate)) {
    AppendRow(list, root + candidate);
    state.argumentFound = true;
  }
}

// One drive's autorun.inf, with the scan's pace of yields (see ScanDrive).
bool ScanDriveWith(const std::wstring& root, ScanHost& host, win::PacedYield& yield) {
  const std::wstring autorunPath = root + L"autorun.inf";
  // Files only: the protection folder named autorun.inf is neither read nor listed.
  if (!FindsFile(autorunPath)) return true;

  AutorunState state;
  {
    // Between fields and between the blocks of one long field alike: a turn of the message loop
    // before every field would cost more than the field itself.
    AutorunFile file(autorunPath, [&yield] { return yield(); });
    autorun::FieldReader reader(file, DecodeAnsi);
    while (!reader.AtEnd()) {
      if (!yield()) return false;
      const std::wstring field = reader.ReadField();
      if (yield.Stopped()) return false;  // cut short inside a read: the window is closing
      if (!field.empty() && field[0] == L';') continue;  // a comment
      if (field.find(L'=') != std::wstring::npos) ProcessField(root, field, state, host.List());
    }
    if (yield.Stopped()) return false;  // the end-of-file test's read was cut short
  }
  if (!state.directFile.empty() && state.directFile != root && PathExists(state.directFile))
    AppendRow(host.List(), state.directFile);
  AppendRow(host.List(), autorunPath);
  return true;
}

enum class Outcome { Done, Stopped };

Outcome RunScan(ScanHost& host) {
  // The window's messages run every 15 ms or so for the whole scan: between drives as well
  // (asking a drive's kind costs milliseconds under Wine) as inside every autorun.inf.
  win::PacedYield yield([&host] { return host.YieldMessages(); });
  for (int n = 1; n <= 26; ++n) {
    if (!yield()) return Outcome::Stopped;
    const std::wstring root = USBMod::DriveRoot(n);
    const DriveKind kind = USBMod::GetDriveKind(root);
    if (kind != DriveKindRemovable && kind != DriveKindFixed) continue;
    if (!ScanDriveWith(root, host, yield)) return Outcome::Stopped;
  }
  SuspectList& list = host.List();
  if (list.Count() > 0) {
    const int subFiles = ScanProcessHash(list);
    win::ShowMessageBox(host.Owner(), texts::FoundMessage(host.English(), list.Count(), subFiles), texts::kTitle,
                        texts::kFoundStyle);
    return Outcome::Done;
  }
  win::ShowMessageBox(host.Owner(), texts::NotFoundMessage(host.English()), texts::kTitle, texts::kNotFoundStyle);
  host.ShowScanPage();
  return Outcome::Done;
}

}  // namespace

bool ScanDrive(const std::wstring& root, ScanHost& host) {
  win::PacedYield yield([&host] { return host.YieldMessages(); });
  return ScanDriveWith(root, host, yield);
}

bool ScanAutorun(ScanHost& host) {
  RunScan(host);
  return true;
}

void ScanStart(ScanHost& host) {
  host.List().Clear();
  host.SetStatus(texts::Scanning(host.English()));
  if (RunScan(host) == Outcome::Stopped) return;
  const int rows = host.List().Count();
  host.SetStatus(rows > 0 ? texts::FoundStatus(host.English(), rows) : texts::FinishedStatus(host.English()));
}

void ScanStartClick(ScanHost& host) {
  host.List().Clear();
  host.SetStatus(texts::WaitingScan(host.English()));
  host.ShowResultPage();
  ScanStart(host);
}

void BackClick(ScanHost& host) {
  host.List().Clear();
  host.ShowScanPage();
}

}  // namespace scan
