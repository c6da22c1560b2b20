#include "win/Controls.h"

#include "win/Font.h"

namespace win {

bool Label::Create(HWND parent, int left, int top, int width, int height, const std::wstring& text, bool autoSize) {
  autoSize_ = autoSize;
  // An auto-sized label holds one line: a wrapping static may break a Korean text that its
  // measured width just fits, pushing the last syllable below the label's height.
  const DWORD align = autoSize ? SS_LEFTNOWORDWRAP : SS_LEFT;
  hwnd_ = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | align | SS_NOPREFIX,
                          left, top, width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  UseControlFont(hwnd_);
  if (autoSize_) FitToText();
  return true;
}

void Label::SetText(const std::wstring& text) {
  Control::SetText(text);
  if (autoSize_) FitToText();  // a shrinking label leaves the uncovered ground to its container
}

void Label::FitToText() {
  const std::wstring text = Text();
  HDC dc = GetDC(hwnd_);
  HGDIOBJ previous = SelectObject(dc, ControlFont());
  RECT r = {0, 0, 0, 0};
  DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_LEFT);
  SelectObject(dc, previous);
  ReleaseDC(hwnd_, dc);
  SetWindowPos(hwnd_, nullptr, 0, 0, text.empty() ? 0 : r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The text may have been drawn already, wrapped at the old width (Wine's static control
  // paints at once on WM_SETTEXT); a grown label would keep that picture in its old part.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

bool OptionButton::Create(HWND parent, int left, int top, int width, int height, const std::wstring& text,
                          bool firstOfGroup, bool chosen) {
  hwnd_ = CreateWindowExW(0, L"BUTTON", text.c_str(),
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_AUTORADIOBUTTON |
                              (firstOfGroup ? WS_GROUP : 0),
                          left, top, width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  UseControlFont(hwnd_);
  if (chosen) SetValue(true);
  return true;
}

bool OptionButton::Value() const { return hwnd_ && SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void OptionButton::SetValue(bool chosen) {
  if (!hwnd_) return;
  if (chosen) {
    HWND parent = GetParent(hwnd_);
    for (HWND other = GetNextDlgGroupItem(parent, hwnd_, FALSE); other && other != hwnd_;
         other = GetNextDlgGroupItem(parent, other, FALSE)) {
      if ((GetWindowLongW(other, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
        SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
  SendMessageW(hwnd_, BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace win
