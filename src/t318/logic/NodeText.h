// The texts of the tree's nodes: "[A] name" for a layer group, "(F) name"
// for a layer.
#pragma once

#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

namespace t318 {

// `group` and `layer` are 0 to 15. The prefix and its blank stand even when
// the name is empty.
std::u16string GroupNodeText(int group, std::u16string_view name);
std::u16string LayerNodeText(int layer, std::u16string_view name);

}  // namespace t318
