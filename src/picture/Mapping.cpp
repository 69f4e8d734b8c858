// Layer sets and the mapping that fits a box into a rectangle.
#include <algorithm>  // std::min
#include <cmath>      // std::isfinite

#include "JwwPicture.h"

namespace jwwpicture {

LayerSet AllLayers() { return LayerSet().set(); }

LayerSet GroupLayers(int group) {
  LayerSet set;
  if (group < 0 || group >= jwwgaibu::kGroupCount) return set;
  for (int l = 0; l < jwwgaibu::kLayersPerGroup; ++l)
    set.set(static_cast<std::size_t>(group * jwwgaibu::kLayersPerGroup + l));
  return set;
}

LayerSet OneLayer(int group, int layer) {
  LayerSet set;
  if (group >= 0 && group < jwwgaibu::kGroupCount && layer >= 0 &&
      layer < jwwgaibu::kLayersPerGroup)
    set.set(
        static_cast<std::size_t>(group * jwwgaibu::kLayersPerGroup + layer));
  return set;
}

Mapping FitMapping(const Box& box, const Rect& target) {
  Mapping m;
  const double targetX = target.left + target.width / 2.0;
  const double targetY = target.top + target.height / 2.0;
  if (box.Empty() || !std::isfinite(box.minX + box.maxX) ||
      !std::isfinite(box.minY + box.maxY)) {
    // Nothing to fit (or no finite box): drawing origin at the centre.
    m.offsetX = std::isfinite(targetX) ? targetX : 0.0;
    m.offsetY = std::isfinite(targetY) ? targetY : 0.0;
    return m;
  }
  // Halves first, so that a box of +-1e308 does not overflow.
  const double halfW = box.maxX / 2.0 - box.minX / 2.0;
  const double halfH = box.maxY / 2.0 - box.minY / 2.0;
  const double centreX = box.minX / 2.0 + box.maxX / 2.0;
  const double centreY = box.minY / 2.0 + box.maxY / 2.0;
  const double sx = halfW > 0.0 ? target.width / 2.0 / halfW : 0.0;
  const double sy = halfH > 0.0 ? target.height / 2.0 / halfH : 0.0;
  // The smaller ratio keeps both sides inside. A side without extent has ratio 0 and is left out:
  // a box of 100 x 0 in a target of 200 x 50 gets scale 2.
  double scale = sx > 0.0 && sy > 0.0 ? std::min(sx, sy) : sx > 0.0 ? sx : sy;
  // Reached by a box that is a single point; the negated test also catches NaN.
  if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
  m.scale = scale;
  m.offsetX = targetX - centreX * scale;
  // Drawing y runs up and output y down, hence plus here and minus for x.
  m.offsetY = targetY + centreY * scale;
  if (!std::isfinite(m.offsetX) || !std::isfinite(m.offsetY)) {
    m.scale = 1.0;
    m.offsetX = targetX - centreX;
    m.offsetY = targetY + centreY;
  }
  return m;
}

}  // namespace jwwpicture
