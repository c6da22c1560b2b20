#pragma once
// Small text helpers shared by every folder.
#include <string>

namespace win {

// Removes leading and trailing blanks (U+0020 only, as the settings and roots use them).
std::wstring TrimBlanks(const std::wstring& text);

// Upper / lower case by the system's linguistic-neutral mapping (not the C locale).
std::wstring ToUpper(std::wstring text);
std::wstring ToLower(std::wstring text);

// Case-insensitive equality as the file system compares names.
bool EqualsIgnoreCase(const std::wstring& a, const std::wstring& b);

// Conversions between UTF-16 and a code page (CP_ACP, CP_UTF8, ...).
std::wstring Widen(const std::string& bytes, unsigned codePage);
std::string Narrow(const std::wstring& text, unsigned codePage);

}  // namespace win
