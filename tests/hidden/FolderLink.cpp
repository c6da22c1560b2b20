#include "FolderLink.h"

#include <windows.h>

#include <functional>

#include "win/Handle.h"
#include "win/Text.h"

namespace folderlink {

namespace {

bool IsLink(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Wine's own mapping of a Windows path to its Unix path; empty on Windows.
std::wstring UnixPathOf(const std::wstring& path) {
  using ToUnix = char*(CDECL*)(const WCHAR*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return {};
  char* unixPath = toUnix(path.c_str());
  if (!unixPath) return {};
  std::wstring result = win::Widen(unixPath, CP_UTF8);
  HeapFree(GetProcessHeap(), 0, unixPath);
  return result;
}

// Starts a Unix tool from /bin (Wine runs Unix programs given by their \\?\unix\ path). Wine
// hands back no handle for such a process, so callers wait for its effect instead.
bool StartUnixTool(const std::wstring& tool, std::wstring commandLine) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const std::wstring program = L"\\\\?\\unix\\bin\\" + tool;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, L"C:\\", &startup,
                      &process)) {
    return false;
  }
  win::Handle processHandle(process.hProcess);
  win::Handle threadHandle(process.hThread);
  return true;
}

bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    Sleep(10);
  }
  return done();
}

}  // namespace

bool Make(const std::wstring& link, const std::wstring& target) {
  if (CreateSymbolicLinkW(link.c_str(), target.c_str(),
                          SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
      IsLink(link)) {
    return true;
  }
  const std::wstring unixLink = UnixPathOf(link), unixTarget = UnixPathOf(target);
  if (unixLink.empty() || unixTarget.empty()) return false;
  return StartUnixTool(L"ln", L"ln -s \"" + unixTarget + L"\" \"" + unixLink + L"\"") &&
         WaitUntil([&link] { return IsLink(link); });
}

void Remove(const std::wstring& link) {
  if (!IsLink(link)) return;
  if (RemoveDirectoryW(link.c_str()) && !IsLink(link)) return;
  const std::wstring unixLink = UnixPathOf(link);
  if (!unixLink.empty() && StartUnixTool(L"rm", L"rm -f \"" + unixLink + L"\"")) {
    WaitUntil([&link] { return !IsLink(link); });
  }
}

}  // namespace folderlink
