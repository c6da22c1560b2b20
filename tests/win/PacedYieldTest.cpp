#include "win/PacedYield.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::uint32_t g_now = 0;
std::uint32_t FakeClock() { return g_now; }

struct Step {
  std::uint32_t now;  // the clock when the work asks
  bool yields;        // whether the messages run
};

TEST(PacedYieldTest, RunsTheMessagesAtOnceThenOncePerInterval) {
  // Starts just short of the tick count's wrap: the interval is measured modulo 2^32.
  const std::uint32_t t = 0xFFFFFFF0u;
  const std::vector<Step> steps = {
      {t, true},        // the first request
      {t, false},       {t + 14, false},
      {t + 15, true},   // 15 ms after the last turn
      {t + 16, false},  {t + 29, false},
      {t + 40, true},   // across the wrap
      {t + 40, false},
  };
  int turns = 0;
  win::PacedYield yield([&turns] { return ++turns, true; }, 15, &FakeClock);
  for (const Step& step : steps) {
    g_now = step.now;
    const int before = turns;
    EXPECT_TRUE(yield());
    EXPECT_EQ(turns - before, step.yields ? 1 : 0) << "at " << step.now - t;
  }
  EXPECT_FALSE(yield.Stopped());
}

TEST(PacedYieldTest, OnceTheYieldSaysStopTheWorkStopsForGood) {
  int turns = 0;
  g_now = 100;
  win::PacedYield yield([&turns] { return ++turns < 2; }, 15, &FakeClock);
  EXPECT_TRUE(yield());
  g_now = 110;
  EXPECT_TRUE(yield()) << "not due: the stop is not known yet";
  g_now = 115;
  EXPECT_FALSE(yield());
  EXPECT_TRUE(yield.Stopped());
  g_now = 200;
  EXPECT_FALSE(yield());
  EXPECT_EQ(turns, 2) << "the messages do not run again";
}

}  // namespace
