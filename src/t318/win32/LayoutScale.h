// The window's layout at a screen's dots per inch: every size is drawn for
// 96 and multiplied by the screen's scale, and the placement file keeps
// its values in 96-dot pixels whatever the screen.
#pragma once

#include <cstdint>  // std::int64_t

namespace t318::win32 {

// The dots per inch the layout's sizes are given for.
inline constexpr int kLayoutDpi = 96;

// The sizes each state icon is drawn at (resources/make_icons.py): 16 at 96
// dots per inch, 20 at 120, 24 at 144, 32 at 192.
inline constexpr int kStateIconSizes[] = {16, 20, 24, 32};
inline constexpr int kStateIconSize = 16;  // at 96 dots per inch

// A screen's dots per inch as the layout takes it: anything below 1 is taken
// as 96, the system's own fallback.
constexpr int UsableDpi(int dpi) { return dpi > 0 ? dpi : kLayoutDpi; }

// n / d rounded half away from zero (d > 0).
constexpr std::int64_t RoundedDivide(std::int64_t n, std::int64_t d) {
  return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

// A length or coordinate of the layout (96-dot pixels) at `dpi`.
constexpr std::int64_t Scaled(std::int64_t v, int dpi) {
  return RoundedDivide(v * UsableDpi(dpi), kLayoutDpi);
}

// A length or coordinate at `dpi` in 96-dot pixels. Scaled(Unscaled(v)) is
// v again for every v that Scaled gave.
constexpr std::int64_t Unscaled(std::int64_t v, int dpi) {
  return RoundedDivide(v * kLayoutDpi, UsableDpi(dpi));
}

// The state icons' size at `dpi`: the largest size drawn that is not
// larger than the 16-pixel icon scaled, so that an icon is never stretched
// or squeezed.
constexpr int StateIconSize(int dpi) {
  const std::int64_t wanted = Scaled(kStateIconSize, dpi);
  int size = kStateIconSizes[0];
  for (const int s : kStateIconSizes)
    if (s <= wanted) size = s;
  return size;
}

}  // namespace t318::win32
