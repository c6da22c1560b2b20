#pragma once
// The one setting of the program: the interface language, kept in Option.ini beside the
// program (section "Language", key "Type", value "Korean" or "English").
#include <string>

namespace OpenINIMod {

// The program's folder, ending in exactly one backslash; empty until ReadLanguage runs.
const std::wstring& AppDir();

// Reads the stored language text ("" when the file or the key is missing, at most 255
// characters) and fixes AppDir to the program's own folder. Throws std::runtime_error when
// the program's folder cannot be found.
std::wstring ReadLanguage();

// As ReadLanguage, for a program living in programFolder (with or without a final backslash).
std::wstring ReadLanguageFrom(const std::wstring& programFolder);

// Stores value under [Language] Type in AppDir (nothing before ReadLanguage has set it).
// Failures (read-only file, no write access) are ignored.
void WriteLanguage(const std::wstring& value);

}  // namespace OpenINIMod
