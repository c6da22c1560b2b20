/*
 * Checks that autorun::FieldReader and autorun::ReadAllFields split autorun.inf bytes into the
 * same comma- and line-separated fields however the bytes arrive. Each case in the table is read
 * once whole. It is then read again through PieceSource in pieces of 1, 3 and 4095 bytes, so
 * separators, two-byte characters and UTF-16 units fall across reads. The largest buffer the
 * reader asks for is checked against 4096. ANSI bytes go through scan::DecodeAnsi, which is why
 * one test pins the system code page.
 */
#include "scan/AutorunReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "scan/AutorunFile.h"

namespace {

using Fields = std::vector<std::wstring>;

// Builds UTF-16LE bytes, low byte first, optionally behind the FF FE mark; for example L"a"
// without the mark gives the two bytes 0x61 0x00. Only the low 16 bits of each wchar_t are kept.
std::string Utf16LE(const std::wstring& text, bool bom = true) {
  std::string bytes = bom ? "\xFF\xFE" : "";
  for (wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return bytes;
}

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string kVirusCp949 = "\xB9\xD9\xC0\xCC\xB7\xAF\xBD\xBA";  // "바이러스" in code page 949
// A field exactly at the length cap; the cut cases expect this many characters, e.g. 40000 x's
// followed by ",y" give kMax and then y.
const std::wstring kMax(autorun::kMaxFieldLength, L'x');

struct ReaderCase {
  const char* name;
  std::string bytes;
  Fields fields;
};

// Pairs of input bytes and expected fields. Empty and blank input differ: an empty file yields no
// field, three blanks yield one empty field, and a trailing comma adds none while ",," in the
// middle yields an empty one.
const std::vector<ReaderCase>& Cases() {
  static const std::vector<ReaderCase> cases = {
      {"lines and commas", "[autorun]\r\nopen=x.exe\r\nicon=x.exe,0", {L"[autorun]", L"open=x.exe", L"icon=x.exe", L"0"}},
      {"comment is one field only", "; note, open=x.exe\r\n", {L"; note", L"open=x.exe"}},
      {"empty field between commas", "a,,b", {L"a", L"", L"b"}},
      {"empty line", "a\r\n\r\nb\r\n", {L"a", L"", L"b"}},
      {"CR alone and LF alone end lines", "a\rb\nc", {L"a", L"b", L"c"}},
      {"CR CR LF is two line ends", "a\r\r\nb", {L"a", L"", L"b"}},
      {"LF CR is two line ends", "a\n\rb", {L"a", L"", L"b"}},
      {"blanks and tabs in front skipped", "  \t open=x.exe", {L"open=x.exe"}},
      {"trailing blanks and tabs of unquoted dropped", "open=x.exe \t ,b \r\n", {L"open=x.exe", L"b"}},
      {"inner blanks and tabs kept", "open=a b\tc.exe", {L"open=a b\tc.exe"}},
      {"quoted keeps blanks and commas", "\"open=y.exe  \",\" a, b \"", {L"open=y.exe  ", L" a, b "}},
      {"text after closing quote dropped", "\"open=x.exe\" junk \"more\",next", {L"open=x.exe", L"next"}},
      {"line end inside quotes ends the field", "\"open=x\r\ny.exe\"\r\nz", {L"open=x", L"y.exe\"", L"z"}},
      {"unclosed quote at the end", "\"open=x.exe", {L"open=x.exe"}},
      {"quotes inside unquoted are ordinary", "open=\"x.exe\"", {L"open=\"x.exe\""}},
      {"blanks before a quote", "  \"a\"", {L"a"}},
      {"empty quoted field", "\"\",b", {L"", L"b"}},
      {"last line without line end", "a\r\nopen=x.exe", {L"a", L"open=x.exe"}},
      {"trailing comma gives no field", "a,", {L"a"}},
      {"blanks only", "   ", {L""}},
      {"empty file", "", {}},
      {"NUL is an ordinary character", std::string("a\0b", 3), {std::wstring(L"a\0b", 3)}},
      {"ANSI code page 949", "open=" + kVirusCp949 + ".exe,0", {L"open=바이러스.exe", L"0"}},
      {"UTF-16LE with its mark", Utf16LE(L"[autorun]\r\nopen=바이러스.exe , 0\n\"a,b\""),
       {L"[autorun]", L"open=바이러스.exe", L"0", L"a,b"}},
      {"UTF-16LE mark only", Utf16LE(L""), {}},
      {"UTF-16LE odd last byte dropped", Utf16LE(L"a,b") + "c", {L"a", L"b"}},
      {"UTF-16 without its mark is ANSI", Utf16LE(L"ab", false), {std::wstring(L"a\0b\0", 4)}},
      {"field cut at 32767", std::string(40000, 'x') + ",y", {kMax, L"y"}},
      {"field of exactly 32767", std::string(32767, 'x') + "\r\ny", {kMax, L"y"}},
      {"quoted field cut at 32767", "\"" + std::string(40000, 'x') + "\",y", {kMax, L"y"}},
      {"UTF-16 field cut at 32767", Utf16LE(std::wstring(40000, L'x') + L",y"), {kMax, L"y"}},
      {"double-byte field under the cap kept whole", Repeat("\xC7\xD1", 20000), {std::wstring(20000, L'한')}},
      {"double-byte field cut at 32767 characters", Repeat("\xC7\xD1", 40000) + ",y",
       {std::wstring(autorun::kMaxFieldLength, L'한'), L"y"}},
      {"trailing blanks past the cap dropped", std::string(32767, 'x') + std::string(200000, ' ') + ",y", {kMax, L"y"}},
      {"blanks inside the cut part stay", std::string(32760, 'x') + std::string(200000, ' ') + "z",
       {std::wstring(32760, L'x') + std::wstring(7, L' ')}},
  };
  return cases;
}

// Gives the bytes in pieces of a fixed size, so separators and UTF-16 units fall across reads.
class PieceSource : public autorun::ByteSource {
 public:
  PieceSource(const std::string& bytes, size_t piece) : bytes_(bytes), piece_(piece) {}
  // Hands out at most piece_ bytes per call and returns 0 once the string is used up; bytes_ is a
  // reference, so the string must outlive the source.
  std::size_t Read(char* buffer, std::size_t capacity) override {
    const size_t n = std::min({capacity, piece_, bytes_.size() - offset_});
    std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    // Records the biggest capacity asked for, not the bytes returned, so the test sees the
    // reader's own buffer size.
    largestRequest = std::max(largestRequest, capacity);
    return n;
  }
  size_t largestRequest = 0;

 private:
  const std::string& bytes_;
  size_t piece_;
  size_t offset_ = 0;
};

Fields ReadInPieces(const std::string& bytes, size_t piece, size_t* largestRequest = nullptr) {
  PieceSource source(bytes, piece);
  autorun::FieldReader reader(source, scan::DecodeAnsi);
  Fields fields;
  while (!reader.AtEnd()) fields.push_back(reader.ReadField());
  if (largestRequest) *largestRequest = source.largestRequest;
  return fields;
}

TEST(AutorunReaderTest, ReadsEveryCaseAlikeWhateverPiecesTheBytesComeIn) {
  for (const ReaderCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(autorun::ReadAllFields(c.bytes, scan::DecodeAnsi), c.fields);
    // A piece of 3 splits UTF-16 units and CR LF pairs at odd offsets; 4095 stays just under the
    // 4096-byte bound checked below.
    for (size_t piece : {1, 3, 4095}) {
      SCOPED_TRACE("pieces of " + std::to_string(piece));
      size_t largest = 0;
      EXPECT_EQ(ReadInPieces(c.bytes, piece, &largest), c.fields);
      EXPECT_LE(largest, 4096u) << "the reader asks for a bounded buffer, never the whole file";
    }
  }
}

// The ANSI cases decode through the active code page, so they only hold when it is 949.
TEST(AutorunReaderTest, TestsRunWithTheKoreanCodePage) { EXPECT_EQ(GetACP(), 949u); }

}  // namespace
