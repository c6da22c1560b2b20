#pragma once
// The texts of the scan and the cure: the status line (Label3) and the message boxes, each
// chosen by the language at the moment it is shown.
#include <string>

namespace scan::texts {

inline const std::wstring kTitle = L"Corvane\u2122";
inline constexpr unsigned kFoundStyle = 0x30;     // exclamation icon, OK
inline constexpr unsigned kNotFoundStyle = 0x40;  // information icon, OK
inline constexpr unsigned kCureStyle = 0x40;

// Label3
std::wstring WaitingScan(bool english);
std::wstring Scanning(bool english);
std::wstring FoundStatus(bool english, int rows);
std::wstring FinishedStatus(bool english);
std::wstring Curing(bool english);
std::wstring NothingToCureStatus(bool english);
std::wstring CureFinishedStatus(bool english);

// Message boxes
std::wstring FoundMessage(bool english, int rows, int subFiles);
std::wstring NotFoundMessage(bool english);
std::wstring NothingToCureMessage(bool english);
std::wstring CureFinishedMessage(bool english);

}  // namespace scan::texts
