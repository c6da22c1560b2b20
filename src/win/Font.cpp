#include "win/Font.h"

#include "win/Handle.h"

namespace win {

HFONT ControlFont() {
  static GdiObject font([] {
    LOGFONTW face = {};
    face.lfHeight = -12;  // 9 pt at 96 dots per inch; the windows are laid out in pixels
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = HANGUL_CHARSET;
    face.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(face.lfFaceName, L"굴림", LF_FACESIZE);
    return static_cast<HGDIOBJ>(CreateFontIndirectW(&face));
  }());
  return static_cast<HFONT>(font.get());
}

void UseControlFont(HWND control) { SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), TRUE); }

}  // namespace win
