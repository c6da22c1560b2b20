// Stands in for the picture table until its resources are built: no pictures at all.
#include "ui/Pictures.h"

namespace pictures {

HBITMAP Get(List, int) { return nullptr; }
HBITMAP Get(Single) { return nullptr; }
int Count(List) { return 0; }
SIZE Size(HBITMAP) { return {0, 0}; }
HICON Icon(int) { return nullptr; }
void FreeAll() {}

}  // namespace pictures
