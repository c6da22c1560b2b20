/*
 * Makes, moves and removes symbolic links for tests. It first tries the Windows calls and, when
 * they give no reparse point, runs ln, mv, rm or find in a Unix shell under Wine. Paths reach that
 * shell through Wine's Windows-to-Unix path mapping, looked up at run time in kernel32. Where that
 * export is missing the mapped path is empty, so each Unix branch is skipped and the Windows calls
 * decide. A shell command signals its end by touching a marker file that the caller polls. Reached
 * and IsFollowedLink then inspect the result: where an open lands, and whether an open fails
 * because a link led elsewhere.
 */
#include "Links.h"

#include <windows.h>

#include <vector>

#include "TestDrives.h"
#include "win/Entry.h"
#include "win/Handle.h"
#include "win/Text.h"

namespace links {

namespace {

bool IsReparsePoint(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(testdrives::Verbatim(path).c_str());
  // A missing entry gives INVALID_FILE_ATTRIBUTES, whose bits are all set, so it is ruled out
  // first; otherwise it would read as a reparse point.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Wine's own mapping of a Windows path to its Unix path; empty on Windows.
std::wstring UnixPathOf(const std::wstring& path) {
  using ToUnix = char*(CDECL*)(const WCHAR*);
  // The export is looked up on each call; when kernel32 lacks it the pointer is null and the
  // result is empty.
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return {};
  char* unixPath = toUnix(path.c_str());
  if (!unixPath) return {};
  std::wstring result = win::Widen(unixPath, CP_UTF8);
  // The string is widened from UTF-8 into result before the buffer is freed on the process heap.
  HeapFree(GetProcessHeap(), 0, unixPath);
  return result;
}

// The same for an entry whose name Wine's mapping would change ("y." becomes "y"): the folder
// is mapped, the name kept.
std::wstring UnixPathOfEntry(const std::wstring& path) {
  // The folder keeps its final backslash (slash + 1): "D:\a\y." gives folder "D:\a\" and name
  // "y.", so only the folder passes through Wine's mapping.
  const std::size_t slash = path.find_last_of(L'\\');
  if (slash == std::wstring::npos) return {};
  const std::wstring folder = UnixPathOf(path.substr(0, slash + 1));
  if (folder.empty()) return {};
  // A slash is added only when the mapped folder lacks one, e.g. "/x/a" and "y." give "/x/a/y.".
  return folder + (folder.back() == L'/' ? L"" : L"/") + path.substr(slash + 1);
}

// Wine runs Unix programs given by their \\?\unix\ path, but hands back no handle for such a
// process: the command touches a marker file when it is done, and that is waited for.
bool RunUnixShell(const std::wstring& command) {
  // The process id in the name keeps test processes running at once from sharing a marker; it sits
  // on C: so that it can be mapped.
  const std::wstring marker = L"C:\\corvane-unix-done-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring unixMarker = UnixPathOf(marker);
  if (unixMarker.empty()) return false;
  // A marker left from an earlier run would end the wait at once, so it is deleted before the
  // shell starts.
  DeleteFileW(marker.c_str());
  // Wine splits the command line the Windows way: the script is one double-quoted argument.
  std::wstring commandLine = L"sh -c \"" + command + L"; touch '" + unixMarker + L"'\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(L"\\\\?\\unix\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, L"C:\\",
                      &startup, &process)) {
    return false;
  }
  // The handles are only wrapped so that they close on return; they cannot signal the end, so the
  // marker is what is waited on.
  win::Handle processHandle(process.hProcess);
  win::Handle threadHandle(process.hThread);
  // Up to 1000 polls of 5 ms, about five seconds, before giving up.
  for (int i = 0; i < 1000 && GetFileAttributesW(marker.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(5);
  // Because touch follows the command after ";", it runs even when the command fails, so true only
  // means the script ran to its end; callers check the result themselves.
  return DeleteFileW(marker.c_str()) != FALSE;
}

// Single quotes keep spaces and shell characters in a path literal for sh.
std::wstring Quoted(const std::wstring& unixPath) { return L"'" + unixPath + L"'"; }

// An entry counts when opening it reaches something, or when it still reports a reparse point even
// though the open fails.
bool Exists(const std::wstring& path) { return !Reached(path).empty() || IsReparsePoint(path); }

}  // namespace

// FILE_FLAG_BACKUP_SEMANTICS lets folders open too; the handle asks only for attributes and shares
// everything, so entries the test holds open still open.
std::wstring Reached(const std::wstring& path) {
  win::FileHandle file(CreateFileW(testdrives::Verbatim(path).c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return {};
  std::vector<wchar_t> buffer(32768);
  const DWORD length = GetFinalPathNameByHandleW(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), 0);
  // A length of 0 means failure, and one not below 32768 means the buffer was too small; both give
  // empty.
  return length > 0 && length < buffer.size() ? std::wstring(buffer.data(), length) : std::wstring();
}

bool IsFollowedLink(const std::wstring& path) {
  const win::Entry entry = win::Entry::Open(testdrives::Verbatim(path), 0);
  // True only when the open fails with kLinkLedElsewhere; a successful open or any other failure
  // gives false.
  return !entry && entry.Failure() == win::Entry::kLinkLedElsewhere;
}

bool Make(const std::wstring& link, const std::wstring& target) {
  const DWORD targetAttributes = GetFileAttributesW(testdrives::Verbatim(target).c_str());
  if (targetAttributes == INVALID_FILE_ATTRIBUTES) return false;
  // The link's kind follows the target, which is why the target must exist first: a folder target
  // needs SYMBOLIC_LINK_FLAG_DIRECTORY.
  const DWORD kind = (targetAttributes & FILE_ATTRIBUTE_DIRECTORY) ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
  // Creation counts only when the link then reads as a reparse point; otherwise the Unix route is
  // tried.
  if (CreateSymbolicLinkW(link.c_str(), target.c_str(), kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
      IsReparsePoint(link)) {
    return true;
  }
  // Both paths are mapped as entries, so names such as "y." keep their trailing dot.
  const std::wstring unixLink = UnixPathOfEntry(link), unixTarget = UnixPathOfEntry(target);
  if (unixLink.empty() || unixTarget.empty()) return false;
  // The shell's success only says the script ran, so Exists confirms that the link is there.
  return RunUnixShell(L"ln -s " + Quoted(unixTarget) + L" " + Quoted(unixLink)) && Exists(link);
}

bool MoveAndLink(const std::wstring& path, const std::wstring& movedTo, const std::wstring& target) {
  const std::wstring unixPath = UnixPathOfEntry(path), unixMoved = UnixPathOfEntry(movedTo),
                     unixTarget = UnixPathOfEntry(target);
  if (!unixPath.empty() && !unixMoved.empty() && !unixTarget.empty()) {
    // "&&" makes the link only after mv succeeded, so a failed move leaves path as it was.
    return RunUnixShell(L"mv " + Quoted(unixPath) + L" " + Quoted(unixMoved) + L" && ln -s " + Quoted(unixTarget) +
                        L" " + Quoted(unixPath)) &&
           Exists(movedTo) && Exists(path);
  }
  // MoveFileExW with no flags fails when movedTo already exists, and Make runs only after the
  // move.
  return MoveFileExW(testdrives::Verbatim(path).c_str(), testdrives::Verbatim(movedTo).c_str(), 0) &&
         Make(path, target);
}

void Remove(const std::wstring& link) {
  const std::wstring unixLink = UnixPathOfEntry(link);
  if (!unixLink.empty()) {
    // The [ -L ] test lets rm act only on a link, so a plain file or folder at that path stays.
    RunUnixShell(L"[ -L " + Quoted(unixLink) + L" ] && rm -f " + Quoted(unixLink));
    return;
  }
  // Windows removes a link itself.
  if (!IsReparsePoint(link)) return;
  // RemoveDirectoryW removes a folder link itself, not its target; when it fails, as for a file
  // link, DeleteFileW is tried.
  if (!RemoveDirectoryW(testdrives::Verbatim(link).c_str())) DeleteFileW(testdrives::Verbatim(link).c_str());
}

void RemoveAllUnder(const std::wstring& folder) {
  const std::wstring unixFolder = UnixPathOf(folder);
  // -type l deletes only links, and find does not descend through links by default, so what they
  // lead to is not visited.
  if (!unixFolder.empty()) RunUnixShell(L"find " + Quoted(unixFolder) + L" -type l -delete");
}

}  // namespace links
