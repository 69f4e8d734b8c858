// Pictures of layers: the layer index, Draw, DrawLayers and the thumbnails.
#include <algorithm>  // std::sort, std::clamp
#include <cmath>      // std::hypot

#include "EntityBoxes.h"
#include "Frontend.h"
#include "JwwEntities.h"
#include "JwwPicture.h"

namespace jwwpicture {

namespace {

int LayerOf(const TJGdata& d, TJwwEntNo e) {
  return jwwgaibu::EntityLayerIndex(d, e);
}

// Draw, IndexLayers and Thumbnails all take their bound from here, so a position in a layer index
// means the same entry as a position in the full walk.
int UsableEntries(const TJGdata& d) {
  return static_cast<int>(jwwgaibu::EntityOrder(d).size());
}

// Half a pixel off on a picture of a few hundred pixels is not seen, and
// halves the points of a curve against a quarter.
constexpr double kThumbnailTolerance = 0.5;
constexpr double kStrayMarkHalf = 3.0;  // pixels

}  // namespace

// Empty for text, whose first counts into texts, and for a range beyond the points. The start is
// tested before the subtraction, which is unsigned and would wrap; with 10 points, first 8 and
// count 3 fail because only 2 remain.
std::span<const Point> PointsOf(const Picture& picture, const Primitive& p) {
  const std::size_t first = p.first, count = p.count;
  if (p.shape == Shape::Text || first > picture.points.size() ||
      count > picture.points.size() - first)
    return {};
  return std::span(picture.points).subspan(first, count);
}

// Relies on the order of Shape: the kinds that hold curves must be declared from Ellipse on, or
// this test lets the wrong ones through.
std::span<const Curve> CurvesOf(const Picture& picture, const Primitive& p) {
  const std::size_t first = p.first, count = p.count;
  if (p.shape < Shape::Ellipse || first > picture.curves.size() ||
      count > picture.curves.size() - first)
    return {};
  return std::span(picture.curves).subspan(first, count);
}

namespace {

// The index from each entity's layer (-1 for none), by counting.
LayerIndex IndexFromLayers(const std::vector<short>& layerOf) {
  LayerIndex index;
  // One slot more than there are layers, so that layer l owns the positions from start[l] up to
  // start[l + 1]. Counts go in one slot late for the sums below: layers 1, -1, 0, 1 give starts 0,
  // 1, 3 and the entities 2, 0, 3.
  index.start.assign(jwwgaibu::kLayerCount + 1, 0);
  for (const short layer : layerOf)
    if (layer >= 0) ++index.start[static_cast<std::size_t>(layer) + 1];
  for (std::size_t l = 1; l < index.start.size(); ++l)
    index.start[l] += index.start[l - 1];
  index.entities.resize(static_cast<std::size_t>(index.start.back()));
  // A copy serves as the write positions, since start itself must stay as it is. Filling in
  // ascending order keeps each layer's positions ascending, which Draw relies on when it skips the
  // sort for a single layer.
  std::vector<int> next(index.start.begin(), index.start.end() - 1);
  for (std::size_t i = 0; i < layerOf.size(); ++i) {
    const int layer = layerOf[i];
    if (layer >= 0)
      index.entities[static_cast<std::size_t>(
          next[static_cast<std::size_t>(layer)]++)] = static_cast<int>(i);
  }
  return index;
}

}  // namespace

LayerIndex IndexLayers(const TJGdata& data) {
  const int n = UsableEntries(data);
  std::vector<short> layerOf(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    layerOf[static_cast<std::size_t>(i)] = static_cast<short>(
        LayerOf(data, data.EntNo[static_cast<std::size_t>(i)]));
  return IndexFromLayers(layerOf);
}

void Draw(const TJGdata& data, const LayerSet& layers,
          const DrawOptions& options, Picture& picture,
          const LayerIndex* index) {
  detail::Frontend frontend(data, layers, options, picture);
  const int n = UsableEntries(data);
  // An index that is missing, of the wrong length or at odds with its own entity count is passed
  // over, and the full walk below is used instead.
  const bool indexed =
      index != nullptr && index->start.size() == jwwgaibu::kLayerCount + 1 &&
      index->start.back() == static_cast<int>(index->entities.size());
  if (indexed) {
    std::size_t chosenCount = 0;
    for (std::size_t l = 0; l < jwwgaibu::kLayerCount; ++l) {
      if (layers.test(l))
        chosenCount +=
            static_cast<std::size_t>(index->start[l + 1] - index->start[l]);
    }
    // One layer's positions come in order; sorting many positions of
    // several layers costs more than walking all of them in order.
    if (layers.count() == 1 || chosenCount <= static_cast<std::size_t>(n) / 8) {
      // With 800 entries, several layers come this way up to 100 entities together; at 101 the
      // full walk takes over. No layer chosen counts 0 and returns without visiting an entity.
      std::vector<int> chosen;
      chosen.reserve(chosenCount);
      for (std::size_t l = 0; l < jwwgaibu::kLayerCount; ++l) {
        if (!layers.test(l)) continue;
        chosen.insert(chosen.end(), index->entities.begin() + index->start[l],
                      index->entities.begin() + index->start[l + 1]);
      }
      // The layers were appended one after another, so positions ascend only within each; sorting
      // brings back the order in which the full walk would meet them.
      if (layers.count() != 1) std::sort(chosen.begin(), chosen.end());
      for (int position : chosen) {
        // The index may have been made when the data held more entries; positions past the present
        // end are skipped.
        if (position < n) frontend.Entity(position);
      }
      return;
    }
  }
  for (int i = 0; i < n; ++i) frontend.Entity(i);
}

Picture DrawLayers(const TJGdata& data, const Box& extents,
                   const LayerSet& layers, const Rect& target,
                   DrawOptions options) {
  Picture picture;
  // Target and mapping are set before Draw, which builds its frontend on this picture.
  picture.target = target;
  picture.mapping = FitMapping(extents, target);
  Draw(data, layers, options, picture);
  return picture;
}

Thumbnails::Thumbnails(const TJGdata& data, const Census& census,
                       const Rect& target)
    : data_(data), region_(FindThumbnailRegion(data, census)) {
  backdrop_.target = target;
  // Fitted to the region's box rather than to the whole drawing, so the strays in region_.marks
  // may map outside the target and are clamped below.
  backdrop_.mapping = FitMapping(region_.box, target);
  DrawOptions grey;
  grey.cull = true;
  grey.tolerance = kThumbnailTolerance;
  grey.colour = kThumbnailGrey;
  // Every entity in order; the layers met on the way make the index.
  const int n = UsableEntries(data);
  // An entity for which no layer gets recorded keeps -1 and so stays out of the index.
  std::vector<short> layerOf(static_cast<std::size_t>(n), -1);
  {
    const LayerSet all = AllLayers();
    detail::Frontend frontend(data, all, grey, backdrop_);
    frontend.RecordLayers(&layerOf);
    for (int i = 0; i < n; ++i) frontend.Entity(i);
  }
  index_ = IndexFromLayers(layerOf);
  // A small triangle pointing out of the picture towards each stray.
  const Mapping& m = backdrop_.mapping;
  // Three pixels in output units. The clamping limits are drawn in by as much, which leaves room
  // for the tip, h beyond the clamped point.
  const double h = kStrayMarkHalf * m.pixel;
  const double left = target.left + h, right = target.left + target.width - h;
  const double top = target.top + h, bottom = target.top + target.height - h;
  for (const Point at : region_.marks) {
    const Point edge = m(at.x, at.y);
    const Point c{std::clamp(edge.x, left, right),
                  std::clamp(edge.y, top, bottom)};
    // Halved before adding, so that the sum of two very large coordinates cannot overflow.
    const Point centre = m(region_.box.minX / 2 + region_.box.maxX / 2,
                           region_.box.minY / 2 + region_.box.maxY / 2);
    double dx = c.x - centre.x, dy = c.y - centre.y;
    const double length = std::hypot(dx, dy);
    // A stray that lands on the centre has no direction to point in. The negated test also catches
    // a length that is not a number.
    if (!(length > 0) || !std::isfinite(length)) continue;
    dx /= length;
    dy /= length;
    Primitive mark;
    mark.shape = Shape::Polygon;
    mark.colour = kStrayMarkColour;
    mark.entity = -1;
    // Taken before the three points are appended, so that it names the first of them.
    mark.first = static_cast<std::uint32_t>(backdrop_.points.size());
    mark.count = 3;
    // The tip, then the two back corners, at right angles to the direction. Pointing right with h
    // = 3, they lie at (3, 0), (-3, 3) and (-3, -3) from c.
    backdrop_.points.push_back({c.x + dx * h, c.y + dy * h});
    backdrop_.points.push_back({c.x - dx * h - dy * h, c.y - dy * h + dx * h});
    backdrop_.points.push_back({c.x - dx * h + dy * h, c.y - dy * h - dx * h});
    backdrop_.primitives.push_back(mark);
  }
}

// Takes over the backdrop's target and mapping, so that both pictures line up point for point, and
// hands Draw the index made with the backdrop, which spares a full walk when few entities are
// chosen.
Picture Thumbnails::Overlay(const LayerSet& chosen) const {
  Picture overlay;
  overlay.target = backdrop_.target;
  overlay.mapping = backdrop_.mapping;
  DrawOptions own;
  own.cull = true;
  own.tolerance = kThumbnailTolerance;
  Draw(data_, chosen, own, overlay, &index_);
  return overlay;
}

Picture DrawThumbnail(const TJGdata& data, const Census& census,
                      const LayerSet& chosen, const Rect& target) {
  const Thumbnails thumbnails(data, census, target);
  Picture picture = thumbnails.Backdrop();
  const Picture overlay = thumbnails.Overlay(chosen);
  // Both bases must be read before the overlay's points and texts are appended, as they are the
  // offsets at which those will start.
  const auto pointBase = static_cast<std::uint32_t>(picture.points.size());
  const auto textBase = static_cast<std::uint32_t>(picture.texts.size());
  picture.points.insert(picture.points.end(), overlay.points.begin(),
                        overlay.points.end());
  picture.texts.insert(picture.texts.end(), overlay.texts.begin(),
                       overlay.texts.end());
  for (Primitive p : overlay.primitives) {
    // Text primitives count into texts, the others here into points, so each moves by its own
    // base: after 40 backdrop points, an overlay primitive starting at 5 starts at 45.
    p.first += p.shape == Shape::Text ? textBase : pointBase;
    picture.primitives.push_back(p);
  }
  return picture;
}

}  // namespace jwwpicture
