#pragma once
// An autorun.inf opened for reading, as the field reader's byte source.
#include <functional>
#include <string>

#include "scan/AutorunReader.h"
#include "win/Handle.h"

namespace scan {

class AutorunFile : public autorun::ByteSource {
 public:
  // Opens for reading only; other programs may go on reading and writing the file. A file
  // that cannot be opened (held without read sharing, access denied, drive gone) reads as empty.
  // beforeRead, when given, runs before every read from the file, so that the window stays live
  // inside one long field too; once it returns false the file reads as ended.
  explicit AutorunFile(const std::wstring& path, std::function<bool()> beforeRead = {});

  std::size_t Read(char* buffer, std::size_t capacity) override;  // 0 at the end or on a failure

 private:
  win::FileHandle file_;
  std::function<bool()> beforeRead_;
};

// The bytes of a field in the system's ANSI code page.
std::wstring DecodeAnsi(const std::string& bytes);

}  // namespace scan
