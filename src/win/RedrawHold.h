#pragma once
// Holds a list's repainting while a loop changes many rows: a list view on screen repaints at
// every added or removed row, about 12 ms a row under Wine. Release lets it repaint (before the
// window's messages run), Hold takes it again; it is let go when the hold ends. List is anything
// with SetRedraw(bool): turned back on, it repaints once.
namespace win {

template <typename List>
class RedrawHold {
 public:
  explicit RedrawHold(List& list) : list_(list) { Hold(); }
  ~RedrawHold() { Release(); }
  RedrawHold(const RedrawHold&) = delete;
  RedrawHold& operator=(const RedrawHold&) = delete;

  void Hold() {
    if (held_) return;
    list_.SetRedraw(false);
    held_ = true;
  }
  void Release() {
    if (!held_) return;
    list_.SetRedraw(true);
    held_ = false;
  }

 private:
  List& list_;
  bool held_ = false;
};

}  // namespace win
