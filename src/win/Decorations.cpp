/*
 * Keeps lists of outlines and lines and paints them, outlines first, with the device context's
 * state saved before and restored after.
 */
#include "win/Decorations.h"

#include "win/Handle.h"

namespace win {

void Decorations::AddOutline(RECT bounds, COLORREF colour, int penWidth) {
  outlines_.push_back({bounds, colour, penWidth});
}

void Decorations::AddLine(POINT from, POINT to, COLORREF colour) { lines_.push_back({from, to, colour}); }

void Decorations::Paint(HDC dc) const {
  const int savedState = SaveDC(dc);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (const Outline& o : outlines_) {
    GdiObject pen(CreatePen(PS_INSIDEFRAME, o.penWidth, o.colour));
    SelectObject(dc, pen.get());
    Rectangle(dc, o.bounds.left, o.bounds.top, o.bounds.right, o.bounds.bottom);
    // The black pen goes back in before the loop's GdiObject deletes this pen, so no pen is
    // deleted while still selected.
    SelectObject(dc, GetStockObject(BLACK_PEN));
  }
  for (const Line& l : lines_) {
    GdiObject pen(CreatePen(PS_SOLID, 1, l.colour));
    SelectObject(dc, pen.get());
    MoveToEx(dc, l.from.x, l.from.y, nullptr);
    LineTo(dc, l.to.x, l.to.y);
    // LineTo leaves out its end point; SetPixel draws it.
    SetPixel(dc, l.to.x, l.to.y, l.colour);
    SelectObject(dc, GetStockObject(BLACK_PEN));
  }
  RestoreDC(dc, savedState);
}

}  // namespace win
