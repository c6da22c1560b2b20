// libFuzzer target for the autorun.inf field reader, built natively with clang and ASan/UBSan
// (scripts/lib/native.sh). An input is the bytes of one autorun.inf. They are read through
// byte sources that cut them differently: every cut must give the same fields, no field may
// pass the 32,767-unit cap or hold a line end, and the reader must read to the end and never
// ask a source again once it has said it is at the end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "scan/AutorunReader.h"

namespace {

// The reader keeps one buffer of this size; it never has room for more.
constexpr std::size_t kLargestRequest = 4096;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "autorun reader: %s\n", what);
  std::abort();
}

std::wstring Latin1(const std::string& bytes) { return std::wstring(bytes.begin(), bytes.end()); }

// Gives the bytes in pieces that a subclass chooses, and checks how the reader asks for them.
class CutSource : public autorun::ByteSource {
 public:
  explicit CutSource(const std::string& bytes) : bytes_(bytes) {}

  std::size_t Read(char* buffer, std::size_t capacity) override {
    if (ended_) Fail("Read called again after it returned 0");
    if (buffer == nullptr || capacity == 0 || capacity > kLargestRequest) Fail("Read given an unusable buffer");
    // ASan stops here if the space given is not all the reader's (touching both ends is enough:
    // filling it all would cost a whole buffer for every byte of the one-byte source).
    buffer[0] = buffer[capacity - 1] = '\xA5';
    const std::size_t left = bytes_.size() - offset_;
    const std::size_t n = std::min({capacity, left, NextPiece(capacity)});
    if (n == 0) {
      ended_ = true;
      return 0;
    }
    std::memcpy(buffer, bytes_.data() + offset_, n);
    offset_ += n;
    return n;
  }

  bool GaveEverything() const { return ended_ && offset_ == bytes_.size(); }
  std::size_t Size() const { return bytes_.size(); }

 protected:
  virtual std::size_t NextPiece(std::size_t capacity) = 0;  // at least 1

 private:
  const std::string& bytes_;
  std::size_t offset_ = 0;
  bool ended_ = false;
};

class WholeSource : public CutSource {
 public:
  using CutSource::CutSource;

 protected:
  std::size_t NextPiece(std::size_t capacity) override { return capacity; }
};

class ByteByByteSource : public CutSource {
 public:
  using CutSource::CutSource;

 protected:
  std::size_t NextPiece(std::size_t) override { return 1; }
};

// Never fills what it is asked for, as a pipe or a slow device may.
class ShortReadSource : public CutSource {
 public:
  using CutSource::CutSource;

 protected:
  std::size_t NextPiece(std::size_t capacity) override { return capacity > 1 ? capacity / 3 + 1 : 1; }
};

// Pieces of odd sizes, mostly small, now and then large, drawn from a generator seeded by the
// input itself, so that a failing input fails again the same way.
class OddPieceSource : public CutSource {
 public:
  explicit OddPieceSource(const std::string& bytes) : CutSource(bytes) {
    for (unsigned char byte : bytes) state_ = (state_ ^ byte) * 0x100000001B3ull;  // FNV-1a
    if (state_ == 0) state_ = 1;
  }

 protected:
  std::size_t NextPiece(std::size_t) override {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_ % 8 == 0 ? 1 + (state_ >> 3) % 5000 : 1 + (state_ >> 3) % 7;
  }

 private:
  std::uint64_t state_ = 0xCBF29CE484222325ull;
};

std::vector<std::wstring> ReadFields(CutSource& source) {
  autorun::FieldReader reader(source, Latin1);
  std::vector<std::wstring> fields;
  while (!reader.AtEnd()) {
    // Every field uses up at least one unit, so more fields than bytes means the reader is stuck.
    if (fields.size() >= source.Size()) Fail("more fields than bytes: the reader does not move on");
    std::wstring field = reader.ReadField();
    if (field.size() > autorun::kMaxFieldLength) Fail("field longer than 32,767 units");
    if (field.find_first_of(L"\r\n") != std::wstring::npos) Fail("field holds a line end");
    fields.push_back(std::move(field));
  }
  if (!source.GaveEverything()) Fail("reader stopped before the end of the bytes");
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WholeSource whole(bytes);
  const std::vector<std::wstring> fields = ReadFields(whole);

  ByteByByteSource byteByByte(bytes);
  if (ReadFields(byteByByte) != fields) Fail("one byte at a time gives other fields");
  ShortReadSource shortReads(bytes);
  if (ReadFields(shortReads) != fields) Fail("short reads give other fields");
  OddPieceSource oddPieces(bytes);
  if (ReadFields(oddPieces) != fields) Fail("odd pieces give other fields");
  return 0;
}
