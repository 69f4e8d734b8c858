#include "Unit1.h"

#include <algorithm>  // std::clamp, std::max
#include <climits>    // INT_MIN, INT_MAX
#include <cstddef>    // std::size_t
#include <cstdint>    // std::int64_t, std::uintptr_t
#include <string>     // std::wstring

#include "Resource.h"

namespace {

using t318::PlacementEdge;
using t318::TreeNode;

constexpr COLORREF kMoneyGreen = RGB(192, 220, 192);
constexpr SIZE kDesignClient = {463, 377};
constexpr int kPanel2Height = 41;
constexpr int kLabelHeight = 16;
constexpr int kBevel = 1;
constexpr int kFontHeight = 13;
constexpr int kTreeIndent = 20;
constexpr int kIconSize = 16;

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kSpeedButtonClass[] = L"TSpeedButton";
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
constexpr ButtonSpec kButtons[] = {
    {kSpeedButton1Id, kSpeedButtonClass, L"&E", WS_VISIBLE, 1, 35,
     &t318::ViewerLogic::SpeedButton1Click},
    {kSpeedButton2Id, kSpeedButtonClass, L"&C", WS_VISIBLE, 42, 35,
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

// Placement values go to the window system only within a range where its
// rectangle arithmetic cannot overflow; every real screen lies well inside.
constexpr std::int64_t kCoordLimit = 16777215;

int ClampCoord(std::int64_t v) {
  return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

int ClampSize(std::int64_t v) {
  return static_cast<int>(std::clamp(v, std::int64_t{0}, kCoordLimit));
}

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

std::wstring ToWide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

TreeNode ToNode(HTREEITEM item) {
  return static_cast<TreeNode>(reinterpret_cast<std::uintptr_t>(item));
}

HTREEITEM ToItem(TreeNode node) {
  return reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(node));
}

// The next node in tree order, collapsed or not: the first child, else the
// next sibling of the node or of its nearest ancestor that has one.
HTREEITEM NextInTreeOrder(HWND tree, HTREEITEM item) {
  if (HTREEITEM child = TreeView_GetChild(tree, item)) return child;
  for (; item; item = TreeView_GetParent(tree, item))
    if (HTREEITEM next = TreeView_GetNextSibling(tree, item)) return next;
  return nullptr;
}

wchar_t Upper(wchar_t c) {
  return static_cast<wchar_t>(reinterpret_cast<std::uintptr_t>(
      CharUpperW(reinterpret_cast<LPWSTR>(static_cast<std::uintptr_t>(c)))));
}

// The accelerator of a control: the letter after a single "&" of its text.
wchar_t Accelerator(HWND control) {
  wchar_t text[64];
  const int length = GetWindowTextW(control, text, 64);
  for (int i = 0; i + 1 < length; ++i) {
    if (text[i] != L'&') continue;
    if (text[i + 1] != L'&') return Upper(text[i + 1]);
    ++i;
  }
  return 0;
}

void SetName(HWND control, const wchar_t* name) {
  const ATOM atom = GlobalAddAtomW(name);
  SetPropW(control, kNameProperty,
           reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(atom)));
}

void RemoveName(HWND control) {
  const auto atom = static_cast<ATOM>(
      reinterpret_cast<std::uintptr_t>(RemovePropW(control, kNameProperty)));
  if (atom) GlobalDeleteAtom(atom);
}

// Panel1 and Panel2: the window's colour with a raised one-pixel bevel.
// Their controls' notifications go on to the form.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam,
                           LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      break;
    }
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(
          reinterpret_cast<HDC>(wParam), &client,
          reinterpret_cast<HBRUSH>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      RECT client;
      GetClientRect(hwnd, &client);
      DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return SendMessageW(GetParent(hwnd), message, wParam, lParam);
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// SpeedButton1 and SpeedButton2: tool buttons that press like push buttons
// but never take the keyboard focus, so they are drawn here rather than
// being system buttons, which take the focus on every click.
constexpr int kSpeedStateSlot = 0;
constexpr int kSpeedFontSlot = sizeof(LONG_PTR);
constexpr LONG_PTR kTracking = 1;  // the mouse went down on the button
constexpr LONG_PTR kDown = 2;      // drawn pressed

void SetSpeedState(HWND hwnd, LONG_PTR state) {
  if (GetWindowLongPtrW(hwnd, kSpeedStateSlot) == state) return;
  SetWindowLongPtrW(hwnd, kSpeedStateSlot, state);
  InvalidateRect(hwnd, nullptr, FALSE);
}

void NotifyClicked(HWND hwnd) {
  SendMessageW(GetParent(hwnd), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
               reinterpret_cast<LPARAM>(hwnd));
}

void PaintSpeedButton(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  RECT face;
  GetClientRect(hwnd, &face);
  const bool down = (GetWindowLongPtrW(hwnd, kSpeedStateSlot) & kDown) != 0;
  DrawFrameControl(dc, &face, DFC_BUTTON,
                   DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
  if (down) OffsetRect(&face, 1, 1);
  wchar_t text[64];
  const int length = GetWindowTextW(hwnd, text, 64);
  const auto font =
      reinterpret_cast<HFONT>(GetWindowLongPtrW(hwnd, kSpeedFontSlot));
  const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(
      dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextW(dc, text, length, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old) SelectObject(dc, old);
  EndPaint(hwnd, &paint);
}

LRESULT CALLBACK SpeedButtonProc(HWND hwnd, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  const LONG_PTR state = GetWindowLongPtrW(hwnd, kSpeedStateSlot);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(hwnd);
      SetSpeedState(hwnd, kTracking | kDown);
      return 0;
    case WM_MOUSEMOVE:
      if (state & kTracking) {
        RECT client;
        GetClientRect(hwnd, &client);
        const POINT at = {static_cast<short>(LOWORD(lParam)),
                          static_cast<short>(HIWORD(lParam))};
        SetSpeedState(hwnd, kTracking | (PtInRect(&client, at) ? kDown : 0));
      }
      return 0;
    case WM_LBUTTONUP:
      if (state & kTracking) {
        SetSpeedState(hwnd, 0);
        ReleaseCapture();
        if (state & kDown) NotifyClicked(hwnd);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != hwnd) SetSpeedState(hwnd, 0);
      return 0;
    case BM_CLICK:
      NotifyClicked(hwnd);
      return 0;
    case WM_SETFONT:
      SetWindowLongPtrW(hwnd, kSpeedFontSlot, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrW(hwnd, kSpeedFontSlot);
    case WM_SETTEXT:
    case WM_ENABLE: {
      const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_PAINT:
      PaintSpeedButton(hwnd);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HICON LoadIconSized(HINSTANCE instance, int width, int height) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_T318),
                                       IMAGE_ICON, width, height, LR_SHARED));
}

// The panels' and tool buttons' classes; registering again changes nothing.
void RegisterControlClasses(HINSTANCE instance) {
  WNDCLASSEXW panel = {};
  panel.cbSize = sizeof panel;
  panel.style = CS_HREDRAW | CS_VREDRAW;
  panel.lpfnWndProc = PanelProc;
  panel.hInstance = instance;
  panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panel.lpszClassName = kPanelClass;
  RegisterClassExW(&panel);
  WNDCLASSEXW speed = panel;
  speed.style = 0;
  speed.lpfnWndProc = SpeedButtonProc;
  speed.cbWndExtra = 2 * sizeof(LONG_PTR);
  speed.lpszClassName = kSpeedButtonClass;
  RegisterClassExW(&speed);
}

}  // namespace

TForm1::TForm1(HINSTANCE instance)
    : t318::ViewerLogic(static_cast<t318::ViewerWidgets&>(*this)) {
  RegisterControlClasses(instance);
  WNDCLASSEXW form = {};
  form.cbSize = sizeof form;
  form.style = CS_HREDRAW | CS_VREDRAW;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.hIcon = LoadIconSized(instance, GetSystemMetrics(SM_CXICON),
                             GetSystemMetrics(SM_CYICON));
  form.hIconSm = LoadIconSized(instance, GetSystemMetrics(SM_CXSMICON),
                               GetSystemMetrics(SM_CYSMICON));
  form.lpszClassName = kFormClass;
  RegisterClassExW(&form);

  background_ = CreateSolidBrush(kMoneyGreen);
  font_ = CreateFontW(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");

  constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT frame = {0, 0, kDesignClient.cx, kDesignClient.cy};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  CreateWindowExW(0, kFormClass, L"t318 - レイヤ状態を見る", style,
                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                  frame.bottom - frame.top, nullptr, nullptr, instance, this);
  if (!Form1) return;
  CreateControls(instance);
  Relayout();
}

TForm1::~TForm1() {
  if (Form1) DestroyWindow(Form1);
  if (ImageList1) ImageList_Destroy(ImageList1);
  if (font_) DeleteObject(font_);
  if (background_) DeleteObject(background_);
}

void TForm1::CreateControls(HINSTANCE instance) {
  constexpr DWORD panelStyle =
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  // Panel1 before Panel2: the tree comes first in the tab order.
  Panel1 = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"", panelStyle, 0,
                           0, 0, 0, Form1, reinterpret_cast<HMENU>(kPanel1Id),
                           instance, background_);
  Panel2 = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"", panelStyle, 0,
                           0, 0, 0, Form1, reinterpret_cast<HMENU>(kPanel2Id),
                           instance, background_);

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
  for (const auto& n : names) {
    SetName(n.control, n.name);
    if (n.control != Form1)
      SendMessageW(n.control, WM_SETFONT, reinterpret_cast<WPARAM>(font_),
                   FALSE);
  }

  ImageList1 =
      ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 3, 0);
  for (const int id : {IDI_STATE0, IDI_STATE1, IDI_STATE2}) {
    const auto icon = static_cast<HICON>(LoadImageW(
        instance, MAKEINTRESOURCEW(id), IMAGE_ICON, kIconSize, kIconSize, 0));
    ImageList_AddIcon(ImageList1, icon);
    if (icon) DestroyIcon(icon);
  }
  TreeView_SetImageList(TreeView1, ImageList1, TVSIL_NORMAL);
  // The same list serves as the state icons, though no node is given one.
  TreeView_SetImageList(TreeView1, ImageList1, TVSIL_STATE);
  TreeView_SetIndent(TreeView1, kTreeIndent);
}

// Panel2 along the bottom, Panel1 above it; inside Panel1's bevel LabelM
// along the bottom and the tree over the rest. The buttons keep their place.
void TForm1::Relayout() {
  if (!Panel1 || !Panel2) return;
  RECT client;
  GetClientRect(Form1, &client);
  const int width = client.right;
  const int height = client.bottom;
  const int upper = std::max(0, height - kPanel2Height);
  MoveWindow(Panel2, 0, height - kPanel2Height, width, kPanel2Height, TRUE);
  MoveWindow(Panel1, 0, 0, width, upper, TRUE);

  const int innerWidth = std::max(0, width - 2 * kBevel);
  const int innerHeight = std::max(0, upper - 2 * kBevel);
  MoveWindow(LabelM, kBevel, kBevel + innerHeight - kLabelHeight, innerWidth,
             kLabelHeight, TRUE);
  MoveWindow(TreeView1, kBevel, kBevel, innerWidth,
             std::max(0, innerHeight - kLabelHeight), TRUE);

  for (const ButtonSpec& b : kButtons)
    MoveWindow(GetDlgItem(Panel2, b.id), b.left, kButtonTop, b.width,
               kButtonHeight, TRUE);
}

LRESULT CALLBACK TForm1::FormProc(HWND hwnd, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* form = static_cast<TForm1*>(create->lpCreateParams);
    form->Form1 = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form =
      reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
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
  return control && IsWindowVisible(control) && IsWindowEnabled(control);
}

}  // namespace

void TForm1::Command(int id) {
  for (const ButtonSpec& b : kButtons)
    if (b.id == id && Pressable(GetDlgItem(Panel2, id))) (this->*b.click)();
}

bool TForm1::PressAccelerator(wchar_t key) {
  const wchar_t upper = Upper(key);
  for (const ButtonSpec& b : kButtons) {
    HWND control = GetDlgItem(Panel2, b.id);
    if (!Pressable(control) || Accelerator(control) != upper) continue;
    (this->*b.click)();
    return true;
  }
  return false;
}

bool TForm1::PreTranslateMessage(const MSG& msg) {
  if (!Form1 || (msg.hwnd != Form1 && !IsChild(Form1, msg.hwnd))) return false;
  switch (msg.message) {
    case WM_KEYDOWN:
      if (msg.wParam == VK_RETURN && !KeyDown(VK_SHIFT) &&
          !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
        // The default button, wherever the focus is.
        if (!Pressable(Button1)) return false;
        Command(kButton1Id);
        return true;
      }
      if (msg.wParam == VK_TAB && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
        if (HWND next = GetNextDlgTabItem(Form1, GetFocus(), KeyDown(VK_SHIFT)))
          SetFocus(next);
        return true;
      }
      return false;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes from every control: Wine's tree view keeps the key to
      // itself instead of passing it on to the window.
      if (msg.wParam == VK_F4 && (HIWORD(msg.lParam) & KF_ALTDOWN)) {
        SendMessageW(Form1, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
      }
      return false;
    case WM_SYSCHAR:
      return PressAccelerator(static_cast<wchar_t>(msg.wParam));
    case WM_CHAR: {
      // Without Alt, a letter presses a button only where the focused
      // control has no use for typed letters (the tree searches with them).
      HWND focus = GetFocus();
      const auto msgParam = reinterpret_cast<LPARAM>(&msg);
      if (!focus || (SendMessageW(focus, WM_GETDLGCODE, msg.wParam, msgParam) &
                     DLGC_WANTCHARS))
        return false;
      return PressAccelerator(static_cast<wchar_t>(msg.wParam));
    }
    default:
      return false;
  }
}

void TForm1::RemoveAllNodes() { TreeView_DeleteAllItems(TreeView1); }

TreeNode TForm1::AddNode(HTREEITEM parent, std::u16string_view text) {
  std::wstring wide = ToWide(text);
  TVINSERTSTRUCTW insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = wide.data();
  return ToNode(reinterpret_cast<HTREEITEM>(SendMessageW(
      TreeView1, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert))));
}

TreeNode TForm1::AddTopLevelNode(std::u16string_view text) {
  return AddNode(TVI_ROOT, text);
}

TreeNode TForm1::AddChildNode(TreeNode parent, std::u16string_view text) {
  return AddNode(ToItem(parent), text);
}

void TForm1::SetNodeIcons(TreeNode node, int normal, int selected) {
  TVITEMW item = {};
  item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  item.hItem = ToItem(node);
  item.iImage = normal;
  item.iSelectedImage = selected;
  TreeView_SetItem(TreeView1, &item);
}

void TForm1::ExpandEvery(UINT action) {
  for (HTREEITEM item = TreeView_GetRoot(TreeView1); item;
       item = NextInTreeOrder(TreeView1, item))
    if (TreeView_GetChild(TreeView1, item))
      TreeView_Expand(TreeView1, item, action);
}

void TForm1::ExpandAll() { ExpandEvery(TVE_EXPAND); }

void TForm1::CollapseAll() { ExpandEvery(TVE_COLLAPSE); }

TreeNode TForm1::NodeAt(int number) {
  if (number < 0) return TreeNode::None;
  HTREEITEM item = TreeView_GetRoot(TreeView1);
  for (int n = 0; n < number && item; ++n)
    item = NextInTreeOrder(TreeView1, item);
  return ToNode(item);
}

void TForm1::SelectNode(TreeNode node) {
  HTREEITEM item = ToItem(node);
  if (!item) return;
  TreeView_SelectItem(TreeView1, item);
  TreeView_EnsureVisible(TreeView1, item);
}

void TForm1::FocusTree() { SetFocus(TreeView1); }

void TForm1::SetLabelText(std::u16string_view text) {
  SetWindowTextW(LabelM, ToWide(text).c_str());
}

void TForm1::CloseWindow() { SendMessageW(Form1, WM_CLOSE, 0, 0); }

namespace {

// The outer frame as the placement file holds it. A minimised window keeps
// the frame it will be restored to, not the place of its icon.
RECT OuterFrame(HWND hwnd) {
  if (IsIconic(hwnd)) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    return placement.rcNormalPosition;
  }
  RECT frame = {};
  GetWindowRect(hwnd, &frame);
  return frame;
}

std::size_t Index(PlacementEdge edge) { return static_cast<std::size_t>(edge); }

}  // namespace

int TForm1::Outer(PlacementEdge edge) {
  const RECT frame = OuterFrame(Form1);
  const std::int64_t values[] = {frame.left, frame.top,
                                 std::int64_t{frame.right} - frame.left,
                                 std::int64_t{frame.bottom} - frame.top};
  return static_cast<int>(
      std::clamp<std::int64_t>(values[Index(edge)], INT_MIN, INT_MAX));
}

void TForm1::SetOuter(PlacementEdge edge, int value) {
  const RECT frame = OuterFrame(Form1);
  std::int64_t values[] = {frame.left, frame.top,
                           std::int64_t{frame.right} - frame.left,
                           std::int64_t{frame.bottom} - frame.top};
  values[Index(edge)] = value;
  const int left = ClampCoord(values[0]);
  const int top = ClampCoord(values[1]);
  const int width = ClampSize(values[2]);
  const int height = ClampSize(values[3]);
  if (IsIconic(Form1)) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(Form1, &placement);
    placement.rcNormalPosition = {left, top, left + width, top + height};
    SetWindowPlacement(Form1, &placement);
    return;
  }
  SetWindowPos(Form1, nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}
