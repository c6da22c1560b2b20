#pragma once
// Every picture of the program, addressed the way the windows name them: an image list of a
// window and a 1-based index into it. Pictures are loaded from the resources on first use
// and shared: callers never free them (FreeAll does, at exit).
#include <windows.h>

namespace pictures {

enum class List {
  MainImageList1, MainImageList2, MainImageList3, MainImageList4, MainImageList5,
  MainImageList6, MainImageList7, MainImageList8, MainImageList9, MainImageList10,
  ResultImageList1,  // frmResult
  InfoImageList1,    // frmInfo
  LangImageList1,    // frmLang
};

enum class Single {
  MainBackground,  // frmMain's background, 587 x 401
  LangTitle,       // frmLang Image1, "Interface Language"
  LangLoading,     // frmLang Image2, "Loading.."
};

// nullptr for an index outside the list.
HBITMAP Get(List list, int index);
HBITMAP Get(Single picture);
int Count(List list);
SIZE Size(HBITMAP bitmap);  // {0, 0} for nullptr

// The program icon at a given square size (shared, not to be destroyed by callers).
HICON Icon(int size);

void FreeAll();

}  // namespace pictures
