// The texts of text and dimension commands: when a text shows anything,
// and what a dimension without a text of its own says.
#pragma once

#include <algorithm>    // std::any_of
#include <cmath>        // std::trunc
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

#include "MyFunc.h"
#include "format/Geometry.h"

namespace jwwgaibu::detail {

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
  return RealToStr(std::trunc(length / kCommandTolerance + 0.5) *
                   kCommandTolerance);
}

}  // namespace jwwgaibu::detail
