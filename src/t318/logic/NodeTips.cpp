// Making a node's tooltip: its text, its counts by category and the layers
// its thumbnail shows.
#include "NodeTips.h"

#include <string_view>  // labels
#include <utility>      // std::move

#include "MyFunc.h"
#include "NodeText.h"

namespace t318 {

namespace {

struct NodePosition {
  int group;
  int layer;  // -1 for the group's own node
};

// Nodes count in tree order, a group's own node first and then its layers. With 17 nodes to a
// group, node 17 gives group 1, layer -1, and node 18 gives group 1, layer 0. The range check
// comes first because -1 would otherwise pass for group 0's own node.
std::optional<NodePosition> PositionOf(int node) {
  if (node < 0 || node >= kNodeCount) return std::nullopt;
  return NodePosition{node / kNodesPerGroup, node % kNodesPerGroup - 1};
}

}  // namespace

void NodeTips::Take(const TJGdata& data, std::u16string note) {
  // Pictures kept for the former drawing must go before the pointer and the census change, or
  // Thumbnail would hand them out for the new one.
  Clear();
  data_ = &data;
  note_ = std::move(note);
  census_ = std::make_unique<jwwpicture::Census>(jwwpicture::TakeCensus(data));
}

void NodeTips::Clear() {
  for (auto& overlay : overlays_) overlay.reset();
  thumbnails_.reset();
  census_.reset();
  data_ = nullptr;
  note_.clear();
}

// Null for a number that is no node and while no census is held. The pointer goes into census_, so
// it lasts only until the next Take or Clear.
const jwwpicture::Tally* NodeTips::TallyOf(int node) const {
  const auto at = PositionOf(node);
  if (!at || !census_) return nullptr;
  return at->layer < 0 ? &census_->groups[static_cast<std::size_t>(at->group)]
                       : &census_->Layer(at->group, at->layer);
}

std::u16string NodeTips::Text(int node) const {
  const auto at = PositionOf(node);
  if (!at) return {};
  std::u16string text;
  if (data_) {
    // For a group's own node this is one less than its first layer's index, -1 for group 0; the
    // choice below then never uses it.
    const int layer = at->group * jwwgaibu::kLayersPerGroup + at->layer;
    text = at->layer < 0 ? GroupNodeText(at->group, data_->LGrpName[at->group])
                         : LayerNodeText(at->layer, data_->LayName[layer]);
  } else {
    text = at->layer < 0 ? GroupNodeText(at->group, u"")
                         : LayerNodeText(at->layer, u"");
  }
  const jwwpicture::Tally* tally = TallyOf(node);
  const auto lines = tally ? jwwpicture::CountLines(*tally)
                           : decltype(jwwpicture::CountLines({})){};
  // Line breaks go before each added line, so the text never ends with one.
  if (lines.empty()) text += u'\n' + std::u16string(jwwpicture::kEmptyLabel);
  for (const auto& [label, count] : lines)
    text += u'\n' + std::u16string(label) + u' ' + ToStr(count);
  if (!note_.empty()) text += u'\n' + note_;
  return text;
}

std::optional<NodeThumbnail> NodeTips::Thumbnail(int node) {
  // A tally also proves that data_ and census_ are set and that node is a valid index into
  // overlays_, which the code below relies on.
  const jwwpicture::Tally* tally = TallyOf(node);
  // Only finite entities have a place in the drawing.
  if (!tally || tally->box.Empty()) return std::nullopt;
  const jwwpicture::Rect target{0.0, 0.0, double{kThumbnailWidth},
                                double{kThumbnailHeight}};
  // Built on the first request and shared by all nodes; each overlay is then made once for its own
  // node.
  if (!thumbnails_)
    thumbnails_ =
        std::make_unique<jwwpicture::Thumbnails>(*data_, *census_, target);
  auto& overlay = overlays_[static_cast<std::size_t>(node)];
  if (!overlay) {
    const auto at = *PositionOf(node);
    overlay = std::make_unique<jwwpicture::Picture>(thumbnails_->Overlay(
        at.layer < 0 ? jwwpicture::GroupLayers(at.group)
                     : jwwpicture::OneLayer(at.group, at.layer)));
  }
  return NodeThumbnail{thumbnails_->Backdrop(), *overlay};
}

}  // namespace t318
