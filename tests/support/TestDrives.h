#pragma once
// The test prefix's drives (made by scripts/test) and helpers to lay out files on them
// through the Windows calls themselves.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace testdrives {

inline constexpr wchar_t kFixed = L'D';         // fixed
inline constexpr wchar_t kRemovable = L'E';     // removable, ready
inline constexpr wchar_t kNoMedium = L'F';      // removable, its folder missing: not ready
inline constexpr wchar_t kRemovable2 = L'G';    // removable, ready
inline constexpr wchar_t kCdrom = L'H';         // CD-ROM
inline constexpr wchar_t kNetwork = L'N';       // network
inline constexpr wchar_t kTestDrives[] = {kFixed, kRemovable, kRemovable2};

// A network share of the prefix, a folder beside the drives' (Wine's unc device folder).
inline constexpr wchar_t kShare[] = L"\\\\corvane\\share\\";
// A folder of the system drive, off every test drive: what must stay as it is.
inline constexpr wchar_t kOutside[] = L"C:\\corvane-outside";

std::wstring Root(wchar_t letter);  // "E:\"

// Deletes everything in the drive's root, whatever its attributes, locks or device names.
// Links are removed themselves, never what they lead to.
void EmptyDrive(wchar_t letter);
void EmptyTestDrives();
// The same for a folder anywhere (the share, a folder of C:), which itself stays.
void EmptyFolder(const std::wstring& folder);
// Makes kOutside when it is missing, and empties it.
void EmptyOutside();

// Creates a file with these bytes and then sets its attributes (0 leaves them normal).
void MakeFile(const std::wstring& path, const std::string& bytes = {}, DWORD attributes = 0);
// These bytes, then NULs up to length bytes in all; the NULs take no disk space (a sparse end).
void MakeLongFile(const std::wstring& path, const std::string& bytes, long long length);
void MakeFolder(const std::wstring& path, DWORD attributes = 0);

// Through the \\?\ form, so that device names such as lpt7.x are files too.
std::wstring Verbatim(const std::wstring& path);
DWORD Attributes(const std::wstring& path);  // INVALID_FILE_ATTRIBUTES when missing
bool Exists(const std::wstring& path);
std::vector<std::wstring> ListFolder(const std::wstring& folder);  // names, without . and ..
std::string ReadBytes(const std::wstring& path);

// What a file or folder is, read without changing it: whether it is there, its attributes and
// (for a file) its bytes. Equal states mean the entry was left alone.
struct EntryState {
  bool exists = false;
  DWORD attributes = 0;
  std::string bytes;
  bool operator==(const EntryState& other) const {
    return exists == other.exists && attributes == other.attributes && bytes == other.bytes;
  }
};
void PrintTo(const EntryState& state, std::ostream* out);
EntryState StateOf(const std::wstring& path);
// Every entry under folder (names relative to it) with its state, the folder's own included as "".
std::vector<std::pair<std::wstring, EntryState>> TreeState(const std::wstring& folder);

// Where tests leave screenshots and other artefacts (a folder of the build tree).
std::wstring ArtifactsFolder();

}  // namespace testdrives
