#pragma once
// A real main window on the screen, as the user has it, whose message boxes are answered at
// once and stamped with the time they came up; and a prober that asks a window for an answer
// from another thread, again and again, as the system and other programs do.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/frmMain.h"
#include "win/MessageBox.h"

namespace bench {

using Clock = std::chrono::steady_clock;
double MsBetween(Clock::time_point from, Clock::time_point to);

// Handles every pending message of the thread.
void PumpMessages();

class BenchWindow {
 public:
  struct Box {
    std::wstring text;
    Clock::time_point shownAt;   // when the program asked for it
    Clock::time_point answered;  // when the answer went back (Yes for a question, else OK)
  };

  BenchWindow();  // created, loaded and shown in the middle of the screen
  ~BenchWindow();
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  frmMain main;
  std::vector<Box> boxes;

 private:
  win::MessageBoxHandler previous_;
};

class Prober {
 public:
  // Asks window for an answer (WM_NULL) every 5 ms until Stop(); when closeAfterMs is >= 0,
  // another thread posts WM_CLOSE to it that many ms after the start, as a user's close would
  // come, whether or not the window is answering then.
  Prober(HWND window, int closeAfterMs = -1);
  ~Prober();
  // Ends the asking and waits for the thread, handling the window's messages meanwhile (the
  // thread may be waiting for an answer). The figures below are read after it.
  void Stop();

  double LongestAnswerMs() const { return longest_; }
  int Answers() const { return answers_; }
  Clock::time_point ClosePosted() const { return closePosted_; }

 private:
  void Run();
  void Close();

  HWND window_;
  int closeAfterMs_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  double longest_ = 0;
  int answers_ = 0;
  Clock::time_point closePosted_;
  std::thread thread_;
  std::thread closer_;
};

}  // namespace bench
