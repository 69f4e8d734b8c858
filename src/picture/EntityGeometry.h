// The shapes behind the entity records: elliptic arcs in radians with their
// sweep, text frames in drawing units; shared by the census and the drawing.
#pragma once

#include <cmath>  // std::isfinite

#include "JwwCensus.h"
#include "JwwGaibu.h"

namespace jwwpicture::detail {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegree = kPi / 180.0;

inline bool Finite(double a) { return std::isfinite(a); }
template <class... T>
bool Finite(double a, T... rest) {
  return std::isfinite(a) && Finite(rest...);
}

// An arc of an ellipse: centre, semi-axes a (along the tilt) and b, tilt,
// start parameter and sweep, angles in radians, the sweep in (0, 2 pi]
// counter-clockwise.
struct EllipseArc {
  double cx = 0, cy = 0, a = 0, b = 0, tilt = 0, start = 0, sweep = 0;
};

// The record's radius, flatness (minor over major) and tilt; start and end
// angles in degrees, counter-clockwise from start to end; equal angles make a
// whole ellipse.
EllipseArc MakeArc(double cx, double cy, double r, double flatness,
                   double tiltDeg, double startDeg, double endDeg);
inline EllipseArc WholeEllipse(double cx, double cy, double r, double flatness,
                               double tiltDeg) {
  return MakeArc(cx, cy, r, flatness, tiltDeg, 0.0, 360.0);
}

// The point at parameter t.
void ArcPoint(const EllipseArc& e, double t, double& x, double& y);

// Adds the arc's exact bounding box.
void AddArcBox(const EllipseArc& e, Box& box);

inline bool Finite(const EllipseArc& e) {
  return Finite(e.cx, e.cy, e.a, e.b, e.tilt, e.start, e.sweep);
}

// Segments that keep the chord error of an arc of `sweep` radians, on a
// circle of `radius` output units, within `tolerance`: at least 1, at most
// kMaxSegments, so that no radius makes flattening run long.
inline constexpr int kMaxSegments = 4096;
int SegmentCount(double radius, double sweep, double tolerance);

// A text laid out: the start of its baseline, the unit vector along it, its
// length and its character height, in drawing units.
struct TextFrame {
  double x = 0, y = 0, ux = 1, uy = 0, length = 0, height = 0;
};

// Character sizes count in paper units: the text's layer group scale turns
// them into drawing units. The second pair of numbers of a text line is its
// baseline vector; without one, the text lies along x and its length follows
// from the number of characters.
TextFrame MakeTextFrame(const TJGdata& data, const TJwwEntText& text);

// Adds the four corners of the frame.
void AddTextBox(const TextFrame& f, Box& box);

}  // namespace jwwpicture::detail
