// The Win32 main window TForm1: creating its controls, its messages, and
// its side of the window logic.
#include "Unit1.h"

#include <algorithm>  // std::clamp, std::max
#include <climits>    // INT_MIN, INT_MAX
#include <cstddef>    // std::size_t
#include <cstdint>    // std::int64_t, std::uintptr_t
#include <string>     // std::wstring

#include "DialogKeys.h"
#include "LayoutScale.h"
#include "Panel.h"
#include "Resource.h"
#include "ToolButton.h"
#include "sys/ExecutablePath.h"

namespace {

using t318::win32::Scaled;
using t318::win32::UsableDpi;

// Every size here is in pixels at 96 dots per inch (Px() scales it).
constexpr COLORREF kMoneyGreen = RGB(192, 220, 192);
constexpr SIZE kDesignClient = {463, 377};
constexpr int kPanel2Height = 41;
constexpr int kLabelHeight = 16;
constexpr int kBevel = 1;
constexpr int kFontHeight = 13;
constexpr int kTreeIndent = 20;

constexpr wchar_t kFormClass[] = L"TForm1";
// Every control carries its component name, as a global atom, under this
// window property, so that other programs (and the tests) can find it.
constexpr wchar_t kNameProperty[] = L"Name";

enum ControlId : int {
  kPanel1Id = 101,
  kPanel2Id,
  kSpeedButton1Id,
  kSpeedButton2Id,
  kButton1Id,
  kButton2Id,
  kLabelMId,
  kTreeView1Id,
};

// The buttons along Panel2, at 4 from its top, and what pressing each does,
// by click, key or accelerator.
struct ButtonSpec {
  int id;
  const wchar_t* windowClass;
  const wchar_t* text;
  DWORD style;
  int left;
  int width;
  void (t318::ViewerLogic::*click)();
};
// Creation, layout, commands and accelerators all go through this table, and its order is the tab
// order of the buttons that are tab stops.
constexpr ButtonSpec kButtons[] = {
    {kSpeedButton1Id, t318::win32::kToolButtonClass, L"&E", WS_VISIBLE, 1, 35,
     &t318::ViewerLogic::SpeedButton1Click},
    {kSpeedButton2Id, t318::win32::kToolButtonClass, L"&C", WS_VISIBLE, 42, 35,
     &t318::ViewerLogic::SpeedButton2Click},
    {kButton1Id, L"BUTTON", L"ＯＫ (&Y)",
     WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 83, 85,
     &t318::ViewerLogic::Button1Click},
    // The cancel button stays hidden, so nothing can press it.
    {kButton2Id, L"BUTTON", L"キャンセル (&N)", WS_TABSTOP | BS_PUSHBUTTON, 178,
     130, &t318::ViewerLogic::Button2Click},
};
constexpr int kButtonTop = 4;
constexpr int kButtonHeight = 35;

void SetName(HWND control, const wchar_t* name) {
  // Global atoms are counted and outlive the process, so each one added here needs the matching
  // RemoveName.
  const ATOM atom = GlobalAddAtomW(name);
  SetPropW(control, kNameProperty,
           reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(atom)));
}

void RemoveName(HWND control) {
  const auto atom = static_cast<ATOM>(
      reinterpret_cast<std::uintptr_t>(RemovePropW(control, kNameProperty)));
  // A window that never got a name returns null here, and nothing is deleted.
  if (atom) GlobalDeleteAtom(atom);
}

HICON LoadIconSized(HINSTANCE instance, int id, int size, UINT flags = 0) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(id),
                                       IMAGE_ICON, size, size, flags));
}

}  // namespace

TForm1::TForm1(HINSTANCE instance)
    : t318::ViewerLogic(static_cast<t318::ViewerWidgets&>(*this),
                        t318::sys::ExecutablePath().value_or({})),
      instance_(instance) {
  t318::win32::RegisterPanelClass(instance);
  t318::win32::RegisterToolButtonClass(instance);
  WNDCLASSEXW form = {};
  form.cbSize = sizeof form;
  form.style = CS_HREDRAW | CS_VREDRAW;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  const UINT systemDpi = GetDpiForSystem();
  form.hIcon =
      LoadIconSized(instance, IDI_T318,
                    GetSystemMetricsForDpi(SM_CXICON, systemDpi), LR_SHARED);
  form.hIconSm =
      LoadIconSized(instance, IDI_T318,
                    GetSystemMetricsForDpi(SM_CXSMICON, systemDpi), LR_SHARED);
  form.lpszClassName = kFormClass;
  RegisterClassExW(&form);

  background_ = CreateSolidBrush(kMoneyGreen);

  // The design size at the scale of the primary monitor, where the window
  // opens before its placement moves it.
  constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const int dpi = UsableDpi(static_cast<int>(systemDpi));
  RECT frame = {0, 0, static_cast<LONG>(Scaled(kDesignClient.cx, dpi)),
                static_cast<LONG>(Scaled(kDesignClient.cy, dpi))};
  AdjustWindowRectExForDpi(&frame, style, FALSE, 0, systemDpi);
  CreateWindowExW(0, kFormClass, L"t318 - レイヤ状態を見る", style,
                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                  frame.bottom - frame.top, nullptr, nullptr, instance, this);
  if (!Form1) return;
  dpi_ = UsableDpi(static_cast<int>(GetDpiForWindow(Form1)));
  CreateControls();
  ApplyDpi();
  Relayout();
}

TForm1::~TForm1() {
  if (Form1) DestroyWindow(Form1);
  if (ImageList1) ImageList_Destroy(ImageList1);
  if (font_) DeleteObject(font_);
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  if (background_) DeleteObject(background_);
}

int TForm1::Px(int v) const { return static_cast<int>(Scaled(v, dpi_)); }

void TForm1::CreateControls() {
  HINSTANCE instance = instance_;
  constexpr DWORD panelStyle =
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  // Panel1 before Panel2: the tree comes first in the tab order.
  Panel1 = CreateWindowExW(
      WS_EX_CONTROLPARENT, t318::win32::kPanelClass, L"", panelStyle, 0, 0, 0,
      0, Form1, reinterpret_cast<HMENU>(kPanel1Id), instance, background_);
  Panel2 = CreateWindowExW(
      WS_EX_CONTROLPARENT, t318::win32::kPanelClass, L"", panelStyle, 0, 0, 0,
      0, Form1, reinterpret_cast<HMENU>(kPanel2Id), instance, background_);

  TreeView1 =
      CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS |
                          TVS_HASLINES | TVS_LINESATROOT,
                      0, 0, 0, 0, Panel1, reinterpret_cast<HMENU>(kTreeView1Id),
                      instance, nullptr);
  LabelM = CreateWindowExW(0, L"STATIC", L"LabelM",
                           WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 0,
                           0, 0, 0, Panel1, reinterpret_cast<HMENU>(kLabelMId),
                           instance, nullptr);

  for (const ButtonSpec& b : kButtons)
    CreateWindowExW(0, b.windowClass, b.text, WS_CHILD | b.style, 0, 0, 0, 0,
                    Panel2,
                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(b.id)),
                    instance, nullptr);
  SpeedButton1 = GetDlgItem(Panel2, kSpeedButton1Id);
  SpeedButton2 = GetDlgItem(Panel2, kSpeedButton2Id);
  Button1 = GetDlgItem(Panel2, kButton1Id);
  Button2 = GetDlgItem(Panel2, kButton2Id);

  const struct {
    HWND control;
    const wchar_t* name;
  } names[] = {{Form1, L"Form1"},
               {Panel1, L"Panel1"},
               {Panel2, L"Panel2"},
               {SpeedButton1, L"SpeedButton1"},
               {SpeedButton2, L"SpeedButton2"},
               {Button1, L"Button1"},
               {Button2, L"Button2"},
               {LabelM, L"LabelM"},
               {TreeView1, L"TreeView1"}};
  for (const auto& n : names) SetName(n.control, n.name);
  tip_ = std::make_unique<t318::win32::TreeTip>(instance, TreeView1, Form1,
                                                nullptr, *this);
}

// Made again whenever the window's dots per inch change: the old font and
// icon list go once the controls hold the new ones.
void TForm1::ApplyDpi() {
  HFONT font =
      CreateFontW(-Px(kFontHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  for (HWND control : {Panel1, Panel2, SpeedButton1, SpeedButton2, Button1,
                       Button2, LabelM, TreeView1})
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (tip_) tip_->SetLook(font, dpi_);
  if (font_) DeleteObject(font_);
  font_ = font;

  // Each size of the state icons is drawn on its own; none is stretched.
  const int iconSize = t318::win32::StateIconSize(dpi_);
  HIMAGELIST list =
      ImageList_Create(iconSize, iconSize, ILC_COLOR32 | ILC_MASK, 3, 0);
  for (const int id : {IDI_STATE0, IDI_STATE1, IDI_STATE2}) {
    const HICON icon = LoadIconSized(instance_, id, iconSize);
    ImageList_AddIcon(list, icon);
    if (icon) DestroyIcon(icon);
  }
  TreeView_SetImageList(TreeView1, list, TVSIL_NORMAL);
  // The same list serves as the state icons, though no node is given one.
  TreeView_SetImageList(TreeView1, list, TVSIL_STATE);
  if (ImageList1) ImageList_Destroy(ImageList1);
  ImageList1 = list;
  TreeView_SetIndent(TreeView1, Px(kTreeIndent));
  // The rows' height follows the new font and icons.
  TreeView_SetItemHeight(TreeView1, -1);

  const UINT dpi = static_cast<UINT>(dpi_);
  const HICON big = LoadIconSized(instance_, IDI_T318,
                                  GetSystemMetricsForDpi(SM_CXICON, dpi));
  const HICON small = LoadIconSized(instance_, IDI_T318,
                                    GetSystemMetricsForDpi(SM_CXSMICON, dpi));
  SendMessageW(Form1, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(Form1, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  bigIcon_ = big;
  smallIcon_ = small;
}

// Panel2 along the bottom, Panel1 above it; inside Panel1's bevel LabelM
// along the bottom and the tree over the rest. The buttons keep their place.
void TForm1::Relayout() {
  if (!Panel1 || !Panel2) return;
  RECT client;
  GetClientRect(Form1, &client);
  const int width = client.right;
  const int height = client.bottom;
  const int panel2Height = Px(kPanel2Height);
  const int bevel = Px(kBevel);
  const int labelHeight = Px(kLabelHeight);
  const int upper = std::max(0, height - panel2Height);
  MoveWindow(Panel2, 0, height - panel2Height, width, panel2Height, TRUE);
  MoveWindow(Panel1, 0, 0, width, upper, TRUE);

  const int innerWidth = std::max(0, width - 2 * bevel);
  const int innerHeight = std::max(0, upper - 2 * bevel);
  MoveWindow(LabelM, bevel, bevel + innerHeight - labelHeight, innerWidth,
             labelHeight, TRUE);
  MoveWindow(TreeView1, bevel, bevel, innerWidth,
             std::max(0, innerHeight - labelHeight), TRUE);

  for (const ButtonSpec& b : kButtons)
    MoveWindow(GetDlgItem(Panel2, b.id), Px(b.left), Px(kButtonTop),
               Px(b.width), Px(kButtonHeight), TRUE);
}

LRESULT CALLBACK TForm1::FormProc(HWND hwnd, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // The creation parameter passed as void* was a TForm1*, so it must be cast back to exactly
    // that type.
    auto* form = static_cast<TForm1*>(create->lpCreateParams);
    form->Form1 = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form =
      reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages before WM_NCCREATE and after WM_NCDESTROY have no object and get the default
  // handling.
  if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(Form1, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
      return 1;
    }
    case WM_SIZE:
      Relayout();
      return 0;
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale (or the scale changed): the
      // layout at the new scale, in the frame the system suggests for it.
      dpi_ = UsableDpi(HIWORD(wParam));
      ApplyDpi();
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(Form1, nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left,
                   suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      Relayout();
      InvalidateRect(Form1, nullptr, TRUE);
      return 0;
    }
    case WM_SHOWWINDOW:
      // Shown for the first time: placed, and the tree filled, before the
      // window appears.
      if (wParam && !shownOnce_) {
        shownOnce_ = true;
        FormShow();
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(Form1, focus)) lastFocus_ = focus;
      } else if (!HIWORD(wParam)) {
        SetFocus(lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : TreeView1);
      }
      return 0;
    case WM_SETFOCUS:
      SetFocus(lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : TreeView1);
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) Command(LOWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, kMoneyGreen);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(background_);
    }
    case WM_CLOSE:
      if (tip_) tip_->Hide();
      FormClose();
      DestroyWindow(Form1);
      return 0;
    case WM_DESTROY:
      for (HWND control : {Form1, Panel1, Panel2, SpeedButton1, SpeedButton2,
                           Button1, Button2, LabelM, TreeView1})
        if (control) RemoveName(control);
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(Form1, GWLP_USERDATA, 0);
      Form1 = Panel1 = Panel2 = SpeedButton1 = SpeedButton2 = Button1 =
          Button2 = LabelM = TreeView1 = lastFocus_ = nullptr;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Form1, message, wParam, lParam);
}

namespace {

// A button does its work only while it can be pressed: a hidden or disabled
// one does nothing, whatever asks it to.
bool Pressable(HWND control) {
  // IsWindowVisible also looks at the parents, so nothing can be pressed before the form is shown.
  return control && IsWindowVisible(control) && IsWindowEnabled(control);
}

}  // namespace

void TForm1::Command(int id) {
  // An id outside the table does nothing.
  for (const ButtonSpec& b : kButtons)
    if (b.id == id && Pressable(GetDlgItem(Panel2, id))) (this->*b.click)();
}

bool TForm1::PressAccelerator(wchar_t key) {
  // Both sides are compared in upper case. The first button that matches and can be pressed wins;
  // false lets the message go on its usual way.
  const wchar_t upper = t318::win32::Upper(key);
  for (const ButtonSpec& b : kButtons) {
    HWND control = GetDlgItem(Panel2, b.id);
    if (!Pressable(control) || t318::win32::Accelerator(control) != upper)
      continue;
    (this->*b.click)();
    return true;
  }
  return false;
}

bool TForm1::PreTranslateMessage(const MSG& msg) {
  // The pointer on any window but the tree puts the tooltip away at once,
  // before a click there can land on the tooltip.
  if (tip_ && msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST &&
      msg.hwnd != TreeView1)
    tip_->Hide();
  // Only messages for the form or a window inside it are treated as dialog keys; IsChild also
  // finds the controls within the panels.
  if (!Form1 || (msg.hwnd != Form1 && !IsChild(Form1, msg.hwnd))) return false;
  // Any key puts the tooltip away, whatever the key does next.
  if (tip_ && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN))
    tip_->Hide();
  using t318::win32::DialogKey;
  wchar_t letter = 0;
  const DialogKey key = t318::win32::ReadDialogKey(msg, letter);
  switch (key) {
    case DialogKey::DefaultButton:
      // The default button, wherever the focus is.
      if (!Pressable(Button1)) return false;
      Command(kButton1Id);
      return true;
    case DialogKey::NextControl:
    case DialogKey::PreviousControl: {
      const bool previous = key == DialogKey::PreviousControl;
      // The search starts at the focused control, and the flag turns it backwards.
      if (HWND next = GetNextDlgTabItem(Form1, GetFocus(), previous))
        SetFocus(next);
      return true;
    }
    case DialogKey::Close:
      // Takes the same route as the window's close button, so WM_CLOSE does its full work.
      SendMessageW(Form1, WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    case DialogKey::Accelerator:
      return PressAccelerator(letter);
    case DialogKey::None:
      return false;
  }
  return false;
}
