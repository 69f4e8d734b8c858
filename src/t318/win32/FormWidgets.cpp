// TForm1's side of the window logic: the tree view's nodes, the label, and
// the outer frame that the placement file holds, in 96-dot pixels.
#include <algorithm>  // std::clamp, std::max
#include <climits>    // INT_MIN, INT_MAX
#include <cstddef>    // std::size_t
#include <cstdint>    // std::int64_t, std::uintptr_t
#include <string>     // std::wstring

#include "LayoutScale.h"
#include "Unit1.h"
#include "Workspace.h"

namespace {

using t318::PlacementEdge;
using t318::TreeNode;

// Placement values go to the window system only within a range where its
// rectangle arithmetic cannot overflow; every real screen lies well inside.
constexpr std::int64_t kCoordLimit = 16777215;

int ClampCoord(std::int64_t v) {
  return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// A window is never made larger than the desktop of all screens together,
// as desktop systems limit it anyway; a damaged file could otherwise ask for
// a window whose pixels alone take gigabytes.
int ClampSize(std::int64_t v, int desktop) {
  return static_cast<int>(
      std::clamp(v, std::int64_t{0}, std::int64_t{std::max(desktop, 0)}));
}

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

}  // namespace

void TForm1::RemoveAllNodes() { TreeView_DeleteAllItems(TreeView1); }

TreeNode TForm1::AddNode(HTREEITEM parent, int number,
                         std::u16string_view text) {
  std::wstring wide = ToWide(text);
  TVINSERTSTRUCTW insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  // The item carries its node number, for its tooltip.
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = wide.data();
  insert.item.lParam = number;
  return ToNode(reinterpret_cast<HTREEITEM>(SendMessageW(
      TreeView1, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert))));
}

TreeNode TForm1::AddTopLevelNode(int number, std::u16string_view text) {
  return AddNode(TVI_ROOT, number, text);
}

TreeNode TForm1::AddChildNode(TreeNode parent, int number,
                              std::u16string_view text) {
  return AddNode(ToItem(parent), number, text);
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

// The monitor of the window, for its work area.
MONITORINFO MonitorOf(HWND hwnd) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
  return info;
}

// The outer frame as the placement file holds it. A minimised window keeps
// the frame it will be restored to, not the place of its icon; that frame
// comes in workspace coordinates.
RECT OuterFrame(HWND hwnd) {
  if (IsIconic(hwnd)) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    const MONITORINFO monitor = MonitorOf(hwnd);
    return t318::win32::ScreenFromWorkspace(placement.rcNormalPosition,
                                            monitor.rcMonitor, monitor.rcWork);
  }
  RECT frame = {};
  GetWindowRect(hwnd, &frame);
  return frame;
}

std::size_t Index(PlacementEdge edge) { return static_cast<std::size_t>(edge); }

}  // namespace

// The placement file holds what a program drawn for 96 dots per inch sees
// when the system stretches it: the frame divided by the monitor's scale
// when it is read, and multiplied by it when it is set. Only the value set
// is converted, so that the others stay exactly where they are.
int TForm1::Outer(PlacementEdge edge) {
  const RECT frame = OuterFrame(Form1);
  const std::int64_t values[] = {frame.left, frame.top,
                                 std::int64_t{frame.right} - frame.left,
                                 std::int64_t{frame.bottom} - frame.top};
  return static_cast<int>(std::clamp<std::int64_t>(
      t318::win32::Unscaled(values[Index(edge)], dpi_), INT_MIN, INT_MAX));
}

void TForm1::SetOuter(PlacementEdge edge, int value) {
  const RECT frame = OuterFrame(Form1);
  std::int64_t values[] = {frame.left, frame.top,
                           std::int64_t{frame.right} - frame.left,
                           std::int64_t{frame.bottom} - frame.top};
  values[Index(edge)] = t318::win32::Scaled(value, dpi_);
  const int left = ClampCoord(values[0]);
  const int top = ClampCoord(values[1]);
  const int width = ClampSize(values[2], GetSystemMetrics(SM_CXVIRTUALSCREEN));
  const int height = ClampSize(values[3], GetSystemMetrics(SM_CYVIRTUALSCREEN));
  if (IsIconic(Form1)) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(Form1, &placement);
    const MONITORINFO monitor = MonitorOf(Form1);
    placement.rcNormalPosition = t318::win32::WorkspaceFromScreen(
        {left, top, left + width, top + height}, monitor.rcMonitor,
        monitor.rcWork);
    SetWindowPlacement(Form1, &placement);
    return;
  }
  SetWindowPos(Form1, nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}
