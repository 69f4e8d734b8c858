// The tooltips of the tree's nodes: what is on a layer or a layer group, as
// counts by category and as a thumbnail of where it lies in the drawing.
#pragma once

#include <array>     // the thumbnails kept, by node
#include <memory>    // census, thumbnails
#include <optional>  // a node without a thumbnail
#include <string>    // std::u16string

#include "JwwCensus.h"
#include "JwwGaibu.h"
#include "JwwPicture.h"

namespace t318 {

// The thumbnail's size in pixels.
inline constexpr int kThumbnailWidth = 240;
inline constexpr int kThumbnailHeight = 180;

// The tree's nodes: each group's node followed by its layers' nodes.
inline constexpr int kNodesPerGroup = 1 + jwwgaibu::kLayersPerGroup;
inline constexpr int kNodeCount = kNodesPerGroup * jwwgaibu::kGroupCount;

// A node's thumbnail: the whole drawing in light grey, and the node's
// entities in their colours to be drawn over it. Both point into the
// drawing and into the NodeTips that gave them.
struct NodeThumbnail {
  const jwwpicture::Picture& backdrop;
  const jwwpicture::Picture& overlay;
};

class NodeTips {
 public:
  // Takes the census of `data`, which must outlive this object or stay until
  // the next Take or Clear. A non-empty `note` (why the counts may be short)
  // ends every node's text as a line of its own.
  void Take(const TJGdata& data, std::u16string note = {});
  // Forgets the drawing; every node then reads as having nothing on it.
  void Clear();

  // The tooltip of the node of that number in tree order: the node's own
  // text, then a line for each category with entities ("線 12") and the
  // total ("合計 20"), or "要素なし" when nothing is on the node; lines end
  // with '\n' between them, then the note given to Take, if any. Empty for
  // a number that is no node.
  std::u16string Text(int node) const;

  // The node's thumbnail, drawn when first asked for and kept; none where
  // nothing that can be drawn is on the node.
  std::optional<NodeThumbnail> Thumbnail(int node);

 private:
  const jwwpicture::Tally* TallyOf(int node) const;

  const TJGdata* data_ = nullptr;
  std::u16string note_;
  std::unique_ptr<jwwpicture::Census> census_;
  std::unique_ptr<jwwpicture::Thumbnails> thumbnails_;
  std::array<std::unique_ptr<jwwpicture::Picture>, kNodeCount> overlays_;
};

}  // namespace t318
