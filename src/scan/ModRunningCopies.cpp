#include "scan/FileQueries.h"
#include "scan/Mod.h"
#include "scan/Processes.h"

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

int FindProcessByMD5(const std::wstring& digest, scan::SuspectList& list, CheckMod::DigestCache& cache) {
  if (digest.empty()) return 0;
  int appended = 0;
  processes::ForEachProcessId([&](DWORD id) {
    if (id == 0 || id == 4) return;
    const std::wstring path = GetProcessPath(id);
    if (path == L"Err" || !scan::PathExists(path)) return;
    if (cache.Digest(path) != digest) return;
    if (IsListed(path, list)) return;
    // A row that cannot be added is not counted; the walk goes on with the next process.
    if (list.Append(path, scan::FileSizeText(path), false)) ++appended;
  });
  return appended;
}

}  // namespace Mod

namespace scan {

int ScanProcessHash(SuspectList& list) {
  CheckMod::DigestCache cache;
  const int limit = list.Count();
  int total = 0;
  for (int row = 0; row < limit; ++row) total += Mod::FindProcessByMD5(cache.Digest(list.Text(row)), list, cache);
  return total;
}

}  // namespace scan
