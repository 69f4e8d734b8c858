// A toolkit without a window for the viewer's logic: it keeps the tree as
// plain nodes, the outer frame as four numbers, and writes down every call
// that changes something, in order; and a window system without a screen
// for the settling of a placement.
#pragma once

#include <algorithm>    // std::max
#include <array>        // the outer frame
#include <cstddef>      // std::size_t
#include <cstdint>      // node handles
#include <optional>     // a size the window manager keeps
#include <string>       // call records, node texts
#include <string_view>  // texts passed in
#include <vector>       // nodes and calls

#include "PlacementSettling.h"
#include "TestSupport.h"
#include "ViewerWidgets.h"

namespace testsupport {

class FakeWidgets : public t318::ViewerWidgets {
 public:
  struct Node {
    std::size_t parent;  // kTop for a top-level node
    int number;          // the node number it was given
    std::u16string text;
    int normal = -1;  // icons, -1 until set
    int selected = -1;
  };
  static constexpr std::size_t kTop = SIZE_MAX;

  std::vector<Node> nodes;  // in the order they were added
  std::vector<std::string> calls;
  std::array<int, 4> outer{};  // by PlacementEdge

  // Tree order: each node followed by its children, recursively.
  std::vector<std::size_t> TreeOrder() const {
    std::vector<std::size_t> order;
    AppendChildren(kTop, order);
    return order;
  }

  // The tree-order number of `node`, or -1.
  int NumberOf(t318::TreeNode node) const {
    const auto order = TreeOrder();
    for (std::size_t n = 0; n < order.size(); ++n)
      if (Handle(order[n]) == node) return static_cast<int>(n);
    return -1;
  }

  void RemoveAllNodes() override {
    nodes.clear();
    calls.push_back("RemoveAllNodes");
  }
  t318::TreeNode AddTopLevelNode(int number,
                                 std::u16string_view text) override {
    calls.push_back("AddTopLevelNode " + U8(text));
    nodes.push_back({kTop, number, std::u16string(text)});
    return Handle(nodes.size() - 1);
  }
  t318::TreeNode AddChildNode(t318::TreeNode parent, int number,
                              std::u16string_view text) override {
    calls.push_back("AddChildNode " + U8(text));
    nodes.push_back({IndexOf(parent), number, std::u16string(text)});
    return Handle(nodes.size() - 1);
  }
  void SetNodeIcons(t318::TreeNode node, int normal, int selected) override {
    calls.push_back("SetNodeIcons " + std::to_string(normal) + " " +
                    std::to_string(selected));
    Node& n = nodes.at(IndexOf(node));
    n.normal = normal;
    n.selected = selected;
  }
  void ExpandAll() override { calls.push_back("ExpandAll"); }
  void CollapseAll() override { calls.push_back("CollapseAll"); }
  t318::TreeNode NodeAt(int number) override {
    const auto order = TreeOrder();
    if (number < 0 || static_cast<std::size_t>(number) >= order.size())
      return t318::TreeNode::None;
    return Handle(order[static_cast<std::size_t>(number)]);
  }
  void SelectNode(t318::TreeNode node) override {
    calls.push_back("SelectNode " + std::to_string(NumberOf(node)));
  }
  void FocusTree() override { calls.push_back("FocusTree"); }
  void SetLabelText(std::u16string_view text) override {
    calls.push_back("SetLabelText '" + U8(text) + "'");
  }
  void CloseWindow() override { calls.push_back("CloseWindow"); }
  int Outer(t318::PlacementEdge edge) override {
    return outer.at(static_cast<std::size_t>(edge));
  }
  void SetOuter(t318::PlacementEdge edge, int value) override {
    static constexpr const char* kNames[] = {"Left", "Top", "Width", "Height"};
    const auto index = static_cast<std::size_t>(edge);
    calls.push_back(std::string("SetOuter ") + kNames[index] + " " +
                    std::to_string(value));
    outer.at(index) = value;
  }

 private:
  static t318::TreeNode Handle(std::size_t index) {
    return static_cast<t318::TreeNode>(index + 1);
  }
  std::size_t IndexOf(t318::TreeNode node) const {
    return static_cast<std::size_t>(node) - 1;
  }
  void AppendChildren(std::size_t parent,
                      std::vector<std::size_t>& order) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].parent != parent) continue;
      order.push_back(i);
      AppendChildren(i, order);
    }
  }
};

// A window system without a screen for PlacementSettling: a window manager
// that frames the window with `margins` and reports the client area it was
// last given (or `reported`, when it keeps a size of its own). Writes down
// every placement asked of it.
class FakeWindowSystem : public t318::FramedWindow {
 public:
  t318::FrameMargins margins;
  t318::ScreenRect client;
  std::optional<t318::ScreenRect> reported;  // a size it keeps
  bool exposed = false;
  // The smallest client area the toolkit's layout takes.
  int minWidth = 0, minHeight = 0;
  std::vector<std::string> calls;

  t318::FrameMargins Margins() override { return margins; }
  t318::ScreenRect Client() override { return reported.value_or(client); }
  bool IsExposed() override { return exposed; }
  t318::ScreenRect PlaceClient(const t318::ScreenRect& asked) override {
    calls.push_back("PlaceClient " + Text(asked));
    client = asked;
    client.width = std::max(client.width, minWidth);
    client.height = std::max(client.height, minHeight);
    return client;
  }
  void AskWindowSystem(const t318::ScreenRect& asked) override {
    calls.push_back("AskWindowSystem " + Text(asked));
    client = asked;
  }

  static std::string Text(const t318::ScreenRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " +
           std::to_string(r.width) + "x" + std::to_string(r.height);
  }
};

}  // namespace testsupport
