#include "PixelCull.h"

#include <algorithm>  // std::clamp
#include <cmath>      // std::ceil, std::floor

namespace jwwpicture::detail {

namespace {

constexpr int kLargestSide = 4096;

int Side(double extent, double pixel) {
  const double n = std::ceil(extent / pixel);
  return n >= 1 ? static_cast<int>(std::min(n, double{kLargestSide})) : 1;
}

}  // namespace

Coverage::Coverage(const Rect& target, double pixel)
    : left_(target.left),
      top_(target.top),
      pixel_(pixel > 0 ? pixel : 1.0),
      width_(Side(target.width, pixel_)),
      height_(Side(target.height, pixel_)),
      colours_(static_cast<std::size_t>(width_) * height_, -1) {}

bool Coverage::Cell(double x, double y, int colour) {
  const double cx = std::floor((x - left_) / pixel_);
  const double cy = std::floor((y - top_) / pixel_);
  if (!(cx >= 0 && cx < width_ && cy >= 0 && cy < height_)) return true;
  int& shown = colours_[static_cast<std::size_t>(cy) * width_ +
                        static_cast<std::size_t>(cx)];
  if (shown == colour) return false;
  shown = colour;
  return true;
}

bool Coverage::Segment(Point a, Point b, int colour) {
  // Steps of at most half a pixel along the longer axis.
  const double span =
      std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) / pixel_;
  const int steps = static_cast<int>(
      std::clamp(std::ceil(span * 2), 1.0, double{4 * kLargestSide}));
  bool changed = false;
  for (int i = 0; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    changed |= Cell(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, colour);
  }
  return changed;
}

bool Coverage::Paint(const Point* points, std::size_t count, Shape shape,
                     int colour) {
  if (count == 1) return Cell(points[0].x, points[0].y, colour);
  bool changed = false;
  const std::size_t step = shape == Shape::Segments ? 2 : 1;
  for (std::size_t i = 0; i + 1 < count; i += step)
    changed |= Segment(points[i], points[i + 1], colour);
  if (shape == Shape::Polygon && count > 2)
    changed |= Segment(points[count - 1], points[0], colour);
  return changed;
}

}  // namespace jwwpicture::detail
