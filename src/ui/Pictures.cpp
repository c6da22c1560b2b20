#include "ui/Pictures.h"

#include <map>

#include "picture_ids.h"
#include "resource_ids.h"
#include "win/Handle.h"

namespace pictures {
namespace {

// The image lists, 1-based as the windows address them: entry i - 1 is picture i.
// Per button the order is the one the windows were designed with (see each comment).

// ScanBtn (pressed, hover, normal; Korean 1-3, English 8-10), InfoBtn (hover 4, normal 5),
// LangBtn (hover 6, normal 7).
constexpr WORD kMainImageList1[] = {
    IDB_SCAN_KO_PRESSED, IDB_SCAN_KO_HOVER,  IDB_SCAN_KO_NORMAL,  IDB_ABOUT_HOVER,
    IDB_ABOUT_NORMAL,    IDB_LANGUAGE_HOVER, IDB_LANGUAGE_NORMAL, IDB_SCAN_EN_PRESSED,
    IDB_SCAN_EN_HOVER,   IDB_SCAN_EN_NORMAL};
// ProtectBtn: pressed, hover, normal; Korean then English.
constexpr WORD kMainImageList2[] = {IDB_PROTECT_KO_PRESSED, IDB_PROTECT_KO_HOVER,
                                    IDB_PROTECT_KO_NORMAL,  IDB_PROTECT_EN_PRESSED,
                                    IDB_PROTECT_EN_HOVER,   IDB_PROTECT_EN_NORMAL};
// HiddenBtn: pressed, hover, normal; Korean then English.
constexpr WORD kMainImageList3[] = {IDB_HIDDEN_KO_PRESSED, IDB_HIDDEN_KO_HOVER,
                                    IDB_HIDDEN_KO_NORMAL,  IDB_HIDDEN_EN_PRESSED,
                                    IDB_HIDDEN_EN_HOVER,   IDB_HIDDEN_EN_NORMAL};
// CloseBtn pressed, normal; MinimizeBtn pressed, normal.
constexpr WORD kMainImageList4[] = {IDB_CLOSE_PRESSED, IDB_CLOSE_NORMAL, IDB_MINIMIZE_PRESSED,
                                    IDB_MINIMIZE_NORMAL};
// HealStartBtn and BackBtn, hover then normal; Korean 1-4, English 5-8.
constexpr WORD kMainImageList5[] = {IDB_HEAL_KO_HOVER, IDB_HEAL_KO_NORMAL, IDB_BACK_KO_HOVER,
                                    IDB_BACK_KO_NORMAL, IDB_HEAL_EN_HOVER, IDB_HEAL_EN_NORMAL,
                                    IDB_BACK_EN_HOVER,  IDB_BACK_EN_NORMAL};
// SetOnBtn, Refresh1Btn and SetOptButton, hover then normal; Korean 1-6, English 7-12.
constexpr WORD kMainImageList6[] = {
    IDB_SETON_KO_HOVER,  IDB_SETON_KO_NORMAL,  IDB_REFRESH_KO_HOVER, IDB_REFRESH_KO_NORMAL,
    IDB_SETOPT_KO_HOVER, IDB_SETOPT_KO_NORMAL, IDB_APPLY_EN_HOVER,   IDB_APPLY_EN_NORMAL,
    IDB_REFRESH_EN_HOVER, IDB_REFRESH_EN_NORMAL, IDB_SETOPT_EN_HOVER, IDB_SETOPT_EN_NORMAL};
// HiddenStartBtn and Refresh2Btn, hover then normal; Korean 1-4, English 5-8.
constexpr WORD kMainImageList7[] = {
    IDB_HIDDENSTART_KO_HOVER, IDB_HIDDENSTART_KO_NORMAL, IDB_REFRESH_KO_HOVER,
    IDB_REFRESH_KO_NORMAL,    IDB_HIDDENSTART_EN_HOVER,  IDB_HIDDENSTART_EN_NORMAL,
    IDB_REFRESH_EN_HOVER,     IDB_REFRESH_EN_NORMAL};
// ScanStartBtn Korean (pressed, hover, normal), DRefreshBtn (hover, normal; Korean then
// English), ScanStartBtn English (pressed, hover, normal).
constexpr WORD kMainImageList8[] = {
    IDB_SCANSTART_KO_PRESSED, IDB_SCANSTART_KO_HOVER, IDB_SCANSTART_KO_NORMAL,
    IDB_REFRESH_KO_HOVER,     IDB_REFRESH_KO_NORMAL,  IDB_REFRESH_EN_HOVER,
    IDB_REFRESH_EN_NORMAL,    IDB_SCANSTART_EN_PRESSED, IDB_SCANSTART_EN_HOVER,
    IDB_SCANSTART_EN_NORMAL};
// ProSetBtn, hover then normal; Korean then English.
constexpr WORD kMainImageList9[] = {IDB_PROSET_KO_HOVER, IDB_PROSET_KO_NORMAL,
                                    IDB_APPLY_EN_HOVER, IDB_APPLY_EN_NORMAL};
// Page titles and the hidden-files note: Korean 1-4, English 5-8, the drive-kind panel's
// title 9 (Korean) and 10 (English).
constexpr WORD kMainImageList10[] = {
    IDB_NOTE_HIDDEN_KO, IDB_TITLE_HIDDEN_KO, IDB_TITLE_PROTECT_KO, IDB_TITLE_SCAN_KO,
    IDB_NOTE_HIDDEN_EN, IDB_TITLE_HIDDEN_EN, IDB_TITLE_PROTECT_EN, IDB_TITLE_SCAN_EN,
    IDB_TITLE_DRIVETYPE_KO, IDB_TITLE_DRIVETYPE_EN};
// The result window: close box (pressed, normal), UnHiddenBtn Korean (hover, normal),
// title (Korean, English), UnHiddenBtn English (hover, normal).
constexpr WORD kResultImageList1[] = {
    IDB_CLOSE_PRESSED,  IDB_CLOSE_NORMAL,   IDB_UNHIDDEN_KO_HOVER, IDB_UNHIDDEN_KO_NORMAL,
    IDB_TITLE_RESULT_KO, IDB_TITLE_RESULT_EN, IDB_UNHIDDEN_EN_HOVER, IDB_UNHIDDEN_EN_NORMAL};
// The About window: close box (pressed, normal), AboutBtn and LicenceBtn (hover, normal),
// about and licence pages in Korean, then in English.
constexpr WORD kInfoImageList1[] = {
    IDB_CLOSE_PRESSED,    IDB_CLOSE_NORMAL,      IDB_ABOUT_HOVER,    IDB_ABOUT_NORMAL,
    IDB_LICENCE_HOVER,    IDB_LICENCE_NORMAL,    IDB_PAGE_ABOUT_KO,  IDB_PAGE_LICENCE_KO,
    IDB_PAGE_ABOUT_EN,    IDB_PAGE_LICENCE_EN};
// The language window's "Apply": hover, normal.
constexpr WORD kLangImageList1[] = {IDB_APPLY_EN_HOVER, IDB_APPLY_EN_NORMAL};

struct Table {
  const WORD* ids;
  int count;
};

template <size_t N>
constexpr Table MakeTable(const WORD (&ids)[N]) {
  return {ids, static_cast<int>(N)};
}

Table TableOf(List list) {
  switch (list) {
    case List::MainImageList1: return MakeTable(kMainImageList1);
    case List::MainImageList2: return MakeTable(kMainImageList2);
    case List::MainImageList3: return MakeTable(kMainImageList3);
    case List::MainImageList4: return MakeTable(kMainImageList4);
    case List::MainImageList5: return MakeTable(kMainImageList5);
    case List::MainImageList6: return MakeTable(kMainImageList6);
    case List::MainImageList7: return MakeTable(kMainImageList7);
    case List::MainImageList8: return MakeTable(kMainImageList8);
    case List::MainImageList9: return MakeTable(kMainImageList9);
    case List::MainImageList10: return MakeTable(kMainImageList10);
    case List::ResultImageList1: return MakeTable(kResultImageList1);
    case List::InfoImageList1: return MakeTable(kInfoImageList1);
    case List::LangImageList1: return MakeTable(kLangImageList1);
  }
  return {nullptr, 0};
}

WORD IdOf(Single picture) {
  switch (picture) {
    case Single::MainBackground: return IDB_BACKGROUND;
    case Single::LangTitle: return IDB_LANG_TITLE;
    case Single::LangLoading: return IDB_LOADING;
  }
  return 0;
}

struct IconTraits {
  using Value = HICON;
  static Value Invalid() { return nullptr; }
  static bool IsValid(Value v) { return v != nullptr; }
  static void Close(Value v) { ::DestroyIcon(v); }
};
using IconHandle = win::UniqueResource<IconTraits>;

// Loaded pictures by resource number, and icons by size: each loaded once, kept until
// FreeAll (or the end of the program).
std::map<WORD, win::GdiObject>& LoadedBitmaps() {
  static std::map<WORD, win::GdiObject> loaded;
  return loaded;
}
std::map<int, IconHandle>& LoadedIcons() {
  static std::map<int, IconHandle> loaded;
  return loaded;
}

HBITMAP Load(WORD id) {
  if (id == 0) return nullptr;
  win::GdiObject& slot = LoadedBitmaps()[id];
  if (!slot) {
    // A DIB section keeps the bitmap's own colours whatever the screen's depth.
    slot.reset(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0,
                            0, LR_CREATEDIBSECTION));
  }
  return static_cast<HBITMAP>(slot.get());
}

}  // namespace

HBITMAP Get(List list, int index) {
  const Table table = TableOf(list);
  if (index < 1 || index > table.count) return nullptr;
  return Load(table.ids[index - 1]);
}

HBITMAP Get(Single picture) { return Load(IdOf(picture)); }

int Count(List list) { return TableOf(list).count; }

SIZE Size(HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof info, &info) == 0) return {0, 0};
  return {info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

HICON Icon(int size) {
  if (size <= 0) return nullptr;
  IconHandle& slot = LoadedIcons()[size];
  if (!slot) {
    slot.reset(static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr),
                                               MAKEINTRESOURCEW(IDI_CORVANE), IMAGE_ICON,
                                               size, size, 0)));
  }
  return slot.get();
}

void FreeAll() {
  LoadedBitmaps().clear();
  LoadedIcons().clear();
}

}  // namespace pictures
