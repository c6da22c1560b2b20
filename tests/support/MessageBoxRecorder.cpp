/*
 * Installs a message box handler that records each box and answers from the queue, and puts the
 * previous handler back on destruction.
 */
#include "MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder() {
  previous_ = win::SetMessageBoxHandler([this](HWND owner, const std::wstring& text, const std::wstring& title,
                                               UINT style) {
    shown_.push_back({owner, text, title, style});
    if (!answers_.empty()) {
      const int answer = answers_.front();
      answers_.pop_front();
      return answer;
    }
    // style & 0xF is the button group; only MB_YESNO gets IDNO, every other group IDOK.
    return (style & 0xF) == MB_YESNO ? IDNO : IDOK;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { win::SetMessageBoxHandler(std::move(previous_)); }
