#pragma once
// The test prefix's drives (made by scripts/test) and helpers to lay out files on them
// through the Windows calls themselves.
#include <windows.h>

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

std::wstring Root(wchar_t letter);  // "E:\"

// Deletes everything in the drive's root, whatever its attributes, locks or device names.
void EmptyDrive(wchar_t letter);
void EmptyTestDrives();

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

// Where tests leave screenshots and other artefacts (a folder of the build tree).
std::wstring ArtifactsFolder();

}  // namespace testdrives
