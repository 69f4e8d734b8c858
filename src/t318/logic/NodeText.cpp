// Making the tree's node texts from a number and a name.
#include "NodeText.h"

#include "JwwCensus.h"

namespace t318 {

// The picture library labels layers in its SVG by the same rule, so that
// Inkscape shows the tree's texts; one rule for both.
std::u16string GroupNodeText(int group, std::u16string_view name) {
  return jwwpicture::GroupLabel(group, name);
}

std::u16string LayerNodeText(int layer, std::u16string_view name) {
  return jwwpicture::LayerLabel(layer, name);
}

}  // namespace t318
