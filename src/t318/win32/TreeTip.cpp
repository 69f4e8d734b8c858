// The Win32 tree's tooltip popup: when it opens, what it shows, and when
// it goes.
#include "TreeTip.h"

#include <windowsx.h>  // GET_X_LPARAM, GET_Y_LPARAM

#include <algorithm>  // std::max, std::clamp
#include <cstddef>    // std::size_t

#include "LayoutScale.h"
#include "PictureGdi.h"

namespace t318::win32 {
namespace {

// Shows a popup with a text and sometimes a thumbnail while the mouse rests on a tree node, and
// takes it down once the pointer, a click, scrolling or a key makes it stale. A subclass on the
// tree feeds OnTreeMessage: a mouse move asks for a hover notice through Track, and the hover runs
// Show, which stores text_ and bitmap_, then sizes and places the popup. Painting comes later
// through PopupProc and draws from that stored state alone. Thumbnails are rendered on first need
// and kept by node until the scale changes or the object goes.
constexpr UINT_PTR kSubclassId = 1;
// In 96-dot pixels, as every size of the tip.
constexpr int kPadding = 4;       // inside the border, around the contents
constexpr int kGap = 4;           // between the text and the thumbnail
constexpr int kBelowCursor = 20;  // the tip's top under the pointer
// Right of the pointer too, so that moving down onto the next node does not
// land on the tip, which would take the pointer from the tree.
constexpr int kRightOfCursor = 16;
constexpr wchar_t kDefaultFont[] = L"Tahoma";
constexpr COLORREF kFrame = RGB(160, 160, 160);

// TextSize measures and Paint draws with these same flags; if they differed, the text could
// outgrow the popup. An ampersand in a text stays an ampersand.
constexpr UINT kTextFormat = DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS;

void RegisterTipClass(HINSTANCE instance, WNDPROC proc) {
  WNDCLASSEXW tip = {};
  if (GetClassInfoExW(instance, kTipClass, &tip)) return;
  tip.cbSize = sizeof tip;
  tip.style = CS_DROPSHADOW;
  tip.lpfnWndProc = proc;
  tip.hInstance = instance;
  tip.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The class gets no background brush: Paint fills the whole client area itself.
  tip.lpszClassName = kTipClass;
  RegisterClassExW(&tip);
}

}  // namespace

TreeTip::TreeTip(HINSTANCE instance, HWND tree, HWND owner, HFONT font,
                 ViewerLogic& logic)
    : tree_(tree), font_(font), logic_(logic) {
  RegisterTipClass(instance, PopupProc);
  // Created hidden and without a size, which Show gives it. `this` reaches PopupProc through the
  // creation parameters.
  popup_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                           kTipClass, L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0,
                           owner, nullptr, instance, this);
  SetWindowSubclass(tree_, TreeProc, kSubclassId,
                    reinterpret_cast<DWORD_PTR>(this));
}

TreeTip::~TreeTip() {
  // tree_ is null here if the tree was destroyed first; TreeProc has then already removed the
  // subclass.
  if (tree_) RemoveWindowSubclass(tree_, TreeProc, kSubclassId);
  if (popup_) {
    // Cleared first, so that messages sent while the popup is destroyed no longer reach this
    // object.
    SetWindowLongPtrW(popup_, GWLP_USERDATA, 0);
    DestroyWindow(popup_);
  }
  ForgetThumbnails();
}

void TreeTip::ForgetThumbnails() {
  Hide();
  // bitmap_ is only a second copy of a handle in thumbnails_, so it must go before the handles are
  // deleted.
  bitmap_ = nullptr;
  for (HBITMAP& bitmap : thumbnails_) {
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
  }
}

void TreeTip::SetLook(HFONT font, int dpi) {
  font_ = font;
  // A new font alone leaves the thumbnails valid, as they depend on the scale and not on font_.
  if (UsableDpi(dpi) == dpi_) return;
  dpi_ = UsableDpi(dpi);
  ForgetThumbnails();
}

int TreeTip::Px(int v) const { return static_cast<int>(Scaled(v, dpi_)); }

SIZE TreeTip::ThumbnailSize() const {
  return {Px(kThumbnailWidth), Px(kThumbnailHeight)};
}

void TreeTip::Hide() {
  // With shown_ cleared, the next mouse move over the tree asks for a hover again.
  shown_ = nullptr;
  if (popup_ && IsWindowVisible(popup_))
    SetWindowPos(popup_, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE |
                     SWP_NOZORDER);
}

LRESULT CALLBACK TreeTip::TreeProc(HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam, UINT_PTR id, DWORD_PTR self) {
  auto* tip = reinterpret_cast<TreeTip*>(self);
  // The tree's last message: the subclass must come off now, and a null tree_ tells the destructor
  // so.
  if (message == WM_NCDESTROY) {
    tip->Hide();
    RemoveWindowSubclass(hwnd, TreeProc, id);
    tip->tree_ = nullptr;
  } else {
    tip->OnTreeMessage(message, lParam);
  }
  // The tip only watches: the tree still gets each message.
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void TreeTip::OnTreeMessage(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      // Another node, or none: the tip goes, and resting again brings the
      // new one's.
      const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (shown_ && ItemAt(at) != shown_) Hide();
      // A hover request is used up once it fires and starts its wait afresh when repeated, so each
      // move without a tip asks again.
      if (!shown_) Track();
      break;
    }
    case WM_MOUSEHOVER: {
      const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (HTREEITEM item = ItemAt(at)) Show(item, at);
      break;
    }
    // The nodes move under a tip that would stay.
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KILLFOCUS:
      Hide();
      break;
    default:
      break;
  }
}

void TreeTip::Track() const {
  TRACKMOUSEEVENT track = {};
  track.cbSize = sizeof track;
  track.dwFlags = TME_HOVER | TME_LEAVE;
  track.hwndTrack = tree_;
  track.dwHoverTime = HOVER_DEFAULT;
  TrackMouseEvent(&track);
}

HTREEITEM TreeTip::ItemAt(POINT client) const {
  TVHITTESTINFO hit = {};
  hit.pt = client;
  HTREEITEM item = TreeView_HitTest(tree_, &hit);
  // The hit test also returns an item for its indent, its button or the space to its right; the
  // flags narrow that to icon and label.
  return hit.flags & TVHT_ONITEM ? item : nullptr;
}

// The node number the item carries in its lParam; -1 where it cannot be
// read.
int TreeTip::NodeNumber(HTREEITEM item) const {
  TVITEMW data = {};
  data.mask = TVIF_HANDLE | TVIF_PARAM;
  data.hItem = item;
  if (!TreeView_GetItem(tree_, &data)) return -1;
  return static_cast<int>(data.lParam);
}

HBITMAP TreeTip::Thumbnail(int node) {
  // Also turns away the -1 of NodeNumber before it can become an index.
  if (node < 0 || node >= kNodeCount) return nullptr;
  // A reference, so that rendering fills the cache. The array owns the bitmap and callers must not
  // delete it; a node without a thumbnail stays null and is asked for again next time.
  HBITMAP& bitmap = thumbnails_[static_cast<std::size_t>(node)];
  if (!bitmap) {
    if (const auto thumbnail = logic_.NodeTipThumbnail(node))
      bitmap = RenderThumbnail(*thumbnail, kDefaultFont, dpi_);
  }
  return bitmap;
}

SIZE TreeTip::TextSize() const {
  HDC dc = GetDC(popup_);
  const HGDIOBJ old = SelectObject(dc, font_);
  RECT rect = {0, 0, 0, 0};
  // DT_CALCRECT draws nothing and grows the empty rectangle to the size of the text.
  DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &rect,
            kTextFormat | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(popup_, dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void TreeTip::Show(HTREEITEM item, POINT client) {
  if (!popup_) return;
  const int node = NodeNumber(item);
  const std::u16string text = logic_.NodeTipText(node);
  // Copied unit by unit: wchar_t is UTF-16 on Windows, as char16_t is.
  text_.assign(text.begin(), text.end());
  bitmap_ = Thumbnail(node);
  SetWindowTextW(popup_, text_.c_str());

  const SIZE textSize = TextSize();
  SIZE content = textSize;
  if (bitmap_) {
    const SIZE thumbnail = ThumbnailSize();
    // The 2 is the thumbnail's frame, one unscaled pixel on each side, as Paint draws it.
    content.cx = std::max<LONG>(content.cx, thumbnail.cx + 2);
    content.cy += Px(kGap) + thumbnail.cy + 2;
  }
  RECT frame = {0, 0, content.cx + 2 * Px(kPadding),
                content.cy + 2 * Px(kPadding)};
  // Grows the client size by the border. The styles must match those the popup was created with.
  AdjustWindowRectExForDpi(&frame, WS_POPUP | WS_BORDER, FALSE,
                           WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                           static_cast<UINT>(dpi_));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;

  // Under the pointer, kept on its screen; above it where there is no room
  // below.
  POINT at = client;
  ClientToScreen(tree_, &at);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  int top = at.y + Px(kBelowCursor);
  // At 96 dots, with the pointer at y 1000, a height of 60 and a work area ending at 1040, 1000 +
  // 20 + 60 passes the end, so the top becomes 1000 - 60 - 4 = 936.
  if (top + height > work.bottom) top = at.y - height - Px(kPadding);
  // The left limit is applied last, so a tip wider than the work area keeps its left edge, where
  // the text starts, in view.
  const int left = std::max<int>(
      work.left, std::min<int>(at.x + Px(kRightOfCursor),
                               static_cast<int>(work.right) - width));
  top = std::max<int>(work.top, top);

  shown_ = item;
  // One popup serves all nodes, so the former node's contents must be painted over even where the
  // size stays the same.
  InvalidateRect(popup_, nullptr, TRUE);
  SetWindowPos(popup_, HWND_TOPMOST, left, top, width, height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TreeTip::Paint(HDC dc) const {
  RECT client;
  GetClientRect(popup_, &client);
  HBRUSH background = GetSysColorBrush(COLOR_INFOBK);
  FillRect(dc, &client, background);

  const HGDIOBJ oldFont = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  const int padding = Px(kPadding);
  RECT text = {padding, padding, client.right - padding,
               client.bottom - padding};
  // DrawTextW returns the height of the text, which places the thumbnail below it.
  const int textHeight = DrawTextW(
      dc, text_.c_str(), static_cast<int>(text_.size()), &text, kTextFormat);
  SelectObject(dc, oldFont);
  if (!bitmap_) return;

  // The thumbnail in a thin frame under the text.
  const SIZE thumbnail = ThumbnailSize();
  const int left = padding;
  const int top = padding + textHeight + Px(kGap);
  HBRUSH frame = CreateSolidBrush(kFrame);
  const RECT border = {left, top, left + thumbnail.cx + 2,
                       top + thumbnail.cy + 2};
  FrameRect(dc, &border, frame);
  DeleteObject(frame);
  HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ old = SelectObject(source, bitmap_);
  // BitBlt does not scale, so the cached bitmap must have been rendered at the current dpi_;
  // SetLook drops the old ones for this reason.
  BitBlt(dc, left + 1, top + 1, thumbnail.cx, thumbnail.cy, source, 0, 0,
         SRCCOPY);
  // The cached bitmap is taken out before the DC goes, as it is used again and a bitmap still
  // selected cannot be deleted.
  SelectObject(source, old);
  DeleteDC(source);
}

LRESULT CALLBACK TreeTip::PopupProc(HWND hwnd, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* tip =
      reinterpret_cast<TreeTip*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    // Clicks and the pointer go through to what lies below; the tip never
    // becomes the active window.
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      // Claims the erasing as done, which avoids a flash of background before Paint.
      return 1;
    case WM_PAINT:
      if (tip) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        tip->Paint(dc);
        EndPaint(hwnd, &paint);
        return 0;
      }
      break;
    case WM_NCDESTROY:
      // Windows destroys an owned popup along with its owner, possibly before this object goes; a
      // null popup_ then makes Show, Hide and the destructor leave it alone.
      if (tip) tip->popup_ = nullptr;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace t318::win32
