#pragma once
// The normal pictures of the main window's picture buttons and page titles in each language,
// with what each picture reads (the controls carry it as their window text).
#include "app/Bilingual.h"
#include "app/frmMain.h"
#include "ui/Pictures.h"

struct NormalPicture {
  pictures::List list;
  int korean;  // 1-based index into list
  int english;
  Bilingual lettering;
};

const NormalPicture& NormalPictureOf(MainButton button);

// The titles: Image1 to Image6 (1-based).
const NormalPicture& TitlePictureOf(int image);
