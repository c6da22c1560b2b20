// The autorun.inf field reader built natively, without Windows, beside its fuzzer
// (AutorunReaderFuzz.cpp). Not part of the CMake build, whose programs are all Windows programs:
// scripts/test builds it into build/native/ with g++, ASan and UBSan, and runs it.
// With a file argument it prints the fields of that file (bytes read as Latin-1), for example
// a failing input the fuzzer left: build/native/autorun-reader-check build/native/crash-...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scan/AutorunReader.h"

namespace {

std::wstring Latin1(const std::string& bytes) { return std::wstring(bytes.begin(), bytes.end()); }

int failures = 0;

void Expect(const std::string& bytes, const std::vector<std::wstring>& expected) {
  if (autorun::ReadAllFields(bytes, Latin1) != expected) {
    std::printf("FAIL: fields of [%s]\n", bytes.c_str());
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::wstring& field : autorun::ReadAllFields(bytes, Latin1)) std::printf("[%ls]\n", field.c_str());
    return 0;
  }
  Expect("[autorun]\r\nopen=x.exe\r\nicon=x.exe,0", {L"[autorun]", L"open=x.exe", L"icon=x.exe", L"0"});
  Expect(" \t\"open=y.exe  \" tail,next \n", {L"open=y.exe  ", L"next"});
  Expect("a\rb\n\nc", {L"a", L"b", L"", L"c"});
  Expect(std::string("\xFF\xFE" "a\0,\0b\0", 8), {L"a", L"b"});
  Expect(std::string(40000, 'x'), {std::wstring(autorun::kMaxFieldLength, L'x')});
  std::printf(failures ? "%d failed\n" : "all passed\n", failures);
  return failures ? 1 : 0;
}
