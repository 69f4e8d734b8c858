// The geometric tests shared by the command writer and entity building.
#pragma once

#include <algorithm>    // std::any_of
#include <cmath>        // std::fabs, std::trunc
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

#include "MyFunc.h"

namespace jwwgaibu::detail {

// Two points closer than this in both coordinates are the same point.
inline constexpr double kTolerance = 1e-10;

inline bool SamePoint(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) < kTolerance && std::fabs(ya - yb) < kTolerance;
}

inline bool ZeroVector(double x, double y) {
  return std::fabs(x) <= kTolerance && std::fabs(y) <= kTolerance;
}

// True when StripSpaces(m) would not be empty, decided without the copy.
inline bool HasVisible(std::u16string_view m) {
  return std::any_of(m.begin(), m.end(),
                     [](char16_t c) { return c > u' ' && c != u'\u3000'; });
}

// The text of a dimension without one: its line's length rounded to a
// multiple of the tolerance. std::trunc keeps huge, infinite and NaN lengths
// defined, where a cast to an integer would not be.
inline std::u16string MeasuredLength(double x1, double y1, double x2,
                                     double y2) {
  const double length = Distance(x1, y1, x2, y2);
  return RealToStr(std::trunc(length / kTolerance + 0.5) * kTolerance);
}

// The codes a circular solid of the "sc" and of the "se" line may carry.
inline constexpr int kSolidCCodes[] = {0, 5, 100, -1};
inline constexpr int kSolidDCodes[] = {0, 100};

template <std::size_t N>
bool Listed(const int (&codes)[N], int code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

}  // namespace jwwgaibu::detail
