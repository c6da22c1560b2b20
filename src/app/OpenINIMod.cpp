#include "app/OpenINIMod.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "win/Handle.h"

namespace OpenINIMod {
namespace {

std::wstring& AppDirStorage() {
  static std::wstring appDir;
  return appDir;
}

std::wstring SettingsPath() { return AppDirStorage() + L"Option.ini"; }

std::wstring ProgramFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) throw std::runtime_error("GetModuleFileNameW failed");
    if (n < buffer.size()) {
      std::wstring path(buffer.data(), n);
      const auto slash = path.find_last_of(L'\\');
      if (slash == std::wstring::npos) throw std::runtime_error("program path has no folder");
      return path.substr(0, slash + 1);
    }
    buffer.resize(buffer.size() * 2);
  }
}

// A file of that name, whatever its read-only, hidden and system attributes; never a folder.
bool FileExists(const std::wstring& path) {
  WIN32_FIND_DATAW data;
  win::FindHandle find(FindFirstFileW(path.c_str(), &data));
  if (!find) return false;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
  } while (FindNextFileW(find.get(), &data));
  return false;
}

}  // namespace

const std::wstring& AppDir() { return AppDirStorage(); }

std::wstring ReadLanguage() { return ReadLanguageFrom(ProgramFolder()); }

std::wstring ReadLanguageFrom(const std::wstring& programFolder) {
  std::wstring dir = programFolder;
  if (dir.empty() || dir.back() != L'\\') dir += L'\\';
  AppDirStorage() = dir;

  if (!FileExists(SettingsPath())) return L"";
  wchar_t buffer[256] = {};
  GetPrivateProfileStringW(L"Language", L"Type", nullptr, buffer, 256, SettingsPath().c_str());
  return buffer;
}

void WriteLanguage(const std::wstring& value) {
  // Before ReadLanguage the program's folder is unknown, and a bare file name would send the
  // profile functions to the Windows folder.
  if (AppDirStorage().empty()) return;
  WritePrivateProfileStringW(L"Language", L"Type", value.c_str(), SettingsPath().c_str());
}

}  // namespace OpenINIMod
