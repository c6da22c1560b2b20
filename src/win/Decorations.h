#pragma once
// Rectangle outlines and lines that a window draws on its own surface, under its children.
#include <windows.h>

#include <vector>

namespace win {

class Decorations {
 public:
  // An outline drawn inside the rectangle, penWidth pixels wide.
  void AddOutline(RECT bounds, COLORREF colour, int penWidth = 1);
  // A one-pixel line, both end points included.
  void AddLine(POINT from, POINT to, COLORREF colour);
  void Paint(HDC dc) const;

 private:
  struct Outline {
    RECT bounds;
    COLORREF colour;
    int penWidth;
  };
  struct Line {
    POINT from, to;
    COLORREF colour;
  };
  std::vector<Outline> outlines_;
  std::vector<Line> lines_;
};

}  // namespace win
