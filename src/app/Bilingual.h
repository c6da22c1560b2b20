#pragma once
// A text of the interface in its two languages; the window picks one by its LangType at the
// moment the text is shown.

struct Bilingual {
  const wchar_t* korean;
  const wchar_t* english;
};
