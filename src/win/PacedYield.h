#pragma once
// Lets the window's messages run during long work at most once per interval, however often the
// work asks. A turn of the message loop costs about 100 µs under Wine, reading a field or a
// directory entry far less, so the work asks at every step and pays one tick-count read between
// turns. The first request runs the messages at once.
#include <cstdint>
#include <functional>

namespace win {

// About once per tick of the system clock (15.6 ms on Windows, 16 ms under Wine).
inline constexpr std::uint32_t kYieldIntervalMs = 15;

class PacedYield {
 public:
  using Clock = std::uint32_t (*)();  // milliseconds; wraps modulo 2^32

  // yield lets the messages run and returns false once the work must stop (the window is closing).
  explicit PacedYield(std::function<bool()> yield, std::uint32_t intervalMs = kYieldIntervalMs,
                      Clock clock = &SystemMilliseconds);

  // Runs the yield when intervalMs or more have passed since it last ran. False from the moment
  // the yield has said stop; the yield is not run again after that.
  bool operator()();
  bool Stopped() const { return stopped_; }

  static std::uint32_t SystemMilliseconds();  // GetTickCount

 private:
  std::function<bool()> yield_;
  std::uint32_t interval_;
  Clock clock_;
  std::uint32_t last_ = 0;
  bool started_ = false;
  bool stopped_ = false;
};

}  // namespace win
