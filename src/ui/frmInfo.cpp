/*
 * Builds and runs the About window. Load creates the one instance through a FormSlot and runs
 * Form_Load only when the instance is new. Create lays out the page picture, the link area, three
 * picture buttons and two outlines from twip positions, and ShowPage picks the page picture for
 * the main window's language. AboutBtn and LicenceBtn switch the page and enable the link only on
 * the about page, and the link passes an explorer command line to startProgram. CloseBtn and
 * WM_CLOSE re-enable the main window and then destroy this one.
 */
#include "ui/frmInfo.h"

#include <memory>
#include <vector>

#include "MakerSettings.h"
#include "ui/ButtonPictures.h"
#include "ui/Pictures.h"
#include "win/FormSlot.h"
#include "win/DragWindow.h"
#include "win/Handle.h"
#include "win/Paint.h"
#include "win/Twips.h"

using win::Px;

namespace {

// A function-local static, so the slot is built on first use.
win::FormSlot<frmInfo>& Slot() {
  static win::FormSlot<frmInfo> slot;
  return slot;
}

// Indices into InfoImageList1, with one Korean and one English picture for each of the two pages.
constexpr int kAboutKorean = 7, kLicenceKorean = 8, kAboutEnglish = 9, kLicenceEnglish = 10;

// Each edge is converted separately (Px(left) + Px(width), not Px(left + width)), matching how the
// controls themselves are placed with Px on every value.
RECT TwipsRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)};
}

}  // namespace

// The real starter by default; tests assign another function.
std::function<bool(const std::wstring&)> frmInfo::startProgram = StartProgramMinimized;

bool StartProgramMinimized(const std::wstring& commandLine) {
  // CreateProcessW needs a writable, terminated buffer, which a std::wstring's c_str() does not
  // give.
  std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
  line.push_back(L'\0');  // CreateProcessW may write into its command line
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMINIMIZED;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
    return false;
  // Both handles returned by CreateProcessW are owned here and released when these go out of
  // scope; the started program runs on independently.
  win::Handle process(started.hProcess), thread(started.hThread);  // not waited for
  return true;
}

frmInfo* frmInfo::Load(frmMain& owner) {
  bool fresh = false;
  // fresh tells a new creation apart from returning the window already loaded.
  frmInfo* info = Slot().Load(fresh, owner);
  // Only a new window runs Form_Load, so a second Load keeps the page that is showing.
  if (fresh) info->Form_Load();
  return info;
}

frmInfo* frmInfo::Current() { return Slot().Current(); }

frmInfo::~frmInfo() { Destroy(); }

bool frmInfo::Create() {
  // If the top window fails, nothing else is created.
  if (!CreateOf({L"CorvaneInfo", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))}, 0,
                WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU, L"About Corvane\u2122", 0, 0, Px(6720), Px(4065),
                main_.hwnd()))
    return false;
  // Kept in decorations_ and drawn on each WM_PAINT.
  decorations_.AddOutline(TwipsRect(10, 10, 6705, 4050), RGB(128, 128, 128), 2);  // Shape1
  using pictures::List;
  // Starts on the Korean about picture; Form_Load then switches to the page for the current
  // language.
  bool ok = Image1.Create(hwnd_, Px(225), Px(225), Px(3975), Px(3135), pictures::Get(List::InfoImageList1, kAboutKorean),
                          L"About");
  // Writing `&& ok` after the call means every control is still attempted after an earlier one
  // fails.
  ok = Label1.Create(hwnd_, Px(1260), Px(2070), Px(2460), Px(270)) && ok;
  Label1.onClick = [this] { Label1_Click(); };
  // Each button starts with its Korean normal picture and is wired to the shared MouseBtn and
  // BtnStatus state and to its click member.
  auto button = [&](win::PictureButton& control, const btnMod::ButtonPictures& look, int left, int top, int width,
                    int height, const wchar_t* lettering, void (frmInfo::*click)()) {
    ok = control.Create(hwnd_, Px(left), Px(top), Px(width), Px(height), pictures::Get(look.list, look.normal.korean),
                        lettering) && ok;
    btnMod::WireButton(control, look, MouseBtn, BtnStatus, [this, click] { (this->*click)(); });
  };
  button(AboutBtn, btnMod::kAboutBtnPictures, 5715, 495, 525, 165, L"About", &frmInfo::AboutBtn_Click);
  button(LicenceBtn, btnMod::kLicenceBtnPictures, 5715, 810, 600, 165, L"Licence", &frmInfo::LicenceBtn_Click);
  button(CloseBtn, btnMod::kInfoCloseBtnPictures, 6390, 90, 210, 210, L"Close", &frmInfo::CloseBtn_Click);
  // The licence pages reach under the box around the two page buttons: the box is drawn
  // above the page, the buttons and the link area above both.
  ok = Shape2.Create(hwnd_, TwipsRect(5580, 405, 870, 690), RGB(196, 196, 196), 1) && ok;
  // Shape2 goes to the bottom first and Image1 then goes below it, giving the order page, box,
  // buttons, with Label1 raised to the top.
  for (HWND below : {Shape2.hwnd(), Image1.hwnd()})
    SetWindowPos(below, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(Label1.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Nothing half-built is left behind when any child failed.
  if (!ok) Destroy();
  return ok;
}

void frmInfo::Form_Load() {
  const HWND owner = main_.hwnd();
  // The window borrows the main window's big and small icons.
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, SendMessageW(owner, WM_GETICON, ICON_BIG, 0));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, SendMessageW(owner, WM_GETICON, ICON_SMALL, 0));
  Label1.SetEnabled(true);
  ShowPage(kAboutKorean, kAboutEnglish);
}

void frmInfo::Show() {
  win::CentreOn(hwnd_, main_.hwnd());
  ShowWindow(hwnd_, SW_SHOW);
}

void frmInfo::Unload() { Destroy(); }

void frmInfo::ShowPage(int korean, int english) {
  // The page picture keeps its corner and takes the page's size.
  Image1.SetPicture(pictures::Get(pictures::List::InfoImageList1, main_.English() ? english : korean));
  // The text follows the page kind, whatever the language.
  Image1.SetText(korean == kAboutKorean ? L"About" : L"Licence");
  // The box above the page is painted again after it.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void frmInfo::AboutBtn_Click() {
  // A right click leaves the page as it is.
  if (MouseBtn == win::MouseRight) return;
  Label1.SetEnabled(true);
  ShowPage(kAboutKorean, kAboutEnglish);
}

void frmInfo::LicenceBtn_Click() {
  if (MouseBtn == win::MouseRight) return;
  Label1.SetEnabled(false);  // the web address is only on the about page
  ShowPage(kLicenceKorean, kLicenceEnglish);
}

void frmInfo::CloseBtn_Click() {
  // Re-enabling before destroying lets Windows hand activation back to the main window, which it
  // does only when that window is enabled.
  main_.SetEnabled(true);
  Unload();
}

// The command line is "explorer" followed by a space and the maker's web address.
void frmInfo::Label1_Click() {
  // A failure to start leaves the window as it is; there is nothing the user could do.
  if (startProgram) startProgram(std::wstring(L"explorer") + L" " + maker::kWebAddress);
}

void frmInfo::Form_MouseDown(int mouseButton) {
  // Middle and right presses do nothing.
  if (mouseButton == win::MouseLeft) win::DragWindow(hwnd_);
}

LRESULT frmInfo::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      // The scope brackets BeginPaint/EndPaint around drawing the outline.
      win::PaintScope paint(hwnd_);
      decorations_.Paint(paint.dc());
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // ButtonOfMessage turns the message into the button code that Form_MouseDown compares
      // against.
      Form_MouseDown(win::ButtonOfMessage(message));
      return 0;
    case WM_CLOSE:  // the system's close key closes like CloseBtn
      CloseBtn_Click();
      return 0;
    default:
      // All other messages go to the base window.
      return Window::OnMessage(message, wParam, lParam);
  }
}
