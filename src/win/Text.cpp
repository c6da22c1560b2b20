/*
 * Provides small string helpers. Case mapping goes through LCMapStringW with the invariant locale,
 * in two calls: the first measures the length and the second writes the text. Equality ignoring
 * case uses ordinal comparison. Widen and Narrow convert between code pages and UTF-16 in the same
 * measure-then-convert way.
 */
#include "win/Text.h"

#include <windows.h>

namespace win {

std::wstring TrimBlanks(const std::wstring& text) {
  const auto first = text.find_first_not_of(L' ');
  // Empty or all-blank text gives an empty string; otherwise first and last bound the kept span.
  if (first == std::wstring::npos) return {};
  const auto last = text.find_last_not_of(L' ');
  return text.substr(first, last - first + 1);
}

namespace {
std::wstring MapCase(std::wstring text, DWORD flag) {
  if (text.empty()) return text;
  // A null output buffer with size 0 asks only for the length of the result, which may differ from
  // the input's length.
  const int n = LCMapStringW(LOCALE_INVARIANT, flag, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
  // On failure the input comes back unmapped.
  if (n <= 0) return text;
  std::wstring out(static_cast<size_t>(n), L'\0');
  LCMapStringW(LOCALE_INVARIANT, flag, text.c_str(), static_cast<int>(text.size()), out.data(), n);
  return out;
}
}  // namespace

std::wstring ToUpper(std::wstring text) { return MapCase(std::move(text), LCMAP_UPPERCASE); }
std::wstring ToLower(std::wstring text) { return MapCase(std::move(text), LCMAP_LOWERCASE); }

bool EqualsIgnoreCase(const std::wstring& a, const std::wstring& b) {
  // TRUE makes the ordinal comparison ignore case; the lengths are passed, so embedded nulls take
  // part in the comparison.
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                              TRUE) == CSTR_EQUAL;
}

std::wstring Widen(const std::string& bytes, unsigned codePage) {
  if (bytes.empty()) return {};
  // A failed conversion gives n = 0 and so an empty result.
  const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  if (n > 0) MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

std::string Narrow(const std::wstring& text, unsigned codePage) {
  if (text.empty()) return {};
  const int n =
      WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  if (n > 0)
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace win
