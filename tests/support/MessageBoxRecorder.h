#pragma once
// Stands in for MessageBoxW during a test: records every box and answers from a queue.
#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "win/MessageBox.h"

struct ShownMessage {
  HWND owner;
  std::wstring text;
  std::wstring title;
  UINT style;
};

class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // Answers given in order; when none is queued a box is answered with IDOK (IDNO for Yes/No).
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  const std::vector<ShownMessage>& shown() const { return shown_; }
  void clear() { shown_.clear(); }

 private:
  std::vector<ShownMessage> shown_;
  std::deque<int> answers_;
  win::MessageBoxHandler previous_;
};
