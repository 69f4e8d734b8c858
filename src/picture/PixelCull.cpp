// Thumbnail culling: the pixels drawn on so far, in blocks.
#include "PixelCull.h"

#include <algorithm>  // std::clamp
#include <cmath>      // std::ceil, std::floor

namespace jwwpicture::detail {

namespace {

constexpr int kLargestSide = 4096;
constexpr int kBlock = 8;  // a block of pixels is 8 x 8 (64 fit a byte)

// At least one pixel, also for an extent of zero or one that is not a number; the upper limit is
// applied before the cast, so that a huge quotient still fits an int.
int Side(double extent, double pixel) {
  const double n = std::ceil(extent / pixel);
  return n >= 1 ? static_cast<int>(std::min(n, double{kLargestSide})) : 1;
}

}  // namespace

// The members are initialised in the order the class declares them: the sides need pixel_, and the
// pixels and blocks need the sides, so that order must be kept.
Coverage::Coverage(const Rect& target, double pixel)
    : left_(target.left),
      top_(target.top),
      pixel_(pixel > 0 ? pixel : 1.0),
      width_(Side(target.width, pixel_)),
      height_(Side(target.height, pixel_)),
      drawn_(static_cast<std::size_t>(width_) * height_, 0),
      blocksAcross_((width_ + kBlock - 1) / kBlock) {
  const int blocksDown = (height_ + kBlock - 1) / kBlock;
  blockDrawn_.assign(static_cast<std::size_t>(blocksAcross_) * blocksDown, 0);
  blockSize_.resize(blockDrawn_.size());
  for (int by = 0; by < blocksDown; ++by) {
    for (int bx = 0; bx < blocksAcross_; ++bx) {
      // Blocks at the right and bottom edges may be cut short: a width of 20 makes three blocks,
      // the last 4 wide, which is full at 32 pixels rather than 64.
      const int w = std::min(kBlock, width_ - bx * kBlock);
      const int h = std::min(kBlock, height_ - by * kBlock);
      blockSize_[static_cast<std::size_t>(by) * blocksAcross_ + bx] =
          static_cast<unsigned char>(w * h);
    }
  }
}

bool Coverage::Covered(double minX, double minY, double maxX,
                       double maxY) const {
  const double x0 = (minX - left_) / pixel_, x1 = (maxX - left_) / pixel_;
  const double y0 = (minY - top_) / pixel_, y1 = (maxY - top_) / pixel_;
  // Written as a negated test so that a box partly outside, or with a coordinate that is not a
  // number, counts as not covered.
  if (!(x0 >= 0 && y0 >= 0 && x1 < width_ && y1 < height_)) return false;
  const int bx0 = static_cast<int>(x0) / kBlock,
            bx1 = static_cast<int>(x1) / kBlock;
  const int by0 = static_cast<int>(y0) / kBlock,
            by1 = static_cast<int>(y1) / kBlock;
  for (int by = by0; by <= by1; ++by) {
    for (int bx = bx0; bx <= bx1; ++bx) {
      const std::size_t b = static_cast<std::size_t>(by) * blocksAcross_ + bx;
      // Whole blocks are compared, so false may also come back for a box whose own pixels are all
      // drawn while others in its block are not.
      if (blockDrawn_[b] != blockSize_[b]) return false;
    }
  }
  return true;
}

bool Coverage::Cell(double x, double y) {
  // Outside the target nothing is marked and the answer stays true, so such a primitive counts as
  // fresh each time.
  if (!(x >= 0 && x < width_ && y >= 0 && y < height_)) return true;
  const auto px = static_cast<std::size_t>(x), py = static_cast<std::size_t>(y);
  unsigned char& drawn = drawn_[py * width_ + px];
  if (drawn != 0) return false;
  drawn = 1;
  // Reached once per pixel at most, which lets the count equal the block's size exactly when the
  // block is full.
  ++blockDrawn_[py / kBlock * blocksAcross_ + px / kBlock];
  return true;
}

bool Coverage::Segment(Point a, Point b) {
  const double ax = (a.x - left_) / pixel_, ay = (a.y - top_) / pixel_;
  const double bx = (b.x - left_) / pixel_, by = (b.y - top_) / pixel_;
  // A step of at most a pixel along the longer axis.
  const double span = std::max(std::fabs(bx - ax), std::fabs(by - ay));
  // At least one step, as the count divides below; a line of 5 by 2 pixels takes 5 steps and tries
  // 6 cells.
  const int steps = static_cast<int>(
      std::clamp(std::ceil(span), 1.0, double{4 * kLargestSide}));
  const double dx = (bx - ax) / steps, dy = (by - ay) / steps;
  bool fresh = false;
  // Cell must run for every step, even once fresh is true, because it also does the marking.
  for (int i = 0; i <= steps; ++i) fresh |= Cell(ax + dx * i, ay + dy * i);
  return fresh;
}

bool Coverage::Paint(const Point* points, std::size_t count, Shape shape) {
  if (count == 1)
    return Cell((points[0].x - left_) / pixel_, (points[0].y - top_) / pixel_);
  bool fresh = false;
  // Segments pairs its points as 0-1, 2-3; other shapes join each point to the next.
  const std::size_t step = shape == Shape::Segments ? 2 : 1;
  for (std::size_t i = 0; i + 1 < count; i += step)
    fresh |= Segment(points[i], points[i + 1]);
  if (shape == Shape::Polygon && count > 2)
    fresh |= Segment(points[count - 1], points[0]);
  return fresh;
}

}  // namespace jwwpicture::detail
