#pragma once
// Labels and option buttons: system controls in the program's face.
#include <windows.h>

#include <string>

#include "win/Window.h"

namespace win {

// A line of text on its container's white ground. An auto-sized label takes the size of its
// text whenever the text changes; otherwise it keeps its size.
class Label : public Control {
 public:
  bool Create(HWND parent, int left, int top, int width, int height, const std::wstring& text, bool autoSize);
  void SetText(const std::wstring& text);

 private:
  void FitToText();
  bool autoSize_ = false;
};

// A radio button. Buttons of one container form a group from the one created with
// firstOfGroup up to the next such button; exactly one of a group is chosen.
class OptionButton : public Control {
 public:
  bool Create(HWND parent, int left, int top, int width, int height, const std::wstring& text, bool firstOfGroup,
              bool chosen);
  bool Value() const;
  // Choosing one clears the others of its group, as a click does.
  void SetValue(bool chosen);
};

}  // namespace win
