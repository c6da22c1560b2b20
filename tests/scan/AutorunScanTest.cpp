/*
 * Exercises the autorun scan end to end on real test drives. Each table case writes an autorun.inf
 * and the files it names on E:, then runs scan::ScanDrive with a FakeScanHost. It compares the
 * host's rows with expected paths whose sizes ExpectedSize works out from the laid-out entries.
 * The rows show an argument file as it is met while reading, then the last direct hit, then the
 * autorun.inf itself. Further tests cover an autorun.inf that is a folder or cannot be opened, and
 * the statuses, message box and page switches of a full scan in English and Korean. The last two
 * cover closing the window mid-scan and the back button.
 */
#include "scan/AutorunScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeScanHost.h"
#include "MessageBoxRecorder.h"
#include "TestDrives.h"
#include "win/Handle.h"

namespace {

using testdrives::MakeFile;
using testdrives::MakeFolder;

const std::string kVirusCp949 = "\xB9\xD9\xC0\xCC\xB7\xAF\xBD\xBA";  // "바이러스" in code page 949
const long long kThreeGiB = 3LL << 30;

struct Entry {
  std::wstring name;  // under E:\ ; a name ending in "\" is a folder
  std::string bytes;
  DWORD attributes = 0;
  long long sparseLength = 0;  // > 0: a sparse file of this length instead of bytes
};

struct ScanCase {
  const char* name;
  std::string autorun;
  std::vector<Entry> entries;
  std::vector<std::wstring> rows;  // paths; sizes are those of the files themselves
};

std::string Utf16LE(const std::wstring& text) {
  std::string bytes = "\xFF\xFE";
  for (wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return bytes;
}

// Sets the end of a new, empty file at length without writing any data. The ASSERTs return only
// from this helper on failure, so the calling case goes on with the file missing.
void MakeSparseFile(const std::wstring& path, long long length) {
  win::FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(file);
  LARGE_INTEGER at;
  at.QuadPart = length;
  ASSERT_TRUE(SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file.get()));
}

void Lay(const Entry& entry, const std::wstring& root) {
  const std::wstring path = root + entry.name;
  // A trailing backslash marks a folder; it is cut off before the folder is made, e.g. "sub\"
  // becomes E:\sub.
  if (entry.name.back() == L'\\') {
    MakeFolder(path.substr(0, path.size() - 1), entry.attributes);
  } else if (entry.sparseLength > 0) {
    MakeSparseFile(path, entry.sparseLength);
  } else {
    MakeFile(path, entry.bytes, entry.attributes);
  }
}

// The size the scan must show for a path: the file's own length, empty for folders.
std::wstring ExpectedSize(const std::wstring& path, const std::string& autorun, const std::vector<Entry>& entries) {
  const std::wstring root = L"E:\\";
  for (const Entry& e : entries) {
    // Compared without case, so the row E:\X.EXE from "OPEN=X.EXE" still takes the size 2 of the
    // entry x.exe.
    if (_wcsicmp((root + e.name).c_str(), path.c_str()) != 0) continue;
    if (e.name.back() == L'\\') return L"";
    return std::to_wstring(e.sparseLength > 0 ? e.sparseLength : static_cast<long long>(e.bytes.size()));
  }
  // autorun.inf is not among the entries; its size is the byte count of the case's text, e.g. 10
  // for "open=x.exe".
  if (_wcsicmp(path.c_str(), L"E:\\autorun.inf") == 0) return std::to_wstring(autorun.size());
  // A marker that no real row carries, so a path found in neither place makes the comparison fail.
  return L"?";
}

// Expected rows per case. In "argument while reading, direct at the end" x.exe appears twice: once
// as the argument of run while the file is read, and once as the last direct hit afterwards. An
// empty value such as icon= replaces an earlier hit with the root, which is not listed.
const std::vector<ScanCase>& Cases() {
  static const std::vector<ScanCase> cases = {
      {"fields of icon line", "[autorun]\r\nopen=x.exe\r\nicon=x.exe,0", {{L"x.exe", "xx"}},
       {L"E:\\x.exe", L"E:\\autorun.inf"}},
      {"empty value replaces the hit with the root", "open=x.exe\r\nicon=", {{L"x.exe", "xx"}}, {L"E:\\autorun.inf"}},
      {"only the word after the host is tried", "shellexecute=wscript.exe //B x.vbs", {{L"x.vbs", "v"}},
       {L"E:\\autorun.inf"}},
      {"argument before a comma", "open=rundll32.exe x.dll,Entry", {{L"x.dll", "ddd"}},
       {L"E:\\x.dll", L"E:\\autorun.inf"}},
      {"one argument file per autorun.inf", "open=a.exe b.exe\r\nshell\\open\\command=c.exe d.exe",
       {{L"b.exe", "b"}, {L"d.exe", "dd"}}, {L"E:\\b.exe", L"E:\\autorun.inf"}},
      {"a host is never an argument file", "open=start wscript.exe", {{L"wscript.exe", "w"}}, {L"E:\\autorun.inf"}},
      {"argument while reading, direct at the end", "shell=run x.exe\r\nopen=x.exe", {{L"x.exe", "xx"}},
       {L"E:\\x.exe", L"E:\\x.exe", L"E:\\autorun.inf"}},
      {"autorun.inf naming itself", "open=autorun.inf", {}, {L"E:\\autorun.inf", L"E:\\autorun.inf"}},
      {"commented out", ";open=x.exe", {{L"x.exe", "xx"}}, {L"E:\\autorun.inf"}},
      {"only the first field is a comment", "; note, open=x.exe", {{L"x.exe", "xx"}},
       {L"E:\\x.exe", L"E:\\autorun.inf"}},
      {"a pattern never exists", "open=*.exe", {{L"x.exe", "xx"}}, {L"E:\\autorun.inf"}},
      {"a folder with a file, named with a backslash", "open=sub\\", {{L"sub\\", ""}, {L"sub\\a.txt", "aaaa"}},
       {L"E:\\sub\\", L"E:\\autorun.inf"}},
      {"a folder alone is no file", "open=sub", {{L"sub\\", ""}, {L"sub\\a.txt", "aaaa"}}, {L"E:\\autorun.inf"}},
      {"empty file", "", {}, {L"E:\\autorun.inf"}},
      {"quoted value with trailing blanks and no file", "\"open=y.exe  \"\r\nicon=x.exe", {{L"x.exe", "xx"}},
       {L"E:\\x.exe", L"E:\\autorun.inf"}},
      {"the last direct hit wins", "open=a.exe\r\nicon=b.exe", {{L"a.exe", "a"}, {L"b.exe", "bb"}},
       {L"E:\\b.exe", L"E:\\autorun.inf"}},
      {"the name is listed as written", "OPEN=X.EXE", {{L"x.exe", "xx"}}, {L"E:\\X.EXE", L"E:\\autorun.inf"}},
      {"text after a second equals sign dropped", "open=x.exe=y.exe", {{L"x.exe", "xx"}},
       {L"E:\\x.exe", L"E:\\autorun.inf"}},
      {"empty first word", "open= x.exe", {{L"x.exe", "xx"}}, {L"E:\\x.exe", L"E:\\autorun.inf"}},
      {"tabs are no word separators", "open=start\tx.exe", {{L"x.exe", "xx"}}, {L"E:\\autorun.inf"}},
      {"hidden system read-only file", "open=h.exe",
       {{L"h.exe", "hhh", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}},
       {L"E:\\h.exe", L"E:\\autorun.inf"}},
      {"ANSI Korean name", "[autorun]\r\nopen=" + kVirusCp949 + ".exe\r\n", {{L"바이러스.exe", "kk"}},
       {L"E:\\바이러스.exe", L"E:\\autorun.inf"}},
      {"UTF-16LE Korean name", Utf16LE(L"[autorun]\r\nopen=바이러스.exe\r\n"), {{L"바이러스.exe", "kk"}},
       {L"E:\\바이러스.exe", L"E:\\autorun.inf"}},
      {"file of 3 GiB shows its real size", "open=big.bin", {{L"big.bin", "", 0, kThreeGiB}},
       {L"E:\\big.bin", L"E:\\autorun.inf"}},
  };
  return cases;
}

class AutorunScanTest : public ::testing::Test {
 protected:
  // Every drive is emptied before and after each test, so files from one test never leak into the
  // next.
  void SetUp() override { testdrives::EmptyTestDrives(); }
  void TearDown() override { testdrives::EmptyTestDrives(); }

  MessageBoxRecorder boxes;
};

TEST_F(AutorunScanTest, ListsWhatEachAutorunInfLaunches) {
  for (const ScanCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // SetUp empties the drives only once per test, so each case clears E: itself before laying its
    // files.
    testdrives::EmptyDrive(L'E');
    MakeFile(L"E:\\autorun.inf", c.autorun);
    for (const Entry& e : c.entries) Lay(e, L"E:\\");

    FakeScanHost host(true);
    // ScanDrive is expected to return true for every case, the empty autorun.inf included.
    EXPECT_TRUE(scan::ScanDrive(L"E:\\", host));

    std::vector<SuspectRow> expected;
    // Every row is expected checked, with the size ExpectedSize finds for its path.
    for (const std::wstring& path : c.rows) expected.push_back({path, ExpectedSize(path, c.autorun, c.entries), true});
    EXPECT_EQ(host.memory.rows, expected);
  }
}

// A folder named autorun.inf is not read as a file, so its inside.txt adds no row.
TEST_F(AutorunScanTest, FolderNamedAutorunInfListsNothing) {
  MakeFolder(L"E:\\autorun.inf");
  MakeFile(L"E:\\autorun.inf\\inside.txt", "open=x.exe");
  FakeScanHost host(true);
  scan::ScanAutorun(host);
  EXPECT_TRUE(host.memory.rows.empty());
}

TEST_F(AutorunScanTest, AutorunInfThatCannotBeOpenedIsListedAnyway) {
  MakeFile(L"E:\\x.exe", "xx");
  MakeFile(L"E:\\autorun.inf", "open=x.exe");
  // Share mode 0 keeps the scan from opening the file, so x.exe is never found; the row still
  // shows the size 10, the length of "open=x.exe".
  win::FileHandle held(CreateFileW(L"E:\\autorun.inf", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  FakeScanHost host(true);
  scan::ScanAutorun(host);
  EXPECT_EQ(host.memory.rows, (std::vector<SuspectRow>{{L"E:\\autorun.inf", L"10", true}}));
}

struct LanguageCase {
  bool english;
  std::wstring waiting, scanning, foundStatus, foundBox, finishedStatus, notFoundBox;
};

class ScanMessagesTest : public AutorunScanTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ScanMessagesTest, DrivesInLetterOrderThenTheFoundBox) {
  const LanguageCase& lang = GetParam();
  // Drives are laid out of letter order (G, E, D) while the rows must come out D, E, G; sizes are
  // byte counts, e.g. 14 for "open=run d.exe".
  MakeFile(L"G:\\autorun.inf", "open=g.exe");
  MakeFile(L"G:\\g.exe", "ggg");
  MakeFile(L"E:\\autorun.inf", "");
  MakeFile(L"D:\\autorun.inf", "open=run d.exe");
  MakeFile(L"D:\\d.exe", "dddd");

  FakeScanHost host(lang.english);
  // A row left from an earlier scan that the start click must clear; the five expected rows then
  // give the count 5 in both texts.
  host.memory.rows.push_back({L"left over", L"", true});
  scan::ScanStartClick(host);

  EXPECT_EQ(host.memory.rows, (std::vector<SuspectRow>{{L"D:\\d.exe", L"4", true},
                                                      {L"D:\\autorun.inf", L"14", true},
                                                      {L"E:\\autorun.inf", L"0", true},
                                                      {L"G:\\g.exe", L"3", true},
                                                      {L"G:\\autorun.inf", L"10", true}}));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, lang.foundBox);
  EXPECT_EQ(boxes.shown()[0].title, L"Corvane\u2122");
  // 0x30 is the MessageBox warning icon style, shown when something was found; the empty case
  // below uses 0x40, the information icon.
  EXPECT_EQ(boxes.shown()[0].style, 0x30u);
  EXPECT_EQ(host.statuses, (std::vector<std::wstring>{lang.waiting, lang.scanning, lang.foundStatus}));
  EXPECT_EQ(host.pages, std::vector<std::wstring>{L"result"});
}

TEST_P(ScanMessagesTest, NothingFoundReturnsToTheScanPage) {
  const LanguageCase& lang = GetParam();
  MakeFolder(L"E:\\autorun.inf");  // the protection folder
  FakeScanHost host(lang.english);
  scan::ScanStartClick(host);

  EXPECT_TRUE(host.memory.rows.empty());
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, lang.notFoundBox);
  EXPECT_EQ(boxes.shown()[0].title, L"Corvane\u2122");
  EXPECT_EQ(boxes.shown()[0].style, 0x40u);
  EXPECT_EQ(host.statuses, (std::vector<std::wstring>{lang.waiting, lang.scanning, lang.finishedStatus}));
  // With nothing found the result page is shown and then left for the scan page again.
  EXPECT_EQ(host.pages, (std::vector<std::wstring>{L"result", L"scan"}));
}

// Runs both message tests once per language; the name lambda gives them the suffixes English and
// Korean.
INSTANTIATE_TEST_SUITE_P(
    Languages, ScanMessagesTest,
    ::testing::Values(LanguageCase{true, L"Waiting Scan.", L"Scanning Autorun-Virus...", L"Found 5 Autorun-Virus.",
                                   L"Found 5 Autorun-Virus.", L"Finished Find Autorun-Virus.",
                                   L"Didn't find Autorun-Virus."},
                      LanguageCase{false, L"검사 대기중입니다.", L"검사 진행중입니다...", L"5개 파일이 발견되었습니다.",
                                   L"5개의 파일이 발견되었습니다.", L"검사 완료되었습니다.",
                                   L"Autorun 바이러스가 발견되지 않았습니다."}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.english ? "English" : "Korean"; });

TEST_F(AutorunScanTest, ClosingWindowStopsTheScanWithoutBoxOrPageChange) {
  // The messages run every 15 ms or so: the window closes at the first turn after the first
  // row, inside the 1 GiB field that follows the first two lines.
  testdrives::MakeLongFile(L"E:\\autorun.inf", "open=run a.exe\r\nicon=b.exe\r\nlabel=c", 1LL << 30);
  MakeFile(L"E:\\a.exe", "a");
  MakeFile(L"E:\\b.exe", "b");
  MakeFile(L"G:\\autorun.inf", "");
  FakeScanHost host(true);
  // The fake host closes the window once the list holds one row.
  host.closeAtRows = 1;
  scan::ScanStart(host);

  // The argument file came while reading; the direct file and the autorun.inf itself never do.
  EXPECT_EQ(host.memory.rows, (std::vector<SuspectRow>{{L"E:\\a.exe", L"1", true}}));
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(host.pages.empty());
  // ScanStart shows only the scanning status, and neither a box nor a page switch follows the
  // close; G:, whose empty autorun.inf would be listed, is never reached.
  EXPECT_EQ(host.statuses, std::vector<std::wstring>{L"Scanning Autorun-Virus..."});
}

TEST_F(AutorunScanTest, BackClearsTheListAndShowsTheScanPage) {
  FakeScanHost host(true);
  host.memory.rows.push_back({L"E:\\autorun.inf", L"0", true});
  host.statuses.push_back(L"kept");
  // Back clears the rows and switches to the scan page but leaves the status text as it was.
  scan::BackClick(host);
  EXPECT_TRUE(host.memory.rows.empty());
  EXPECT_EQ(host.pages, std::vector<std::wstring>{L"scan"});
  EXPECT_EQ(host.statuses, std::vector<std::wstring>{L"kept"});
}

}  // namespace
