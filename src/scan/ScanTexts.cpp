/*
 * Builds each status-line and message-box text, in English or Korean by the flag passed in. The
 * counting texts put the number after "Found" in English and before the Korean sentence.
 */
#include "scan/ScanTexts.h"

namespace scan::texts {

std::wstring WaitingScan(bool english) { return english ? L"Waiting Scan." : L"검사 대기중입니다."; }

std::wstring Scanning(bool english) { return english ? L"Scanning Autorun-Virus..." : L"검사 진행중입니다..."; }

// The status line says "개 파일이" where the box says "개의 파일이".
std::wstring FoundStatus(bool english, int rows) {
  // rows is written as given, with no singular form: 1 gives "Found 1 Autorun-Virus."
  const std::wstring n = std::to_wstring(rows);
  return english ? L"Found " + n + L" Autorun-Virus." : n + L"개 파일이 발견되었습니다.";
}

std::wstring FinishedStatus(bool english) {
  return english ? L"Finished Find Autorun-Virus." : L"검사 완료되었습니다.";
}

std::wstring Curing(bool english) { return english ? L"Remove Autorun-Virus." : L"치료 진행중입니다..."; }

std::wstring NothingToCureStatus(bool english) {
  return english ? L"File does not exist." : L"치료할 파일이 없습니다.";
}

std::wstring CureFinishedStatus(bool english) { return english ? L"Finish." : L"치료 완료되었습니다."; }

std::wstring FoundMessage(bool english, int rows, int subFiles) {
  const std::wstring n = std::to_wstring(rows);
  std::wstring text = english ? L"Found " + n + L" Autorun-Virus." : n + L"개의 파일이 발견되었습니다.";
  // Only a positive count adds the second line. For example, English with 3 rows and 2 sub files
  // gives "Found 3 Autorun-Virus." and then "(Sub Files : 2)" on a new line.
  if (subFiles > 0) {
    const std::wstring m = std::to_wstring(subFiles);
    text += english ? L"\r\n(Sub Files : " + m + L")" : L"\r\n(추가 발견 파일 : " + m + L")";
  }
  return text;
}

std::wstring NotFoundMessage(bool english) {
  return english ? L"Didn't find Autorun-Virus." : L"Autorun 바이러스가 발견되지 않았습니다.";
}

std::wstring NothingToCureMessage(bool english) {
  return english ? L"File does not exist." : L"치료할 파일이 존재하지 않습니다.";
}

std::wstring CureFinishedMessage(bool english) {
  return english ? L"Finished remove Autorun-Virus." : L"치료 완료되었습니다.";
}

}  // namespace scan::texts
