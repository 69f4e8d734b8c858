// The tree's tooltip: when the mouse rests on a node, a popup of its own
// shows what is on that layer or layer group (the logic's text) and, where
// something can be drawn, the thumbnail under it. It never takes the focus
// or activates, so the form's keys stay as they are.
#pragma once

#include <windows.h>
// windows.h first: the common controls build on its types.
#include <commctrl.h>

#include <array>   // rendered thumbnails, by node
#include <string>  // the tip's text

#include "NodeTips.h"
#include "ViewerLogic.h"

namespace t318::win32 {

// The popup's window class; its window text is the tip's text.
inline constexpr wchar_t kTipClass[] = L"t318Tip";

class TreeTip {
 public:
  // Watches the mouse over `tree` (a subclass of it) and shows the tip in a
  // popup owned by `owner`, its text in `font`. `logic` gives the texts and
  // thumbnails; all three must outlive this object or be destroyed first.
  TreeTip(HINSTANCE instance, HWND tree, HWND owner, HFONT font,
          ViewerLogic& logic);
  ~TreeTip();
  TreeTip(const TreeTip&) = delete;
  TreeTip& operator=(const TreeTip&) = delete;

  void Hide();

  // The tip's look at a screen's dots per inch: its text in `font`, its
  // margins and thumbnail scaled from their 96-dot sizes. The thumbnails
  // drawn so far are drawn again at the new size when next shown.
  void SetLook(HFONT font, int dpi);

 private:
  static LRESULT CALLBACK TreeProc(HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam, UINT_PTR id, DWORD_PTR self);
  static LRESULT CALLBACK PopupProc(HWND hwnd, UINT message, WPARAM wParam,
                                    LPARAM lParam);
  void OnTreeMessage(UINT message, LPARAM lParam);
  HTREEITEM ItemAt(POINT client) const;
  int NodeNumber(HTREEITEM item) const;
  void Track() const;
  void Show(HTREEITEM item, POINT client);
  HBITMAP Thumbnail(int node);
  void ForgetThumbnails();
  int Px(int v) const;
  SIZE ThumbnailSize() const;
  SIZE TextSize() const;
  void Paint(HDC dc) const;

  HWND tree_ = nullptr;
  HWND popup_ = nullptr;
  HFONT font_ = nullptr;
  int dpi_ = 96;
  ViewerLogic& logic_;
  HTREEITEM shown_ = nullptr;  // the node whose tip is up, if any
  std::wstring text_;
  HBITMAP bitmap_ = nullptr;  // the shown tip's thumbnail, if any
  std::array<HBITMAP, kNodeCount> thumbnails_{};
};

}  // namespace t318::win32
