#include <optional>
#include <utility>

#include "scan/FileQueries.h"
#include "scan/Mod.h"
#include "scan/Processes.h"
#include "win/RedrawHold.h"

namespace Mod {

std::wstring GetProcessPath(DWORD id) {
  processes::OpenedProcess process = processes::Open(id, 0);
  if (!process.handle) return L"Err";
  return process.path;
}

bool IsListed(const std::wstring& path, const scan::SuspectList& list) {
  const int row = list.FindText(path);
  return row >= 0 && list.Text(row) == path;
}

std::vector<std::wstring> RunningPrograms() {
  std::vector<std::wstring> programs;
  processes::ForEachProcessId([&programs](DWORD id) {
    if (id == 0 || id == 4) return;
    std::wstring path = GetProcessPath(id);
    if (path == L"Err" || !scan::PathExists(path)) return;
    programs.push_back(std::move(path));
  });
  return programs;
}

int FindProcessByMD5(const std::wstring& digest, scan::SuspectList& list, CheckMod::DigestCache& cache,
                     const std::vector<std::wstring>& programs) {
  if (digest.empty()) return 0;
  int appended = 0;
  for (const std::wstring& path : programs) {
    if (cache.Digest(path) != digest) continue;
    if (IsListed(path, list)) continue;
    // A row that cannot be added is not counted; the walk goes on with the next process.
    if (list.Append(path, scan::FileSizeText(path), false)) ++appended;
  }
  return appended;
}

int FindProcessByMD5(const std::wstring& digest, scan::SuspectList& list, CheckMod::DigestCache& cache) {
  if (digest.empty()) return 0;
  return FindProcessByMD5(digest, list, cache, RunningPrograms());
}

}  // namespace Mod

namespace scan {

int ScanProcessHash(SuspectList& list) {
  CheckMod::DigestCache cache;
  win::RedrawHold<SuspectList> redraw(list);  // the search does not yield: nothing is painted before it ends anyway
  std::optional<std::vector<std::wstring>> programs;
  const int limit = list.Count();
  int total = 0;
  for (int row = 0; row < limit; ++row) {
    const std::wstring& digest = cache.Digest(list.Text(row));
    if (digest.empty()) continue;  // matches nothing: no snapshot needed for it
    if (!programs) programs = Mod::RunningPrograms();
    total += Mod::FindProcessByMD5(digest, list, cache, *programs);
  }
  return total;
}

}  // namespace scan
