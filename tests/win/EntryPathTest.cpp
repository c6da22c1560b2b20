#include "win/EntryPath.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win/Text.h"

namespace {

struct PathCase {
  std::wstring text;
  std::wstring full;  // empty: names nothing on a drive
};

const PathCase kCases[] = {
    {L"E:\\x.exe", L"E:\\x.exe"},
    {L"e:/sub/x.exe", L"E:\\sub\\x.exe"},
    {L"E:\\\\sub\\\\\\x.exe", L"E:\\sub\\x.exe"},
    {L"E:\\.\\sub\\.\\x.exe", L"E:\\sub\\x.exe"},
    // ".." never climbs above the root: not into the device namespace, not onto a share.
    {L"G:\\..\\UNC\\server\\share\\x.exe", L"G:\\UNC\\server\\share\\x.exe"},
    {L"G:\\..\\C:\\Windows\\notepad.exe", L"G:\\C:\\Windows\\notepad.exe"},
    {L"E:\\a\\..\\..\\..\\GLOBALROOT\\x", L"E:\\GLOBALROOT\\x"},
    {L"E:\\a\\b\\..\\x.exe", L"E:\\a\\x.exe"},
    {L"E:\\..", L"E:\\"},
    {L"E:\\", L"E:\\"},
    // Device names are names of files on the drive.
    {L"E:\\con", L"E:\\con"},
    {L"E:\\nul", L"E:\\nul"},
    {L"E:\\lpt7.x", L"E:\\lpt7.x"},
    {L"E:\\sub\\con.txt", L"E:\\sub\\con.txt"},
    // Trailing dots and blanks: the last name loses them all, a folder name one dot.
    {L"E:\\x.exe. ", L"E:\\x.exe"},
    {L"E:\\x.exe...", L"E:\\x.exe"},
    {L"E:\\a.\\b", L"E:\\a\\b"},
    {L"E:\\a..\\b", L"E:\\a.\\b"},
    {L"E:\\ a\\b ", L"E:\\ a\\b"},
    {L"E:\\...\\x", L""},  // would turn into a step up
    // A final separator names a folder.
    {L"E:\\sub\\", L"E:\\sub\\"},
    {L"E:\\sub\\...", L"E:\\sub\\"},
    {L"E:\\sub\\.", L"E:\\sub"},
    // Wildcards stay for the search.
    {L"E:\\*.exe", L"E:\\*.exe"},
    // A NUL ends the text.
    {std::wstring(L"E:\\a.exe\0zz", 11), L"E:\\a.exe"},
    {std::wstring(L"E:\\\0..\\x", 8), L"E:\\"},
    // Shares are roots too, the device forms are not.
    {L"\\\\server\\share\\x.exe", L"\\\\server\\share\\x.exe"},
    {L"\\\\server\\share\\..\\..\\other\\x", L"\\\\server\\share\\other\\x"},
    {L"\\\\?\\C:\\x", L""},
    {L"\\\\.\\C:\\x", L""},
    {L"\\\\server", L""},
    {L"E:x.exe", L""},
    {L"x.exe", L""},
    {L"", L""},
};

TEST(EntryPathTest, ResolvesOnItsOwnRootAsThePlainPathRulesDo) {
  for (const PathCase& c : kCases) {
    EXPECT_EQ(win::ResolvePath(c.text), c.full) << win::Narrow(c.text, CP_UTF8);
  }
}

TEST(EntryPathTest, VerbatimFormsAndRoots) {
  EXPECT_EQ(win::Verbatim(L"E:\\x."), L"\\\\?\\E:\\x.");
  EXPECT_EQ(win::Verbatim(L"\\\\server\\share\\x"), L"\\\\?\\UNC\\server\\share\\x");
  EXPECT_EQ(win::RootOf(L"E:\\a\\b"), L"E:\\");
  EXPECT_EQ(win::RootOf(L"\\\\server\\share\\a"), L"\\\\server\\share\\");
}

// An entry is never a root; a verbatim path, as the program builds it for listed names, is taken
// as written, but for names that would be steps.
TEST(EntryPathTest, EntryPathsNameOneEntryBelowTheRoot) {
  const PathCase cases[] = {
      {L"E:\\sub\\", L"E:\\sub"},
      {L"E:\\x.exe. ", L"E:\\x.exe"},
      {L"E:\\..", L""},
      {L"\\\\server\\share\\", L""},
      {L"\\\\?\\E:\\x. ", L"E:\\x. "},
      {L"\\\\?\\E:\\sub\\con", L"E:\\sub\\con"},
      {L"\\\\?\\E:\\sub\\", L"E:\\sub"},
      {L"\\\\?\\UNC\\server\\share\\x", L"\\\\server\\share\\x"},
      {std::wstring(L"\\\\?\\E:\\a.exe\0zz", 15), L"E:\\a.exe"},
      {L"\\\\?\\E:\\a\\..\\x", L""},
      {L"\\\\?\\E:\\.\\x", L""},
      {L"\\\\?\\E:\\a\\\\x", L""},
      {L"\\\\?\\E:\\", L""},
      {L"\\\\?\\E:/x", L""},
      {L"\\\\?\\GLOBALROOT\\x", L""},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(win::EntryPath(c.text), c.full) << win::Narrow(c.text, CP_UTF8);
  }
}

// Where no device name is involved, the result is the system's own full path.
TEST(EntryPathTest, AgreesWithTheSystemWithoutDeviceNames) {
  for (const PathCase& c : kCases) {
    if (c.full.empty() || c.text.find(L'\0') != std::wstring::npos) continue;
    const std::wstring lower = win::ToLower(c.text);
    if (lower.find(L"con") != std::wstring::npos || lower.find(L"nul") != std::wstring::npos ||
        lower.find(L"lpt") != std::wstring::npos)
      continue;
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetFullPathNameW(c.text.c_str(), MAX_PATH, buffer, nullptr);
    ASSERT_GT(length, 0u);
    EXPECT_TRUE(win::EqualsIgnoreCase(buffer, c.full)) << win::Narrow(c.text, CP_UTF8);
  }
}

}  // namespace
