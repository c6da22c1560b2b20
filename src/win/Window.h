#pragma once
// A window of the program's own classes whose messages reach a C++ object. The object is
// kept in the window's extra bytes (not GWLP_USERDATA), so that code which subclasses the
// window through SetWindowLongPtrW(GWLP_WNDPROC) and calls the previous procedure leaves
// the routing intact.
#include <windows.h>

#include <string>

namespace win {

// A child control or window that the object names by its handle.
class Control {
 public:
  HWND hwnd() const { return hwnd_; }

  // The Visible property: the window's own WS_VISIBLE bit, whatever its parents show.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  std::wstring Text() const;
  void SetText(const std::wstring& text);
  RECT Bounds() const;  // in the parent's client coordinates
  void MoveTo(int left, int top, int width, int height);

 protected:
  HWND hwnd_ = nullptr;
};

// Moves a top-level window so that it stands centred on owner, keeping its size. With
// insertAfter it also takes that place in the z-order (HWND_TOP), else its place stays.
void CentreOn(HWND window, HWND owner, HWND insertAfter = nullptr);

class Window : public Control {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Destroy();

 protected:
  struct ClassStyle {
    const wchar_t* name;
    HBRUSH background = nullptr;  // nullptr: the window paints all of itself
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
  };
  // Registers the class on first use and creates a window of it bound to this object.
  bool CreateOf(const ClassStyle& cls, DWORD exStyle, DWORD style, const std::wstring& text, int left, int top,
                int width, int height, HWND parent);

  // Every message of the window; the default hands it to DefWindowProcW.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// Mouse buttons as the program counts them: 1 left, 2 right, 4 middle.
enum MouseButton : int { MouseLeft = 1, MouseRight = 2, MouseMiddle = 4 };

// The button of a WM_*BUTTONDOWN / WM_*BUTTONUP message, 0 for any other message.
int ButtonOfMessage(UINT message);
// The sum of the buttons held, from the MK_* flags of a mouse message's wParam.
int ButtonsHeld(WPARAM keyFlags);

}  // namespace win
