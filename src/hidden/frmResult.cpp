#include "hidden/frmResult.h"

#include <memory>

#include "app/frmMain.h"
#include "hidden/HiddenSearch.h"
#include "ui/Pictures.h"
#include "ui/btnMod.h"
#include "win/FormSlot.h"
#include "win/DragWindow.h"
#include "win/Paint.h"
#include "win/Twips.h"

using pictures::List;
using win::Px;

namespace {

// The one result window.
win::FormSlot<frmResult> g_slot;

// ImageList1, 1-based.
constexpr int kClosePressed = 1, kCloseNormal = 2;
constexpr int kUnHiddenHoverKo = 3, kUnHiddenNormalKo = 4, kUnHiddenHoverEn = 7, kUnHiddenNormalEn = 8;
constexpr int kTitleKo = 5, kTitleEn = 6;

RECT TwipsRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)};
}

HBITMAP Picture(int index) { return pictures::Get(List::ResultImageList1, index); }

// Puts a picture into a button or image, keeping the one it has when the picture is missing.
void ShowPicture(win::PictureBox& control, int index) {
  if (HBITMAP bitmap = Picture(index)) control.SetPicture(bitmap);
}

// Every row, each with its check box, and what the un-hide command needs of the window.
class SearchedRows : public HiddenSearch::ResultRows {
 public:
  explicit SearchedRows(frmResult& window) : window_(window) {}
  bool English() const override { return window_.English(); }
  HWND Owner() const override { return window_.hwnd(); }
  std::size_t RowCount() const override { return static_cast<std::size_t>(window_.Searched.Count()); }
  std::wstring RowText(std::size_t row) const override { return window_.Searched.Cell(static_cast<int>(row), 0); }
  bool RowChecked(std::size_t row) const override { return window_.Searched.Checked(static_cast<int>(row)); }
  void RemoveRow(std::size_t row) override { window_.Searched.RemoveRow(static_cast<int>(row)); }
  void SetRedraw(bool on) override { window_.Searched.SetRedraw(on); }
  void Unload() override { window_.Unload(); }

 private:
  frmResult& window_;
};

}  // namespace

// Every search loads a new window with an empty list.
frmResult* frmResult::Load(frmMain& owner) {
  if (frmResult* previous = g_slot.Current()) previous->Unload();
  bool fresh = false;
  frmResult* result = g_slot.Load(fresh, owner);
  if (result) result->Form_Load();
  return result;
}

frmResult* frmResult::Current() { return g_slot.Current(); }

frmResult::frmResult(frmMain& owner) : owner_(owner) {}

frmResult::~frmResult() { Unload(); }

// Owned by the main window and without WS_EX_APPWINDOW: no taskbar button of its own.
bool frmResult::Create() {
  const ClassStyle cls{L"CorvaneResult", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))};
  if (!CreateOf(cls, 0, WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU, L"Scan Hidden Files.", 0, 0, Px(7065), Px(3690),
                owner_.hwnd()))
    return false;
  if (!CreateControls()) {
    Destroy();
    return false;
  }
  WireButtons();
  btnMod::SetResultButtons(&UnHiddenBtn, &resultCloseBtn);
  return true;
}

bool frmResult::CreateControls() {
  const HWND form = hwnd_;
  bool ok = Image1.Create(form, Px(225), Px(225), Px(3315), Px(180), Picture(kTitleKo), L"발견된 숨김파일");
  ok = resultCloseBtn.Create(form, Px(6750), Px(90), Px(210), Px(210), Picture(kCloseNormal), L"Close") && ok;
  decorations_.AddOutline(TwipsRect(360, 855, 6355, 2215), RGB(196, 196, 196));  // Shape5
  ok = Searched.Create(form, Px(395), Px(890), Px(6315), Px(2175), true) && ok;
  Searched.AddColumn(L"발견된 파일 및 폴더", Px(5815));
  decorations_.AddOutline(TwipsRect(10, 10, 7055, 3680), RGB(128, 128, 128), 2);  // Shape1
  ok = UnHiddenBtn.Create(form, Px(5895), Px(3240), Px(675), Px(180), Picture(kUnHiddenNormalKo), L"숨김해제") && ok;
  return ok;
}

// Each mouse event of a picture button records its button value first; the Click that
// follows a MouseUp therefore sees the button of that MouseUp.
void frmResult::WireButtons() {
  UnHiddenBtn.onMouseDown = [this](int b) { mouseBtn_ = b; UnHiddenBtn_MouseDown(b); };
  UnHiddenBtn.onMouseMove = [this](int b) { mouseBtn_ = b; UnHiddenBtn_MouseMove(b); };
  UnHiddenBtn.onMouseUp = [this](int b) { mouseBtn_ = b; UnHiddenBtn_MouseUp(b); };
  UnHiddenBtn.onClick = [this] { UnHiddenBtn_Click(); };
  resultCloseBtn.onMouseDown = [this](int b) { mouseBtn_ = b; resultCloseBtn_MouseDown(b); };
  resultCloseBtn.onMouseMove = [this](int b) { mouseBtn_ = b; resultCloseBtn_MouseMove(b); };
  resultCloseBtn.onMouseUp = [this](int b) { mouseBtn_ = b; resultCloseBtn_MouseUp(b); };
  resultCloseBtn.onClick = [this] { resultCloseBtn_Click(); };
}

bool frmResult::English() const { return owner_.English(); }

void frmResult::Form_Load() {
  const bool english = English();
  Image1.SetText(english ? L"Hidden Files Scan Result" : L"발견된 숨김파일");
  ShowPicture(Image1, english ? kTitleEn : kTitleKo);
  Searched.SetHeader(0, english ? L"Location" : L"발견된 파일 및 폴더");
  ShowUnHiddenBtnNormal();
}

void frmResult::Show() {
  if (!hwnd_) return;
  win::CentreOn(hwnd_, owner_.hwnd(), HWND_TOP);
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
}

bool frmResult::AddCheckedRow(const std::wstring& path) {
  const int row = Searched.AddRow(path);
  if (row < 0) return false;
  Searched.SetChecked(row, true);
  return true;
}

// The main window is enabled before the window goes, so that it, and not another program,
// becomes the active window.
void frmResult::Unload() {
  if (!hwnd_) return;
  Form_Unload();
  Destroy();
}

void frmResult::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  btnMod::SetResultButtons(nullptr, nullptr);
  owner_.SetEnabled(true);
}

void frmResult::Form_MouseDown(int mouseButton) {
  if (mouseButton == win::MouseLeft) win::DragWindow(hwnd_);
}

void frmResult::UnHiddenBtn_Click() {
  if (mouseBtn_ == win::MouseRight) return;
  SearchedRows rows(*this);
  HiddenSearch::UnHideChecked(rows);
}

void frmResult::resultCloseBtn_Click() { Unload(); }

// ---- The two picture buttons: pressed, hover and normal pictures ----------------------------

void frmResult::ShowUnHiddenBtnNormal() {
  const bool english = English();
  UnHiddenBtn.SetText(english ? L"UnHidden" : L"숨김해제");
  ShowPicture(UnHiddenBtn, english ? kUnHiddenNormalEn : kUnHiddenNormalKo);
}

void frmResult::ShowResultCloseBtnNormal() { ShowPicture(resultCloseBtn, kCloseNormal); }

void frmResult::UnHiddenBtn_MouseDown(int mouseButton) {
  if (mouseButton == win::MouseRight) return;
  btnStatus_ = true;
  ShowPicture(UnHiddenBtn, English() ? kUnHiddenNormalEn : kUnHiddenNormalKo);  // its pressed picture is the normal one
}

void frmResult::UnHiddenBtn_MouseMove(int mouseButtons) {
  if (mouseButtons == win::MouseRight) return;
  if (!btnStatus_) ShowPicture(UnHiddenBtn, English() ? kUnHiddenHoverEn : kUnHiddenHoverKo);
  TrackLeave(UnHiddenBtn);
}

void frmResult::UnHiddenBtn_MouseUp(int mouseButton) {
  if (mouseButton == win::MouseRight) return;
  btnStatus_ = false;
  ShowUnHiddenBtnNormal();  // RestoreUnHiddenBtn
}

void frmResult::resultCloseBtn_MouseDown(int mouseButton) {
  if (mouseButton == win::MouseRight) return;
  ShowPicture(resultCloseBtn, kClosePressed);
}

void frmResult::resultCloseBtn_MouseMove(int mouseButtons) {
  if (mouseButtons == win::MouseRight) return;
  TrackLeave(resultCloseBtn);
}

// Its normal picture comes back with the leave notice only; a click closes the window anyway.
void frmResult::resultCloseBtn_MouseUp(int) {}

// Asks for the leave notice that puts the button's normal picture back.
void frmResult::TrackLeave(win::PictureButton& button) {
  btnMod::TrackButtonLeave(button.hwnd(),
                           &button == &UnHiddenBtn ? &btnMod::RestoreUnHiddenBtn : &btnMod::RestoreResultCloseBtn);
}

LRESULT frmResult::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      win::PaintScope paint(hwnd_);
      decorations_.Paint(paint.dc());
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      Form_MouseDown(win::ButtonOfMessage(message));
      return 0;
    case WM_CLOSE:  // Alt+F4 and every other system close
      Unload();
      return 0;
    case WM_DESTROY:  // also when the main window closes and takes its owned windows along
      Form_Unload();
      return 0;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}
