#include "TestDrives.h"

#include <aclapi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Links.h"
#include "win/Handle.h"
#include "win/Text.h"

namespace testdrives {

std::wstring Root(wchar_t letter) { return std::wstring{letter, L':', L'\\'}; }

std::wstring Verbatim(const std::wstring& path) {
  if (path.rfind(L"\\\\", 0) == 0) return path;
  return L"\\\\?\\" + path;
}

namespace {
void Unlock(const std::wstring& path) {
  SECURITY_DESCRIPTOR sd;
  // A present but null DACL grants everyone full access, so entries with restrictive permissions
  // can be listed and deleted.
  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&sd, TRUE, nullptr, FALSE);
  SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, &sd);
}

void RemoveTree(const std::wstring& folder) {  // folder in \\?\ form, no final backslash
  // The folder itself is unlocked first so its contents can be listed.
  Unlock(folder);
  WIN32_FIND_DATAW data;
  win::FindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &data));
  if (find) {
    do {
      const std::wstring name = data.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      // Read-only and similar attributes are cleared so that the deletes below can succeed.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      Unlock(path);
      // Only real folders are recursed into; a folder link is removed as an entry, so the
      // recursion never enters what it leads to.
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveTree(path);
        RemoveDirectoryW(path.c_str());
      } else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveDirectoryW(path.c_str());
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(find.get(), &data));
  }
}
}  // namespace

void EmptyDrive(wchar_t letter) { EmptyFolder(Root(letter)); }

void EmptyFolder(const std::wstring& folder) {
  links::RemoveAllUnder(folder);
  std::wstring path = Verbatim(folder);
  // The trailing backslash is dropped because RemoveTree appends "\\" + name; "\\?\E:\" becomes
  // "\\?\E:".
  if (path.back() == L'\\') path.pop_back();
  RemoveTree(path);
  ASSERT_TRUE(ListFolder(folder).empty()) << win::Narrow(folder, CP_UTF8) << " not emptied";
}

void EmptyTestDrives() {
  for (wchar_t letter : kTestDrives) EmptyDrive(letter);
}

void MakeFile(const std::wstring& path, const std::string& bytes, DWORD attributes) {
  win::FileHandle file(CreateFileW(Verbatim(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
  // An ASSERT here returns only from this helper; the calling test goes on unless it checks for a
  // fatal failure.
  ASSERT_TRUE(file) << "cannot create file, error " << GetLastError();
  DWORD written = 0;
  if (!bytes.empty()) {
    ASSERT_TRUE(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  }
  // The handle is closed before attributes are set, so a read-only attribute never blocks the
  // write.
  file.reset();
  if (attributes) {
    ASSERT_TRUE(SetFileAttributesW(Verbatim(path).c_str(), attributes));
  }
}

void MakeLongFile(const std::wstring& path, const std::string& bytes, long long length) {
  MakeFile(path, bytes);
  win::FileHandle file(CreateFileW(Verbatim(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(file) << "cannot open file, error " << GetLastError();
  LARGE_INTEGER end;
  end.QuadPart = length;
  // Moving the pointer past the end and calling SetEndOfFile extends the file; "ab" with length 10
  // gives 8 NULs after it.
  ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file.get())) << "error " << GetLastError();
}

void MakeFolder(const std::wstring& path, DWORD attributes) {
  ASSERT_TRUE(CreateDirectoryW(Verbatim(path).c_str(), nullptr)) << "cannot create folder, error " << GetLastError();
  if (attributes) {
    ASSERT_TRUE(SetFileAttributesW(Verbatim(path).c_str(), attributes));
  }
}

DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(Verbatim(path).c_str()); }

bool Exists(const std::wstring& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::wstring> ListFolder(const std::wstring& folder) {
  std::vector<std::wstring> names;
  std::wstring pattern = Verbatim(folder);
  // A separator is added only when missing, so "E:\" and "E:\a" both give a "\*" pattern.
  if (pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW data;
  win::FindHandle find(FindFirstFileW(pattern.c_str(), &data));
  if (!find) return names;
  do {
    const std::wstring name = data.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(find.get(), &data));
  return names;
}

std::string ReadBytes(const std::wstring& path) {
  win::FileHandle file(CreateFileW(Verbatim(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                   nullptr));
  std::string bytes;
  if (!file) return bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  return bytes;
}

void PrintTo(const EntryState& state, std::ostream* out) {
  if (!state.exists) {
    *out << "{missing}";
    return;
  }
  char attributes[16];
  // Attributes are shown in hex, and at most the first 40 bytes are printed.
  std::snprintf(attributes, sizeof attributes, "0x%lx", state.attributes);
  *out << "{attributes " << attributes << ", " << state.bytes.size() << " bytes \"" << state.bytes.substr(0, 40) << "\"}";
}

void EmptyOutside() {
  if (!Exists(kOutside)) MakeFolder(kOutside);
  EmptyFolder(kOutside);
}

EntryState StateOf(const std::wstring& path) {
  EntryState state;
  state.attributes = Attributes(path);
  state.exists = state.attributes != INVALID_FILE_ATTRIBUTES;
  // Folders and missing entries get no bytes; a missing entry keeps INVALID_FILE_ATTRIBUTES as its
  // attributes.
  if (state.exists && !(state.attributes & FILE_ATTRIBUTE_DIRECTORY)) state.bytes = ReadBytes(path);
  return state;
}

std::vector<std::pair<std::wstring, EntryState>> TreeState(const std::wstring& folder) {
  // The folder's own state comes first, under "".
  std::vector<std::pair<std::wstring, EntryState>> tree{{L"", StateOf(folder)}};
  for (const std::wstring& name : ListFolder(folder)) {
    const std::wstring path = folder + (folder.back() == L'\\' ? L"" : L"\\") + name;
    const EntryState state = StateOf(path);
    if (state.exists && (state.attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // A subfolder's "" entry takes the subfolder's name and its other entries are prefixed, e.g.
      // "sub" and "sub\file.txt".
      for (auto& [inner, innerState] : TreeState(path)) tree.push_back({name + (inner.empty() ? L"" : L"\\" + inner), innerState});
    } else {
      tree.push_back({name, state});
    }
  }
  return tree;
}

std::wstring ArtifactsFolder() {
  wchar_t buffer[MAX_PATH] = {};
  // CORVANE_ARTIFACTS is a Unix path; Wine maps it through the unix namespace.
  if (GetEnvironmentVariableW(L"CORVANE_ARTIFACTS", buffer, MAX_PATH) > 0) {
    std::wstring unixPath = buffer;
    for (auto& c : unixPath)
      if (c == L'/') c = L'\\';
    return L"\\\\?\\unix" + unixPath;
  }
  // Without the variable, artefacts go to the root of C:.
  return L"C:\\";
}

}  // namespace testdrives
