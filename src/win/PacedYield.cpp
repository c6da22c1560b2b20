#include "win/PacedYield.h"

#include <windows.h>

#include <utility>

namespace win {

PacedYield::PacedYield(std::function<bool()> yield, std::uint32_t intervalMs, Clock clock)
    : yield_(std::move(yield)), interval_(intervalMs), clock_(clock) {}

std::uint32_t PacedYield::SystemMilliseconds() { return GetTickCount(); }

bool PacedYield::operator()() {
  if (stopped_) return false;
  const std::uint32_t now = clock_();
  if (started_ && now - last_ < interval_) return true;  // modulo 2^32: a wrap changes nothing
  started_ = true;
  if (yield_ && !yield_()) stopped_ = true;
  // Measured after the turn: a turn that ran long handlers still leaves the work a full interval.
  last_ = clock_();
  return !stopped_;
}

}  // namespace win
