/*
 * Serves the bytes of an autorun.inf to the field reader in chunks of at most 64 KiB, and decodes
 * field bytes with the ANSI code page.
 */
#include "scan/AutorunFile.h"

#include <windows.h>

#include <utility>

#include "win/Text.h"

namespace scan {

AutorunFile::AutorunFile(const std::wstring& path, std::function<bool()> beforeRead)
    : file_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_FLAG_SEQUENTIAL_SCAN, nullptr)),
      beforeRead_(std::move(beforeRead)) {}

std::size_t AutorunFile::Read(char* buffer, std::size_t capacity) {
  if (!file_) return 0;
  if (beforeRead_ && !beforeRead_()) return 0;
  DWORD read = 0;
  // Caps the request so it fits a DWORD: a 100000-byte buffer gets at most 65536 bytes per call.
  const DWORD want = capacity > 0x10000 ? 0x10000 : static_cast<DWORD>(capacity);
  if (!ReadFile(file_.get(), buffer, want, &read, nullptr)) return 0;
  return read;
}

std::wstring DecodeAnsi(const std::string& bytes) { return win::Widen(bytes, CP_ACP); }

}  // namespace scan
