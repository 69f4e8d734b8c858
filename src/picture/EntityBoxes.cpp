// The bounding box of each kind of entity record.
#include "EntityBoxes.h"

#include <cmath>  // std::fabs

namespace jwwpicture::detail {

namespace {

// Finite fields can still overflow once combined: a centre at 1e308 with a radius of 1e308 reaches
// 2e308, which is infinite. So shapes computed from their fields test the box again after adding
// to it.
bool Done(const Box& box) {
  return Finite(box.minX, box.minY, box.maxX, box.maxY);
}

template <class Solid>
bool RoundSolidBox(const Solid& e, Box& box) {
  if (!Finite(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da)) return false;
  AddArcBox(MakeArc(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da), box);
  // A sector or a segment also reaches the centre or the chord: the centre
  // is within the whole ellipse's box, and the chord within the arc's.
  box.Add(e.cx, e.cy);
  return Done(box);
}

}  // namespace

bool BoxOf(const TJGdata&, const TJwwEntLine& e, Box& box) {
  // Tested before the first Add, so a rejected record leaves the box as it was. The corners are
  // plain fields with no arithmetic, so no second test follows.
  if (!Finite(e.x1, e.y1, e.x2, e.y2)) return false;
  box.Add(e.x1, e.y1);
  box.Add(e.x2, e.y2);
  return true;
}

bool BoxOf(const TJGdata&, const TJwwEntCircle& e, Box& box) {
  if (!Finite(e.cx, e.cy, e.cr)) return false;
  const double r = std::fabs(e.cr);
  box.Add(e.cx - r, e.cy - r);
  box.Add(e.cx + r, e.cy + r);
  return Done(box);
}

// The angles count, not just the end points: from 350 to 10 degrees the sweep is 20 and passes 0,
// so an untilted arc reaches cx + |cr|.
bool BoxOf(const TJGdata&, const TJwwEntArc& e, Box& box) {
  if (!Finite(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka)) return false;
  AddArcBox(MakeArc(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea), box);
  return Done(box);
}

// Here x2, y2 is the baseline vector, not an end point: x1 = 10 with x2 = 5 ends at 15. The
// drawing supplies the layer group's scale.
bool BoxOf(const TJGdata& d, const TJwwEntText& e, Box& box) {
  if (!Finite(e.x1, e.y1, e.x2, e.y2, e.mw, e.mh, e.md)) return false;
  AddTextBox(MakeTextFrame(d, e), box);
  return Done(box);
}

bool BoxOf(const TJGdata&, const TJwwEntPnt& e, Box& box) {
  if (!Finite(e.px, e.py)) return false;
  box.Add(e.px, e.py);
  return true;
}

bool BoxOf(const TJGdata&, const TJwwEntMark& e, Box& box) {
  if (!Finite(e.px, e.py)) return false;
  box.Add(e.px, e.py);
  return true;
}

// False if either part fails; the line may then already be in the box.
bool BoxOf(const TJGdata& d, const TJwwEntDim& e, Box& box) {
  return BoxOf(d, e.lin, box) && BoxOf(d, e.txt, box);
}

// Only the insertion point counts, not the extent of the block's contents.
bool BoxOf(const TJGdata&, const TJwwEntBlk& e, Box& box) {
  if (!Finite(e.px, e.py)) return false;
  box.Add(e.px, e.py);
  return true;
}

bool BoxOf(const TJGdata&, const TJwwEntSld2& e, Box& box) {
  if (!Finite(e.x1, e.y1, e.x2, e.y2)) return false;
  box.Add(e.x1, e.y1);
  box.Add(e.x2, e.y2);
  return true;
}

bool BoxOf(const TJGdata&, const TJwwEntSld3& e, Box& box) {
  if (!Finite(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3)) return false;
  box.Add(e.x1, e.y1);
  box.Add(e.x2, e.y2);
  box.Add(e.x3, e.y3);
  return true;
}

bool BoxOf(const TJGdata&, const TJwwEntSld4& e, Box& box) {
  if (!Finite(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4)) return false;
  box.Add(e.x1, e.y1);
  box.Add(e.x2, e.y2);
  box.Add(e.x3, e.y3);
  box.Add(e.x4, e.y4);
  return true;
}

bool BoxOf(const TJGdata&, const TJwwEntSldC& e, Box& box) {
  return RoundSolidBox(e, box);
}

bool BoxOf(const TJGdata&, const TJwwEntSldD& e, Box& box) {
  // RoundSolidBox doesn't look at ri, so it is tested here first.
  if (!Finite(e.ri) || !RoundSolidBox(e, box)) return false;
  // An inner radius beyond the outer one reaches further out.
  AddArcBox(MakeArc(e.cx, e.cy, e.ri, e.he, e.ka, e.sa, e.da), box);
  return Done(box);
}

}  // namespace jwwpicture::detail
