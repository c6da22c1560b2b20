#pragma once
// Reads an autorun.inf as a plain sequence of fields. Keys, sections and lines mean nothing
// here: a line is just fields separated by commas, and the scan decides what a field is worth.
//
// Plain C++ without <windows.h>, so it also builds natively (tests/native) for fuzzing.
//
// How the text is read, decided once and kept everywhere:
// - Text is bytes of the system's ANSI code page, given to the decoder one field at a time.
//   Separators are found on the bytes before decoding; that is safe for every ANSI code page,
//   whose trail bytes never take the values of a blank, tab, comma, quote, CR or LF.
//   A file that begins with the UTF-16LE byte-order mark (FF FE) is read as UTF-16LE instead;
//   the mark is no part of the first field.
// - A line end is CR LF, a CR alone or an LF alone; CR LF is one line end, not two.
// - Blanks and tabs in front of a field are skipped.
// - A field that begins with a double quote runs to the next double quote or the line end,
//   whichever comes first: a line end inside quotes ends the field (as if the quote had been
//   closed) and is consumed as its terminator. Commas, blanks and tabs between the quotes belong
//   to the field; nothing is trimmed. Whatever stands between the closing quote and the next
//   comma or line end is dropped.
// - Any other field runs to the next comma or line end, and loses its trailing blanks and tabs.
//   Double quotes inside it are ordinary characters.
// - The comma or line end that ends a field belongs to no field. A comma after a comma, or an
//   empty line, gives an empty field. The end of the file ends the field being read.
// - A field keeps at most its first 32,767 characters (UTF-16 code units); the rest of that
//   field is read and dropped. Bytes are never held for more than one field and one buffer.
// - A NUL is an ordinary character. An odd last byte of a UTF-16 file is dropped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace autorun {

inline constexpr std::size_t kMaxFieldLength = 32767;

// Where the bytes come from. Read fills up to capacity bytes and returns how many it gave;
// 0 means the end. A source that fails returns 0 too: for the reader that is the end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

// Turns the bytes of one field, in the ANSI code page, into text.
using AnsiDecoder = std::function<std::wstring(const std::string& bytes)>;

class FieldReader {
 public:
  FieldReader(ByteSource& source, AnsiDecoder decode);

  // The end-of-file test made before every read: true when nothing is left to read.
  bool AtEnd();
  // The next field (empty at the end).
  std::wstring ReadField();

 private:
  bool Peek(std::uint32_t& unit);  // the next character unit (byte, or UTF-16 code unit)
  void Advance();
  bool Have(std::size_t bytes);  // at least this many bytes buffered, reading more if needed
  void DetectEncoding();
  void EndField();  // consumes the comma or line end that ends a field, if any
  std::wstring Finish(std::vector<std::uint32_t>& units, bool trimTrailingBlanks, bool blankOnlyOverflow);

  ByteSource& source_;
  AnsiDecoder decode_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool sourceDone_ = false;
  bool detected_ = false;
  bool utf16_ = false;
};

// Convenience for tests and tools: every field of a whole byte string, read as the scan reads.
std::vector<std::wstring> ReadAllFields(const std::string& bytes, const AnsiDecoder& decode);

}  // namespace autorun
