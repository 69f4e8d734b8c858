// The census: entity counts by kind and bounding boxes per layer, group and
// drawing.
#include <cstddef>  // std::size_t

#include "EntityBoxes.h"
#include "JwwCensus.h"
#include "JwwEntities.h"

namespace jwwpicture {

void Tally::Add(const Tally& t) {
  for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] += t.kinds[k];
  total += t.total;
  nonFinite += t.nonFinite;
  box.Add(t.box);
}

Census TakeCensus(const TJGdata& data) {
  Census census;
  jwwgaibu::ForEachKind([&](auto k) {
    constexpr int kind = decltype(k)::value;
    for (const auto& e : jwwgaibu::Entities<kind>(data)) {
      const unsigned g = static_cast<unsigned>(e.att.LGrp);
      const unsigned l = static_cast<unsigned>(e.att.Lay);
      Tally& tally = g < jwwgaibu::kGroupCount && l < jwwgaibu::kLayersPerGroup
                         ? census.layers[g * jwwgaibu::kLayersPerGroup + l]
                         : (++census.unplaced, census.drawing);
      ++tally.kinds[static_cast<std::size_t>(kind)];
      ++tally.total;
      Box box;
      if (detail::BoxOf(data, e, box))
        tally.box.Add(box);
      else
        ++tally.nonFinite;
    }
  });
  for (int g = 0; g < jwwgaibu::kGroupCount; ++g) {
    Tally& group = census.groups[static_cast<std::size_t>(g)];
    for (int l = 0; l < jwwgaibu::kLayersPerGroup; ++l)
      group.Add(census.Layer(g, l));
    census.drawing.Add(group);
  }
  return census;
}

Box EntityBox(const TJGdata& data, TJwwEntNo entity) {
  Box box;
  bool finite = false;
  jwwgaibu::VisitEntity(data, entity, [&](const auto& record) {
    finite = detail::BoxOf(data, record, box);
  });
  return finite ? box : Box{};
}

}  // namespace jwwpicture
