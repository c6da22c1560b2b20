#include "win/EntryPath.h"

#include <vector>

#include "win/Text.h"

namespace win {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Reads the root at the start of text into root ("E:\" or "\\server\share\") and returns where
// the rest begins, or npos when text has no root of either form.
std::size_t ReadRoot(const std::wstring& text, std::wstring& root) {
  if (text.size() >= 3 && IsDriveLetter(text[0]) && text[1] == L':' && IsSeparator(text[2])) {
    const wchar_t letter = text[0] >= L'a' ? static_cast<wchar_t>(text[0] - L'a' + L'A') : text[0];
    root = std::wstring{letter, L':', L'\\'};
    return 3;
  }
  if (text.size() < 2 || !IsSeparator(text[0]) || !IsSeparator(text[1])) return std::wstring::npos;
  // "\\server\share": the device forms "\\?\" and "\\.\" are not shares.
  std::size_t pos = 2;
  std::wstring parts[2];
  for (std::wstring& part : parts) {
    const std::size_t start = pos;
    while (pos < text.size() && !IsSeparator(text[pos])) ++pos;
    part = text.substr(start, pos - start);
    if (part.empty() || part == L"." || part == L".." || part == L"?") return std::wstring::npos;
    if (pos < text.size()) ++pos;  // the separator after it
  }
  root = L"\\\\" + parts[0] + L"\\" + parts[1] + L"\\";
  return pos;
}

}  // namespace

std::wstring ResolvePath(const std::wstring& text) {
  const std::wstring name = text.substr(0, text.find(L'\0'));
  std::wstring root;
  const std::size_t restAt = ReadRoot(name, root);
  if (restAt == std::wstring::npos) return {};

  std::vector<std::wstring> parts;
  bool namesFolder = false;  // the text ends in a separator: it names a folder, and keeps saying so
  std::size_t pos = restAt;
  while (pos <= name.size()) {
    std::size_t end = pos;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    std::wstring part = name.substr(pos, end - pos);
    const bool last = end >= name.size();
    pos = end + 1;

    namesFolder = false;
    if (part == L".") continue;
    if (part == L"..") {
      if (!parts.empty()) parts.pop_back();  // never above the root
      continue;
    }
    if (last) {
      while (!part.empty() && (part.back() == L'.' || part.back() == L' ')) part.pop_back();
    } else if (!part.empty() && part.back() == L'.') {
      part.pop_back();
      // "...\" would become "..": a step up that the text never asked for.
      if (part == L"." || part == L"..") return {};
    }
    if (part.empty()) {
      namesFolder = last;  // "x\" and "x\..." name the folder x
      continue;
    }
    parts.push_back(part);
  }

  std::wstring full = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) full += L'\\';
    full += parts[i];
  }
  if (namesFolder && !parts.empty()) full += L'\\';
  return full;
}

std::wstring EntryPath(const std::wstring& path) {
  const std::wstring verbatimPrefix = L"\\\\?\\";
  if (path.compare(0, verbatimPrefix.size(), verbatimPrefix) != 0) {
    std::wstring full = ResolvePath(path);
    if (full.empty() || full == RootOf(full)) return {};
    if (full.back() == L'\\') full.pop_back();  // "E:\sub\" is the folder E:\sub
    return full;
  }

  std::wstring full = path.substr(verbatimPrefix.size());
  full = full.substr(0, full.find(L'\0'));
  if (EqualsIgnoreCase(full.substr(0, 4), L"UNC\\")) full = L"\\\\" + full.substr(4);
  std::wstring root;
  const std::size_t restAt = ReadRoot(full, root);
  if (restAt == std::wstring::npos || full.find(L'/') < restAt) return {};
  std::wstring rest = full.substr(restAt);
  if (!rest.empty() && rest.back() == L'\\') rest.pop_back();
  // Nothing is resolved here: an empty name, "." or ".." would reach the file system as a step.
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = rest.find(L'\\', start);
    const std::wstring name = rest.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (name.empty() || name == L"." || name == L"..") return {};
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return root + rest;
}

std::wstring RootOf(const std::wstring& fullPath) {
  std::wstring root;
  return ReadRoot(fullPath, root) == std::wstring::npos ? std::wstring() : root;
}

std::wstring Verbatim(const std::wstring& fullPath) {
  if (fullPath.size() >= 2 && fullPath[0] == L'\\' && fullPath[1] == L'\\') return L"\\\\?\\UNC\\" + fullPath.substr(2);
  return L"\\\\?\\" + fullPath;
}

}  // namespace win
