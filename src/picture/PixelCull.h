// Thumbnail culling: the colour each pixel of the picture shows so far, so
// that a primitive which would change no pixel is left out. However many
// entities a thumbnail holds, it costs about as many primitives as it has
// pixels.
#pragma once

#include <vector>  // the pixels

#include "JwwPicture.h"

namespace jwwpicture::detail {

class Coverage {
 public:
  // The pixels of `target`, `pixel` output units each (at most 4096 a side).
  Coverage(const Rect& target, double pixel);

  // Marks the pixels on the segments between the points (pairs of points
  // for Segments, a closed outline for Polygon) with `colour`; true when
  // any of them showed another colour or lies outside the target.
  bool Paint(const Point* points, std::size_t count, Shape shape, int colour);

 private:
  bool Segment(Point a, Point b, int colour);
  bool Cell(double x, double y, int colour);

  double left_, top_, pixel_;
  int width_, height_;
  std::vector<int> colours_;  // -1: nothing drawn yet
};

}  // namespace jwwpicture::detail
