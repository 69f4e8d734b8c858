// The region a thumbnail shows: where a drawing's entities really are, with
// far-off strays left out and marked at the edge.
#include <algorithm>  // std::sort, std::nth_element
#include <cmath>      // std::fabs
#include <vector>     // the sampled centres

#include "JwwEntities.h"
#include "JwwPicture.h"

namespace jwwpicture {

namespace {

constexpr std::size_t kSample = 4096;  // entities looked at to find the core
constexpr std::size_t kFewest = 32;    // below: every entity is shown
constexpr double kCoreShare = 0.01;    // left out at each end of the core
constexpr std::size_t kMostMarks = 8;

bool Within(const Box& inner, const Box& outer) {
  return inner.minX >= outer.minX && inner.maxX <= outer.maxX &&
         inner.minY >= outer.minY && inner.maxY <= outer.maxY;
}

// The value at share q of the sorted values.
double At(std::vector<double>& v, double q) {
  const auto k =
      static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k),
                   v.end());
  return v[k];
}

// Where the line from the box's centre to (x, y) leaves the box.
Point Exit(const Box& b, double x, double y) {
  const double cx = b.minX / 2 + b.maxX / 2, cy = b.minY / 2 + b.maxY / 2;
  const double dx = x - cx, dy = y - cy;
  const double hx = b.maxX / 2 - b.minX / 2, hy = b.maxY / 2 - b.minY / 2;
  double t = 1.0;
  if (std::fabs(dx) * t > hx) t = hx / std::fabs(dx);
  if (std::fabs(dy) * t > hy) t = hy / std::fabs(dy);
  return {cx + dx * t, cy + dy * t};
}

}  // namespace

ThumbnailRegion FindThumbnailRegion(const TJGdata& data, const Census& census) {
  ThumbnailRegion region;
  region.box = census.drawing.box;
  const auto order = jwwgaibu::EntityOrder(data);
  const std::size_t n = order.size();
  if (n < kFewest || region.box.Empty()) return region;
  std::vector<double> xs, ys;
  xs.reserve(kSample);
  ys.reserve(kSample);
  const std::size_t step = std::max<std::size_t>(1, n / kSample);
  for (std::size_t i = 0; i < n; i += step) {
    const Box b = EntityBox(data, order[i]);
    if (b.Empty()) continue;
    xs.push_back(b.minX / 2 + b.maxX / 2);
    ys.push_back(b.minY / 2 + b.maxY / 2);
  }
  if (xs.size() < kFewest) return region;
  Box core;
  core.Add(At(xs, kCoreShare), At(ys, kCoreShare));
  core.Add(At(xs, 1 - kCoreShare), At(ys, 1 - kCoreShare));
  const double side = std::max(core.maxX - core.minX, core.maxY - core.minY);
  if (!(side > 0) || !std::isfinite(side)) return region;
  Box allowed = core;  // the core widened by its larger side every way
  allowed.Add(core.minX - side, core.minY - side);
  allowed.Add(core.maxX + side, core.maxY + side);
  if (Within(region.box, allowed)) return region;

  // Strays: the box of what lies within, the marks of what lies beyond.
  region.box = Box{};
  std::vector<Point> strays;
  for (const TJwwEntNo e : order) {
    const Box b = EntityBox(data, e);
    if (b.Empty()) continue;
    if (Within(b, allowed)) {
      region.box.Add(b);
    } else {
      ++region.outside;
      if (strays.size() < 4 * kMostMarks)
        strays.push_back({b.minX / 2 + b.maxX / 2, b.minY / 2 + b.maxY / 2});
    }
  }
  // One mark for strays in about the same direction.
  const double apart = std::max(region.box.maxX - region.box.minX,
                                region.box.maxY - region.box.minY) /
                       8;
  for (const Point s : strays) {
    const Point at = Exit(region.box, s.x, s.y);
    const bool near = std::any_of(region.marks.begin(), region.marks.end(),
                                  [&](const Point& m) {
                                    return std::fabs(m.x - at.x) <= apart &&
                                           std::fabs(m.y - at.y) <= apart;
                                  });
    if (!near && region.marks.size() < kMostMarks) region.marks.push_back(at);
  }
  return region;
}

}  // namespace jwwpicture
