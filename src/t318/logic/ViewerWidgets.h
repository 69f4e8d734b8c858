// What the viewer's window logic asks of a widget toolkit: the tree, the
// label, the focus, closing, and the window's outer frame. Each toolkit's
// window implements it; the logic itself includes no toolkit header.
#pragma once

#include <cstdint>      // std::uintptr_t
#include <string_view>  // std::u16string_view

namespace t318 {

// The four values of the placement, in the order the placement file holds
// them. Left and top are screen coordinates of the outer frame; width and
// height include the frame.
enum class PlacementEdge { Left, Top, Width, Height };

// A window's outer frame, one value at a time.
class WindowPlacement {
 public:
  virtual ~WindowPlacement() = default;
  // The current value of the outer frame.
  virtual int Outer(PlacementEdge edge) = 0;
  // Changes one value of the outer frame at once; the others stand.
  virtual void SetOuter(PlacementEdge edge, int value) = 0;
};

// A node of the tree view as the toolkit knows it; None is no node.
enum class TreeNode : std::uintptr_t { None = 0 };

class ViewerWidgets : public WindowPlacement {
 public:
  virtual void RemoveAllNodes() = 0;
  // Adds a node after the last top-level node. `number` is the node's
  // number in tree order (see NodeAt), which the node carries so that the
  // toolkit finds it without walking the tree.
  virtual TreeNode AddTopLevelNode(int number, std::u16string_view text) = 0;
  // Adds a node after the last child of `parent`.
  virtual TreeNode AddChildNode(TreeNode parent, int number,
                                std::u16string_view text) = 0;
  // Icons are indexes into the window's three state icons.
  virtual void SetNodeIcons(TreeNode node, int normal, int selected) = 0;
  virtual void ExpandAll() = 0;
  virtual void CollapseAll() = 0;
  // The node of that 0-based number in tree order (each node followed by its
  // children, collapsed or not); None past the last node.
  virtual TreeNode NodeAt(int number) = 0;
  // Selects `node` and scrolls the tree so that it is in view.
  virtual void SelectNode(TreeNode node) = 0;
  virtual void FocusTree() = 0;
  virtual void SetLabelText(std::u16string_view text) = 0;
  // Closes the window through its ordinary close, so FormClose runs.
  virtual void CloseWindow() = 0;
};

}  // namespace t318
