/*
 * Walks the running processes and opens one to read its executable's path. Open first asks for
 * query and memory-read rights plus the extra access, reads the module path and falls back to the
 * image name. If that open fails, it retries with the limited query right, which gives only the
 * image name.
 */
#include "scan/Processes.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <vector>

namespace processes {

bool ForEachProcessId(const std::function<void(DWORD id)>& visit) {
  win::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return false;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
    visit(entry.th32ProcessID);
  }
  return true;
}

namespace {
constexpr DWORD kLongPath = 32768;

std::wstring ModulePath(HANDLE process) {
  std::vector<wchar_t> buffer(kLongPath, L'\0');
  const DWORD length = GetModuleFileNameExW(process, nullptr, buffer.data(), kLongPath);
  // A result of 0 (failure) or of kLongPath or more gives an empty path, so Open tries the image
  // name instead.
  return std::wstring(buffer.data(), length < kLongPath ? length : 0);
}

std::wstring ImagePath(HANDLE process) {
  std::vector<wchar_t> buffer(kLongPath, L'\0');
  // The length goes in as the buffer's size and comes back as the number of characters written.
  DWORD length = kLongPath;
  if (!QueryFullProcessImageNameW(process, 0, buffer.data(), &length)) return {};
  return std::wstring(buffer.data(), length);
}
}  // namespace

OpenedProcess Open(DWORD id, DWORD extraAccess) {
  OpenedProcess opened;
  opened.handle.reset(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | extraAccess, FALSE, id));
  if (opened.handle) {
    opened.path = ModulePath(opened.handle.get());
    if (opened.path.empty()) opened.path = ImagePath(opened.handle.get());
    return opened;
  }
  // A process of a higher integrity level still gives its image name to the limited right.
  opened.handle.reset(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | extraAccess, FALSE, id));
  if (opened.handle) opened.path = ImagePath(opened.handle.get());
  return opened;
}

}  // namespace processes
