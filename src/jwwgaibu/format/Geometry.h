// The geometric tests of the command format: when two points are one, when
// a vector is none, and which circular solids can be drawn.
#pragma once

#include <cmath>  // std::fabs, std::isnan

namespace jwwgaibu::detail {

// Geometry that a caller gives the writer or the builder is refused when the
// host could not draw it: two points closer than this in both coordinates
// are the same point, and a length at most this is none.
inline constexpr double kCommandTolerance = 1e-10;

// Corners of a solid that the host itself wrote into its file are merged
// only when they are the same to within rounding (at most this apart), so
// that the reader keeps every solid the host drew as the host drew it.
inline constexpr double kReadCornerTolerance = 1e-12;

inline bool SamePoint(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) < kCommandTolerance &&
         std::fabs(ya - yb) < kCommandTolerance;
}

inline bool ZeroVector(double x, double y) {
  return std::fabs(x) <= kCommandTolerance && std::fabs(y) <= kCommandTolerance;
}

inline bool SameReadCorner(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) <= kReadCornerTolerance &&
         std::fabs(ya - yb) <= kReadCornerTolerance;
}

// The writer refuses a size it cannot compare (a NaN); the builder refuses
// only a size that compares as too small, so it takes a NaN.
enum class IfNaN { kRefuse, kAccept };

// a < b, where a NaN on either side is decided by `nan`.
inline bool Less(double a, double b, IfNaN nan) {
  if (std::isnan(a) || std::isnan(b)) return nan == IfNaN::kAccept;
  return a < b;
}

// A radius or other length large enough to draw.
inline bool DrawableLength(double length, IfNaN nan) {
  return Less(kCommandTolerance, length, nan);
}

// An arc or circular solid of radius r and flatness h can be drawn.
inline bool DrawableRound(double r, double h, IfNaN nan) {
  return DrawableLength(r, nan) && DrawableLength(std::fabs(h), nan);
}

// A ring of radius r, flatness h and inner radius ri can be drawn.
inline bool DrawableRing(double r, double h, double ri, IfNaN nan) {
  return DrawableRound(r, h, nan) && DrawableLength(ri, nan) &&
         Less(ri, r - kCommandTolerance, nan);
}

// A scale or ratio of no size is taken as 1.
inline double OneIfNone(double v) {
  return std::fabs(v) <= kCommandTolerance ? 1.0 : v;
}

}  // namespace jwwgaibu::detail
