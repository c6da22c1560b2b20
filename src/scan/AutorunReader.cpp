/*
 * Splits autorun.inf bytes into fields. FieldReader pulls bytes from a ByteSource into a fixed
 * buffer and tracks the unread part as the window begin_..end_. The first Peek or ReadField checks
 * once for the UTF-16LE mark, and that choice fixes the unit width for Peek and Advance. ReadField
 * skips leading blanks, collects units up to a bound, lets EndField consume the terminator, and
 * hands the units to Finish to trim, decode and cut to length. ReadAllFields wraps a string in
 * StringSource and calls AtEnd and ReadField in turn until the input runs out.
 */
#include "scan/AutorunReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace autorun {
namespace {

// Have is only ever asked for 1 or 2 bytes, so this fixed size always holds a whole unit after
// compaction.
constexpr std::size_t kBufferSize = 4096;

bool IsBlank(std::uint32_t unit) { return unit == u' ' || unit == u'\t'; }
bool IsLineEnd(std::uint32_t unit) { return unit == u'\r' || unit == u'\n'; }

class StringSource : public ByteSource {
 public:
  explicit StringSource(const std::string& bytes) : bytes_(bytes) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    // offset_ never passes bytes_.size(), so the subtraction cannot wrap; it returns 0 once
    // everything is given, which Have takes as the end.
    const std::size_t n = std::min(capacity, bytes_.size() - offset_);
    std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    return n;
  }

 private:
  // Only a reference is held, so the string must outlive the source; ReadAllFields keeps both in
  // one scope.
  const std::string& bytes_;
  std::size_t offset_ = 0;
};

}  // namespace

FieldReader::FieldReader(ByteSource& source, AnsiDecoder decode)
    : source_(source), decode_(std::move(decode)), buffer_(kBufferSize) {}

// Compacts the unread tail to the front, then reads until enough is buffered. Example: begin_
// 4095, end_ 4096, Have(2) moves one byte to index 0, sets end_ to 1 and reads more behind it.
bool FieldReader::Have(std::size_t bytes) {
  if (end_ - begin_ >= bytes) return true;
  if (sourceDone_) return false;
  // Keep the unread tail and top the buffer up behind it.
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  while (end_ < bytes && !sourceDone_) {
    const std::size_t n = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    // A count larger than the space left is taken as the end, so end_ never passes the buffer's
    // size.
    if (n == 0 || n > buffer_.size() - end_) {
      sourceDone_ = true;
    } else {
      end_ += n;
    }
  }
  return end_ - begin_ >= bytes;
}

// This must run before the first Advance, since it steps over the two mark bytes, which belong to
// no field.
void FieldReader::DetectEncoding() {
  if (detected_) return;
  detected_ = true;
  if (Have(2) && static_cast<unsigned char>(buffer_[begin_]) == 0xFF &&
      static_cast<unsigned char>(buffer_[begin_ + 1]) == 0xFE) {
    utf16_ = true;
    begin_ += 2;
  }
}

bool FieldReader::Peek(std::uint32_t& unit) {
  DetectEncoding();
  if (utf16_) {
    if (!Have(2)) return false;
    // Little-endian: the bytes 41 00 give the unit 0x0041.
    unit = static_cast<unsigned char>(buffer_[begin_]) | (static_cast<unsigned char>(buffer_[begin_ + 1]) << 8);
    return true;
  }
  if (!Have(1)) return false;
  unit = static_cast<unsigned char>(buffer_[begin_]);
  return true;
}

// Assumes a successful Peek just before; otherwise begin_ could pass end_.
void FieldReader::Advance() { begin_ += utf16_ ? 2 : 1; }

bool FieldReader::AtEnd() {
  std::uint32_t unit;
  return !Peek(unit);
}

// For CR LF both units are consumed as one line end; a lone CR consumes just itself.
void FieldReader::EndField() {
  std::uint32_t unit;
  if (!Peek(unit)) return;
  if (unit == u',' || unit == u'\n') {
    Advance();
  } else if (unit == u'\r') {
    Advance();
    if (Peek(unit) && unit == u'\n') Advance();
  }
}

// ANSI units are put back into bytes and decoded once per whole field. With no decoder each byte
// becomes the character of the same value. The cut to kMaxFieldLength comes after decoding,
// because the count of bytes and the count of characters differ.
std::wstring FieldReader::Finish(std::vector<std::uint32_t>& units, bool trimTrailingBlanks,
                                 bool blankOnlyOverflow) {
  // Trailing blanks are the field's own only when nothing but blanks was dropped behind
  // the kept part; otherwise the kept part ends inside the field and stays as it is.
  if (trimTrailingBlanks && blankOnlyOverflow) {
    while (!units.empty() && IsBlank(units.back())) units.pop_back();
  }
  std::wstring text;
  if (utf16_) {
    text.reserve(units.size());
    for (std::uint32_t unit : units) text.push_back(static_cast<wchar_t>(unit));
  } else {
    std::string bytes;
    bytes.reserve(units.size());
    for (std::uint32_t unit : units) bytes.push_back(static_cast<char>(unit));
    if (decode_) {
      text = decode_(bytes);
    } else {
      for (unsigned char byte : bytes) text.push_back(static_cast<wchar_t>(byte));
    }
  }
  if (text.size() > kMaxFieldLength) text.resize(kMaxFieldLength);
  return text;
}

std::wstring FieldReader::ReadField() {
  DetectEncoding();
  // Enough units to be sure of 32,767 characters: one code unit each in UTF-16, and at
  // most four bytes per character in any ANSI code page.
  const std::size_t keep = utf16_ ? kMaxFieldLength : 4 * kMaxFieldLength;
  std::vector<std::uint32_t> units;
  std::uint32_t unit;

  while (Peek(unit) && IsBlank(unit)) Advance();
  if (!Peek(unit)) return {};

  if (unit == u'"') {
    Advance();
    while (Peek(unit) && unit != u'"' && !IsLineEnd(unit)) {
      if (units.size() < keep) units.push_back(unit);
      Advance();
    }
    if (Peek(unit) && unit == u'"') {
      Advance();
      while (Peek(unit) && unit != u',' && !IsLineEnd(unit)) Advance();  // text after the quote
    }
    EndField();
    // A quoted field is never trimmed: its blanks are part of the text.
    return Finish(units, false, true);
  }

  bool blankOnlyOverflow = true;
  while (Peek(unit) && unit != u',' && !IsLineEnd(unit)) {
    if (units.size() < keep) {
      units.push_back(unit);
    } else if (!IsBlank(unit)) {
      blankOnlyOverflow = false;
    }
    Advance();
  }
  EndField();
  return Finish(units, true, blankOnlyOverflow);
}

std::vector<std::wstring> ReadAllFields(const std::string& bytes, const AnsiDecoder& decode) {
  StringSource source(bytes);
  FieldReader reader(source, decode);
  std::vector<std::wstring> fields;
  while (!reader.AtEnd()) fields.push_back(reader.ReadField());
  return fields;
}

}  // namespace autorun
