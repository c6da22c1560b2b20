/*
 * Sends every message box through a replaceable handler kept in one function-local static; while
 * that handler is empty, MessageBoxW shows the box.
 */
#include "win/MessageBox.h"

#include <utility>

namespace win {
namespace {
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) {
  if (Handler()) return Handler()(owner, text, title, style);
  return MessageBoxW(owner, text.c_str(), title.c_str(), style);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace win
