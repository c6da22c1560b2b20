#pragma once
// Picture boxes: borderless child windows that show one bitmap unscaled and take its size,
// keeping their top-left corner when the picture changes. The lettering of the picture is
// the window text (for screen readers); it is not drawn.
#include <windows.h>

#include <functional>
#include <string>

#include "win/Window.h"

namespace win {

class PictureBox : public Window {
 public:
  // width and height are used until a picture is set (and while it is nullptr).
  bool Create(HWND parent, int left, int top, int width, int height, HBITMAP picture, const std::wstring& lettering);

  // Shows the picture and resizes to it; nullptr keeps the size and shows white.
  void SetPicture(HBITMAP picture);
  HBITMAP Picture() const { return picture_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  virtual const wchar_t* ClassName() const = 0;

 private:
  HBITMAP picture_ = nullptr;
};

// A picture shown as decoration (a page title): the mouse passes through it to the
// window beneath.
class Image : public PictureBox {
 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  const wchar_t* ClassName() const override { return L"CorvaneImage"; }
};

// A command: raises MouseDown and MouseUp with the button (1 left, 2 right, 4 middle),
// MouseMove with the sum of the buttons held, and Click after a MouseUp over the button
// that follows a press on it (for any of the three buttons). While disabled it raises none of
// them, and disabling it ends a press in progress.
class PictureButton : public PictureBox {
 public:
  std::function<void(int button)> onMouseDown;
  std::function<void(int buttons)> onMouseMove;
  std::function<void(int button)> onMouseUp;
  std::function<void()> onClick;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  const wchar_t* ClassName() const override { return L"CorvanePictureButton"; }

 private:
  int pressed_ = 0;  // buttons that went down on this button and are not yet up
};

}  // namespace win
