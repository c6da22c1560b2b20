/*
 * Builds the main window and its controls, runs start-up and shut-down, and handles the title
 * row's minimize and close buttons and the background drag. Create makes a hidden popup of one
 * fixed size, records it as Current and sets its icons. CreateControls then places every control
 * from design coordinates in twips, and RouteButton hooks up each picture button. Form_Load
 * applies the stored language and fills the scan list, and ShowCentred shows the window. Close
 * waits while yielding work is Busy, and WM_DESTROY unloads the About window, clears Current and
 * ends the message loop.
 */
#include "app/frmMain.h"

#include <stdexcept>

#include "app/OpenINIMod.h"
#include "app/frmMainPictures.h"
#include "ui/frmLang.h"
#include "ui/Pictures.h"
#include "win/DragWindow.h"
#include "win/MessageBox.h"
#include "win/Paint.h"
#include "win/Text.h"
#include "win/Twips.h"

using win::Px;

namespace {

// Set once Create has made the window; cleared by WM_DESTROY and by the destructor, but only while
// it still names that window.
frmMain* g_current = nullptr;

// Grey for the separator lines between title-row and page buttons; the slightly darker one
// outlines each page's list.
constexpr COLORREF kSeparator = RGB(216, 216, 216);
constexpr COLORREF kListOutline = RGB(196, 196, 196);

// Each edge is converted on its own (right is Px(left) + Px(width), not Px(left + width)), so the
// rectangle is exactly as wide and tall as a control created with Px(width) and Px(height).
RECT TwipsRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)};
}

// A vertical separator line from (x, top) to (x, bottom), in twips.
void AddSeparator(win::Decorations& decorations, int x, int top, int bottom) {
  decorations.AddLine({Px(x), Px(top)}, {Px(x), Px(bottom)}, kSeparator);
}

// A control's place in its container, in the container's client pixels. The design gives
// places from the container's outer corner, so a border (OptionFrame's) is taken off.
POINT PlaceIn(HWND container, int left, int top) {
  // The outer rectangle and the client origin are both in screen coordinates, so their difference
  // is the container's border. For a container without a border the offset is 0, and the place is
  // just Px(left), Px(top).
  RECT outer;
  GetWindowRect(container, &outer);
  POINT client = {0, 0};
  ClientToScreen(container, &client);
  // Example: a border 2 pixels wide with Px(left) = 30 gives a client x of 28.
  return {Px(left) - (client.x - outer.left), Px(top) - (client.y - outer.top)};
}

// The show command that this fixed-size window follows at start: minimized stays minimized,
// without activation stays so; any other, maximized included, shows it as it is.
// SW_SHOWDEFAULT stands for what the starter put into the startup information.
int StartShowCommand(int requested) {
  // SW_SHOWDEFAULT is resolved first; a starter that set no show flag counts as SW_SHOWNORMAL.
  if (requested == SW_SHOWDEFAULT) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    requested = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
  }
  // Example: SW_SHOWMAXIMIZED, SW_SHOW and SW_RESTORE all fall to default and become
  // SW_SHOWNORMAL; only the minimized and no-activate commands survive.
  switch (requested) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      return requested;
    case SW_FORCEMINIMIZE:
      // SW_FORCEMINIMIZE becomes a minimized show that does not take activation.
      return SW_SHOWMINNOACTIVE;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      return SW_SHOWNOACTIVATE;
    default:
      return SW_SHOWNORMAL;
  }
}

}  // namespace

// By default Form_Load reads Option.ini beside the program, and that read also fixes AppDir for
// later writes.
frmMain::frmMain() : readLanguage(OpenINIMod::ReadLanguage) {}

frmMain::~frmMain() {
  Destroy();
  // The check keeps a newer frmMain that has since become Current from being cleared.
  if (g_current == this) g_current = nullptr;
}

frmMain* frmMain::Current() { return g_current; }

bool frmMain::Create() {
  // A new window must not inherit a close request left over from an earlier window.
  closeRequested_ = false;
  const ClassStyle cls{L"CorvaneMain", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), pictures::Icon(32),
                       pictures::Icon(16)};
  // A popup with no caption or sizing frame, because the window draws its own title row; created
  // at 0,0 and without WS_VISIBLE, so ShowCentred moves and shows it later.
  if (!CreateOf(cls, WS_EX_APPWINDOW, WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX,
                L"Corvane\u2122 2.0", 0, 0, Px(8805), Px(6045), nullptr))
    return false;
  g_current = this;
  // Each icon is set only when it loaded; the big one serves Alt+Tab and the small one the taskbar
  // and system menu.
  if (HICON big = pictures::Icon(32)) SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  if (HICON small = pictures::Icon(16)) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  // A window missing any control is destroyed at once, and Create reports failure.
  if (!CreateControls()) {
    Destroy();
    return false;
  }
  return true;
}

// Every control in its place, size and design state (Korean).
bool frmMain::CreateControls() {
  // Each helper writes "Create(...) && ok" with the call first, so a failure does not skip later
  // controls; ok ends false if any one failed.
  bool ok = true;
  // Buttons start with their Korean picture and lettering; RouteButton runs even when the Create
  // fails.
  auto button = [&](MainButton id, HWND parent, int left, int top, int width, int height, void (frmMain::*click)()) {
    const NormalPicture& look = NormalPictureOf(id);
    const POINT at = PlaceIn(parent, left, top);
    ok = Button(id).Create(parent, at.x, at.y, Px(width), Px(height), pictures::Get(look.list, look.korean),
                           look.lettering.korean) && ok;
    RouteButton(id, click);
  };
  // number is 1-based: Image1 reads the first row of TitlePictureOf, Image6 the sixth.
  auto image = [&](win::Image& control, int number, HWND parent, int left, int top, int width, int height) {
    const NormalPicture& look = TitlePictureOf(number);
    const POINT at = PlaceIn(parent, left, top);
    ok = control.Create(parent, at.x, at.y, Px(width), Px(height), pictures::Get(look.list, look.korean),
                        look.lettering.korean) && ok;
  };
  auto frame = [&](win::Frame& control, HWND parent, int left, int top, int width, int height, bool border,
                   bool visible) {
    const POINT at = PlaceIn(parent, left, top);
    ok = control.Create(parent, at.x, at.y, Px(width), Px(height), border, visible) && ok;
  };
  auto list = [&](win::ListView& control, HWND parent, int left, int top, int width, int height, bool checkBoxes) {
    const POINT at = PlaceIn(parent, left, top);
    ok = control.Create(parent, at.x, at.y, Px(width), Px(height), checkBoxes) && ok;
  };
  auto label = [&](win::Label& control, HWND parent, int left, int top, int width, int height, const wchar_t* text,
                   bool autoSize) {
    const POINT at = PlaceIn(parent, left, top);
    ok = control.Create(parent, at.x, at.y, Px(width), Px(height), text, autoSize) && ok;
  };
  auto option = [&](win::OptionButton& control, HWND parent, int left, int top, int width, int height,
                    const wchar_t* text, bool first) {
    const POINT at = PlaceIn(parent, left, top);
    ok = control.Create(parent, at.x, at.y, Px(width), Px(height), text, first, first) && ok;
  };

  // The title row and the tabs.
  const HWND form = hwnd_;
  // Places on the form in twips from its outer corner; the form has no border, so PlaceIn adds no
  // offset here.
  button(MainButton::ScanBtn, form, 1890, 585, 2130, 1155, &frmMain::ScanBtn_Click);
  button(MainButton::ProtectBtn, form, 4185, 585, 2130, 1155, &frmMain::ProtectBtn_Click);
  button(MainButton::HiddenBtn, form, 6480, 585, 2130, 1155, &frmMain::HiddenBtn_Click);
  button(MainButton::InfoBtn, form, 5985, 180, 525, 165, &frmMain::InfoBtn_Click);
  AddSeparator(decorations_, 6660, 180, 360);  // Line1
  button(MainButton::LangBtn, form, 6840, 190, 810, 180, &frmMain::LangBtn_Click);
  button(MainButton::MinimizeBtn, form, 8190, 135, 210, 210, &frmMain::MinimizeBtn_Click);
  button(MainButton::CloseBtn, form, 8460, 135, 210, 210, &frmMain::CloseBtn_Click);
  decorations_.AddOutline(TwipsRect(10, 10, 8790, 6030), RGB(128, 128, 128), 2);  // Shape1

  // The four pages, Main_S visible.
  frame(Main_S, form, 405, 1980, 8070, 3465, false, true);
  frame(Main_1, form, 405, 1980, 8070, 3465, false, false);
  frame(Main_2, form, 405, 1980, 8070, 3465, false, false);
  frame(Main_3, form, 405, 1980, 8070, 3465, false, false);
  // Mouse-downs on a page's bare background go to the same drag handler as the form's own
  // background.
  for (win::Frame* page : {&Main_S, &Main_1, &Main_2, &Main_3})
    page->onMouseDown = [this](int mouseButton) { Form_MouseDown(mouseButton); };

  // Main_S: drives to scan.
  HWND page = Main_S.hwnd();
  image(Image1, 1, page, 135, 135, 2145, 180);
  // The outline sits just outside the list: it starts 15 twips further left and 10 higher (90, 810
  // against 105, 820) and ends at 7920, 2445 against 7905, 2425.
  Main_S.decorations().AddOutline(TwipsRect(90, 810, 7830, 1635), kListOutline);  // Shape5
  list(DList, page, 105, 820, 7800, 1605, false);
  DList.AddColumn(L"드라이브 목록", Px(7500));
  button(MainButton::ScanStartBtn, page, 3195, 2565, 1740, 765, &frmMain::ScanStartBtn_Click);
  button(MainButton::DRefreshBtn, page, 7200, 2565, 660, 180, &frmMain::DRefreshBtn_Click);

  // Main_1: scan results and cure.
  page = Main_1.hwnd();
  image(Image2, 2, page, 135, 135, 2145, 180);
  Main_1.decorations().AddOutline(TwipsRect(90, 810, 7830, 2090), kListOutline);  // Shape6
  // The only list created with check boxes: its two columns, 6500 + 1000 = 7500 twips, fill the
  // list's width.
  list(AList, page, 100, 830, 7800, 2055, true);
  AList.AddColumn(L"발견된 파일 목록", Px(6500));
  AList.AddColumn(L"파일 크기", Px(1000));
  label(Label3, page, 240, 3045, 1560, 180, L"작업 진행중입니다.", true);
  button(MainButton::HealStartBtn, page, 6255, 3015, 660, 180, &frmMain::HealStartBtn_Click);
  AddSeparator(Main_1.decorations(), 7065, 3015, 3195);  // Line2
  button(MainButton::BackBtn, page, 7200, 3010, 660, 180, &frmMain::BackBtn_Click);

  // Main_2: protection.
  page = Main_2.hwnd();
  image(Image3, 3, page, 135, 135, 2565, 180);
  Main_2.decorations().AddOutline(TwipsRect(6600, 45, 1320, 645), kListOutline);  // Shape2
  option(Opt1, page, 6705, 90, 1185, 255, L"보호 적용", true);
  option(Opt2, page, 6705, 405, 1185, 255, L"보호 해제", false);
  button(MainButton::SetOptButton, page, 5355, 450, 1110, 180, &frmMain::SetOptButton_Click);
  Main_2.decorations().AddOutline(TwipsRect(90, 810, 7825, 2090), kListOutline);  // Shape3
  list(DriveList, page, 100, 830, 7800, 2055, false);
  DriveList.AddColumn(L"드라이브 목록", Px(4300));
  DriveList.AddColumn(L"드라이브 타입", Px(2001));
  DriveList.AddColumn(L"상태", Px(1200));
  label(Label1, page, 240, 3050, 2460, 180, L"'적용하기' 버튼을 눌러주세요.", true);
  button(MainButton::SetOnBtn, page, 6255, 3015, 660, 180, &frmMain::SetOnBtn_Click);
  AddSeparator(Main_2.decorations(), 7065, 3015, 3195);  // Line3
  button(MainButton::Refresh1Btn, page, 7200, 3015, 660, 180, &frmMain::Refresh1Btn_Click);

  // OptionFrame: the drive-kind panel over the protection list.
  frame(OptionFrame, page, 2385, 405, 3615, 2670, true, false);
  // The panel overlaps DriveList (panel 2385..6000 across, 405..3075 down; list 100..7900,
  // 830..2885), so it goes to the top of its siblings' Z order to be drawn over the list when
  // shown.
  SetWindowPos(OptionFrame.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The panel has a border, so its children's design places lose that border through PlaceIn.
  HWND panel = OptionFrame.hwnd();
  image(Image6, 6, panel, 180, 360, 2295, 180);
  option(AllDriveOpt, panel, 270, 855, 3075, 240, L"모든 드라이브(권장)", true);
  option(HDDDriveOpt, panel, 270, 1170, 3075, 240, L"하드 디스크", false);
  option(USBDriveOpt, panel, 270, 1485, 3075, 240, L"USB 드라이브 (이동식 디스크)", false);
  button(MainButton::ProSetBtn, panel, 2925, 2160, 315, 180, &frmMain::ProSetBtn_Click);

  // Main_3: hidden files.
  page = Main_3.hwnd();
  image(Image4, 4, page, 135, 135, 2670, 180);
  image(Image5, 5, page, 405, 495, 3600, 150);
  Main_3.decorations().AddOutline(TwipsRect(90, 810, 7830, 2090), kListOutline);  // Shape4
  list(HList, page, 100, 830, 7800, 2055, false);
  HList.AddColumn(L"드라이브 선택", Px(7500));
  label(Label2, page, 240, 3045, 5775, 180, L"숨김파일을 찾을 드라이브를 선택해주세요.", false);
  button(MainButton::HiddenStartBtn, page, 6265, 3015, 645, 180, &frmMain::HiddenStartBtn_Click);
  AddSeparator(Main_3.decorations(), 7065, 3015, 3195);  // Line4
  button(MainButton::Refresh2Btn, page, 7200, 3015, 660, 180, &frmMain::Refresh2Btn_Click);
  return ok;
}

// Any value not listed, Refresh2Btn included, reaches the return after the switch and yields
// Refresh2Btn.
win::PictureButton& frmMain::Button(MainButton button) {
  switch (button) {
    case MainButton::ScanBtn: return ScanBtn;
    case MainButton::ProtectBtn: return ProtectBtn;
    case MainButton::HiddenBtn: return HiddenBtn;
    case MainButton::InfoBtn: return InfoBtn;
    case MainButton::LangBtn: return LangBtn;
    case MainButton::MinimizeBtn: return MinimizeBtn;
    case MainButton::CloseBtn: return CloseBtn;
    case MainButton::ScanStartBtn: return ScanStartBtn;
    case MainButton::DRefreshBtn: return DRefreshBtn;
    case MainButton::HealStartBtn: return HealStartBtn;
    case MainButton::BackBtn: return BackBtn;
    case MainButton::SetOnBtn: return SetOnBtn;
    case MainButton::Refresh1Btn: return Refresh1Btn;
    case MainButton::SetOptButton: return SetOptButton;
    case MainButton::ProSetBtn: return ProSetBtn;
    case MainButton::HiddenStartBtn: return HiddenStartBtn;
    case MainButton::Refresh2Btn: break;
  }
  return Refresh2Btn;
}

// Every mouse event of a picture button first records its button value in MouseBtn; the
// Click that follows a MouseUp therefore sees the button of that MouseUp.
void frmMain::RouteButton(MainButton id, void (frmMain::*click)()) {
  win::PictureButton& control = Button(id);
  // Down and up pass the one button of the event; move passes the sum of buttons held, e.g. 1 + 2
  // = 3 for left and right.
  control.onMouseDown = [this, id](int mouseButton) {
    MouseBtn = mouseButton;
    ButtonMouseDown(id, mouseButton);
  };
  control.onMouseMove = [this, id](int mouseButtons) {
    MouseBtn = mouseButtons;
    ButtonMouseMove(id, mouseButtons);
  };
  control.onMouseUp = [this, id](int mouseButton) {
    MouseBtn = mouseButton;
    ButtonMouseUp(id, mouseButton);
  };
  // The member pointer is called on this window, so one lambda form serves all 17 buttons.
  control.onClick = [this, click] { (this->*click)(); };
}

bool frmMain::Form_Load() {
  try {
    // The match is exact and case-sensitive after trimming; "", "english" or any other text leaves
    // the design state, Korean.
    const std::wstring value = win::TrimBlanks(readLanguage());
    if (value == L"Korean" || value == L"English") {
      // The language window, loaded hidden, applies the stored language and unloads.
      frmLang* lang = frmLang::Load(*this);
      if (!lang) throw std::runtime_error("the language window cannot be loaded");
      (value == L"English" ? lang->Option2 : lang->Option1).SetValue(true);
      lang->LangSet();
    }
    // The scan list is filled after the language step, so a failed language step leaves it empty.
    MakeScanList();
    return true;
  } catch (...) {
    // English() shows whatever LangType holds when the error struck: a failure before LangSet
    // (reading the program's folder, loading the language window) always gets the Korean box.
    if (English())
      win::ShowMessageBox(hwnd_, L"Error occurred.", L"Error", MB_ICONEXCLAMATION | MB_OK);
    else
      win::ShowMessageBox(hwnd_, L"프로그램 실행중 오류가 발생하였습니다.", L"오류", MB_ICONEXCLAMATION | MB_OK);
    return false;
  }
}

void frmMain::ShowCentred(int showCommand) {
  RECT r;
  GetWindowRect(hwnd_, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  // Integer centring on the screen; e.g. a 1920-pixel screen and a 587-pixel window give x = (1920
  // - 587) / 2 = 666. It moves before it shows, so it never appears at 0,0.
  SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
               0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd_, StartShowCommand(showCommand));
  // The system may still put the starter's command in place of a program's first one (a
  // shortcut set to "Maximized"); the window has one size, so it goes back to it.
  if (IsZoomed(hwnd_)) ShowWindow(hwnd_, SW_SHOWNORMAL);
  // Paints at once rather than waiting for the message loop.
  UpdateWindow(hwnd_);
}

void frmMain::Close() {
  // Safe to call before Create or after the window is gone.
  if (!hwnd_) return;
  if (Busy()) {
    closeRequested_ = true;  // the work stops at its next yield; its scope then closes the window
    return;
  }
  // Destruction runs WM_DESTROY, which unloads the About window and posts the quit.
  DestroyWindow(hwnd_);
}

void frmMain::Form_Unload() { UnloadAboutWindow(); }

void frmMain::MinimizeBtn_Click() {
  // MouseBtn holds the button of the MouseUp that produced this click, so a right-button release
  // does nothing.
  if (MouseBtn == win::MouseRight) return;
  ShowWindow(hwnd_, SW_MINIMIZE);
}

void frmMain::CloseBtn_Click() {
  if (MouseBtn == win::MouseRight) return;
  Close();
}

void frmMain::Form_MouseDown(int mouseButton) {
  // Right and middle presses on the background do nothing.
  if (mouseButton == win::MouseLeft) win::DragWindow(hwnd_);
}

void frmMain::PaintBackground(HDC dc) {
  // Bitmap first, then Shape1 and Line1, which would be painted over if drawn in the other order.
  win::DrawBitmap(dc, pictures::Get(pictures::Single::MainBackground), 0, 0);
  decorations_.Paint(dc);
}

LRESULT frmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      win::PaintScope paint(hwnd_);
      PaintBackground(paint.dc());
      return 0;
    }
    // Background presses on the form share the handler used by the pages, with the message turned
    // into a 1/2/4 button value.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      Form_MouseDown(win::ButtonOfMessage(message));
      return 0;
    case WM_CLOSE:
      // Handled here rather than by the default, which would destroy the window even while work is
      // running.
      Close();
      return 0;
    case WM_DESTROY:
      Form_Unload();
      if (g_current == this) g_current = nullptr;
      // The main window's end ends the message loop and so the program.
      PostQuitMessage(0);
      return 0;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}
