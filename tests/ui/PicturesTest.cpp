// The picture table: every picture the windows address exists in the resources, at the
// size the windows are laid out for, and is loaded once.
#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using pictures::List;

// name only labels failure messages.
struct ListSizes {
  List list;
  const char* name;
  std::vector<SIZE> sizes;  // entry i - 1: the size of picture i
};

// Pixel sizes of every picture in every image list; the list's length is its count.
const std::vector<ListSizes>& AllLists() {
  // Sizes shared by several pictures; for example, every page picture is 142 by 77.
  constexpr SIZE page{142, 77}, start{116, 51}, box{14, 14}, about{35, 11}, refreshK{44, 12},
      refreshE{40, 11}, applyE{32, 13};
  // Static, so the table is built once, on the first call.
  static const std::vector<ListSizes> lists = {
      {List::MainImageList1, "frmMain.ImageList1",
       {page, page, page, about, about, {54, 12}, {54, 12}, page, page, page}},
      {List::MainImageList2, "frmMain.ImageList2", {page, page, page, page, page, page}},
      {List::MainImageList3, "frmMain.ImageList3", {page, page, page, page, page, page}},
      {List::MainImageList4, "frmMain.ImageList4", {box, box, box, box}},
      {List::MainImageList5, "frmMain.ImageList5",
       {{44, 12}, {44, 12}, {44, 12}, {44, 12}, {44, 10}, {44, 10}, {45, 11}, {45, 11}}},
      {List::MainImageList6, "frmMain.ImageList6",
       {{44, 12}, {44, 12}, refreshK, refreshK, {74, 12}, {74, 12}, applyE, applyE, refreshE,
        refreshE, {44, 13}, {44, 13}}},
      {List::MainImageList7, "frmMain.ImageList7",
       {{43, 12}, {43, 12}, refreshK, refreshK, {26, 10}, {26, 10}, refreshE, refreshE}},
      {List::MainImageList8, "frmMain.ImageList8",
       {start, start, start, refreshK, refreshK, refreshE, refreshE, start, start, start}},
      {List::MainImageList9, "frmMain.ImageList9", {{21, 12}, {21, 12}, applyE, applyE}},
      {List::MainImageList10, "frmMain.ImageList10",
       {{240, 10}, {178, 12}, {171, 12}, {143, 12}, {216, 10}, {102, 12}, {92, 12}, {63, 12},
        {153, 12}, {98, 12}}},
      {List::ResultImageList1, "frmResult.ImageList1",
       {box, box, {45, 12}, {45, 12}, {221, 12}, {133, 11}, {55, 11}, {55, 11}}},
      {List::InfoImageList1, "frmInfo.ImageList1",
       {box, box, about, about, {40, 11}, {40, 11}, {265, 209}, {370, 191}, {265, 209},
        {372, 192}}},
      {List::LangImageList1, "frmLang.ImageList1", {applyE, applyE}},
  };
  return lists;
}

// Copies the pixel bytes of a DIB section. The result is empty for a null handle, for a bitmap
// GetObjectW cannot describe as a DIBSECTION, or for one with no bits. The length is bmWidthBytes
// × bmHeight; for example, 14 by 14 at 32 bits per pixel gives 56 × 14 = 784 bytes.
std::vector<unsigned char> Bits(HBITMAP bitmap) {
  DIBSECTION dib{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof dib, &dib) != sizeof dib ||
      dib.dsBm.bmBits == nullptr)
    return {};
  const auto* first = static_cast<const unsigned char*>(dib.dsBm.bmBits);
  return {first, first + dib.dsBm.bmWidthBytes * dib.dsBm.bmHeight};
}

class PicturesTest : public testing::Test {
 protected:
  // Frees the loaded pictures after each test, so each test loads them afresh.
  void TearDown() override { pictures::FreeAll(); }
};

TEST_F(PicturesTest, EveryPictureHasItsSizeAndListsTheirCount) {
  for (const ListSizes& list : AllLists()) {
    ASSERT_EQ(pictures::Count(list.list), static_cast<int>(list.sizes.size())) << list.name;
    for (size_t i = 0; i < list.sizes.size(); ++i) {
      // Indices are one-based: sizes[i] belongs to picture i + 1.
      const int index = static_cast<int>(i) + 1;
      HBITMAP bitmap = pictures::Get(list.list, index);
      ASSERT_NE(bitmap, nullptr) << list.name << "(" << index << ")";
      const SIZE size = pictures::Size(bitmap);
      EXPECT_EQ(size.cx, list.sizes[i].cx) << list.name << "(" << index << ")";
      EXPECT_EQ(size.cy, list.sizes[i].cy) << list.name << "(" << index << ")";
      // A non-empty Bits result shows the picture is a DIB section with pixel memory.
      EXPECT_FALSE(Bits(bitmap).empty()) << list.name << "(" << index << ") is no DIB section";
    }
    // Indices outside 1 to Count, here 0 and Count + 1, give null.
    EXPECT_EQ(pictures::Get(list.list, 0), nullptr) << list.name;
    EXPECT_EQ(pictures::Get(list.list, pictures::Count(list.list) + 1), nullptr) << list.name;
  }
}

TEST_F(PicturesTest, SinglePicturesHaveTheirSize) {
  struct Case {
    pictures::Single picture;
    SIZE size;
  };
  for (const Case& c : {Case{pictures::Single::MainBackground, {587, 401}},
                        Case{pictures::Single::LangTitle, {117, 14}},
                        Case{pictures::Single::LangLoading, {50, 13}}}) {
    const SIZE size = pictures::Size(pictures::Get(c.picture));
    EXPECT_EQ(size.cx, c.size.cx);
    EXPECT_EQ(size.cy, c.size.cy);
  }
  // A null handle measures as width 0.
  EXPECT_EQ(pictures::Size(nullptr).cx, 0);
}

TEST_F(PicturesTest, PicturesThatShouldDifferDo) {
  struct Pair {
    List list;
    int a, b;
    const char* what;
  };
  // Each pair is compared by its pixel bytes. Vectors of different lengths also count as
  // different.
  const Pair pairs[] = {
      {List::MainImageList1, 3, 10, "ScanBtn normal, Korean and English"},
      {List::MainImageList1, 2, 3, "ScanBtn hover and normal"},
      {List::MainImageList1, 1, 2, "ScanBtn pressed and hover"},
      {List::MainImageList2, 3, 6, "ProtectBtn normal, Korean and English"},
      {List::MainImageList8, 3, 10, "ScanStartBtn normal, Korean and English"},
      {List::MainImageList8, 1, 2, "ScanStartBtn pressed and hover"},
      {List::MainImageList4, 1, 2, "CloseBtn pressed and normal"},
      {List::MainImageList6, 3, 4, "Refresh1Btn hover and normal"},
      {List::MainImageList10, 4, 8, "scan page title, Korean and English"},
      {List::InfoImageList1, 7, 9, "about page, Korean and English"},
  };
  for (const Pair& p : pairs) {
    const auto a = Bits(pictures::Get(p.list, p.a));
    const auto b = Bits(pictures::Get(p.list, p.b));
    // An empty first result would make any inequality meaningless, so it is asserted first.
    ASSERT_FALSE(a.empty()) << p.what;
    EXPECT_NE(a, b) << p.what;
  }
}

TEST_F(PicturesTest, PicturesAreLoadedOnceAndShared) {
  // A second Get returning the same handle shows the picture is loaded once.
  HBITMAP first = pictures::Get(List::MainImageList1, 10);
  EXPECT_EQ(pictures::Get(List::MainImageList1, 10), first);
  // The three refresh buttons show one picture.
  EXPECT_EQ(pictures::Get(List::MainImageList6, 4), pictures::Get(List::MainImageList8, 5));
  EXPECT_EQ(pictures::Get(List::MainImageList7, 4), pictures::Get(List::MainImageList8, 5));
  EXPECT_EQ(pictures::Get(pictures::Single::MainBackground),
            pictures::Get(pictures::Single::MainBackground));
}

TEST_F(PicturesTest, IconLoadsAtTheSizesTheWindowsUse) {
  for (int size : {16, 32, 48}) {
    HICON icon = pictures::Icon(size);
    ASSERT_NE(icon, nullptr) << size;
    // A repeated request for the same size returns the same icon.
    EXPECT_EQ(pictures::Icon(size), icon);
    ICONINFO info{};
    // GetIconInfo hands back new colour and mask bitmaps that the caller must delete, as done
    // below.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    // The colour bitmap's width equals the size asked for.
    EXPECT_EQ(pictures::Size(info.hbmColor).cx, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

}  // namespace
