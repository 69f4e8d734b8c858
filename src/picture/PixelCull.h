// Thumbnail culling: which pixels of the picture have been drawn on, so that
// a primitive that would draw on no new pixel is left out (the pixel keeps
// the colour drawn first). However many entities a thumbnail holds, it costs
// at most as many primitives as it has pixels.
#pragma once

#include <vector>  // the pixels

#include "JwwPicture.h"

namespace jwwpicture::detail {

class Coverage {
 public:
  // The pixels of `target`, `pixel` output units each (at most 4096 a side).
  Coverage(const Rect& target, double pixel);

  // Marks the pixels on the segments between the points (pairs of points
  // for Segments, a closed outline for Polygon); true when any of them was
  // not drawn on yet or lies outside the target.
  bool Paint(const Point* points, std::size_t count, Shape shape);

  // True when every pixel of the box (output units) has been drawn on: then
  // nothing within it can draw on a new one. Answered from blocks of 8 x 8
  // pixels, without visiting pixels.
  bool Covered(double minX, double minY, double maxX, double maxY) const;

 private:
  bool Segment(Point a, Point b);
  bool Cell(double x, double y);  // in pixels from the target's corner

  double left_, top_, pixel_;
  int width_, height_;
  std::vector<unsigned char> drawn_;
  int blocksAcross_;
  std::vector<unsigned char> blockDrawn_;  // pixels drawn on, per block
  std::vector<unsigned char> blockSize_;   // pixels of the block in the target
};

}  // namespace jwwpicture::detail
