// Layers by name: every layer that bears it, since names repeat.
#include "JwwTool.h"

namespace jwwgaibu {

std::vector<LayerRef> LayersNamed(const TJGdata& data,
                                  std::u16string_view name) {
  std::vector<LayerRef> found;
  for (int g = 0; g < kGroupCount; ++g)
    for (int l = 0; l < kLayersPerGroup; ++l)
      if (data.LayName[static_cast<std::size_t>(g * kLayersPerGroup + l)] ==
          name)
        found.push_back({g, l});
  return found;
}

}  // namespace jwwgaibu
