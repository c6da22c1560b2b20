/*
 * Copies a bitmap unscaled through a temporary memory DC, and puts that DC's previous bitmap back
 * before deleting the DC.
 */
#include "win/Paint.h"

namespace win {

void DrawBitmap(HDC dc, HBITMAP bitmap, int left, int top) {
  if (!bitmap) return;
  BITMAP info = {};
  if (!GetObjectW(bitmap, sizeof info, &info)) return;
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return;
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(dc, left, top, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

}  // namespace win
