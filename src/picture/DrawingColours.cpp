// The drawing's own colours: its colour table where it brings one, and the
// darkening of colours too light for white paper.
#include <algorithm>  // std::any_of
#include <cmath>      // std::lround

#include "JwwPicture.h"

namespace jwwpicture {

namespace {

// Host colours 1 to 9 are entries 1 to 9, the colours from 101 on entries 10
// on: the gap-free numbering of the host's colours.
constexpr int kLastBasic = 9;
constexpr int kFirstExtended = 101;
constexpr int kLastEntry = 356;

constexpr bool IsRgb(int v) { return v >= 0 && v <= 0xFFFFFF; }

// The brightness (0 to 255) above which a colour hardly shows on white.
constexpr double kLightest = 140.0;

}  // namespace

ColourTable::ColourTable(const TJGdata& data) {
  for (int k = 1; k <= kLastEntry; ++k)
    rgb_[static_cast<std::size_t>(k)] = data.RGB[static_cast<std::size_t>(k)];
  own_ =
      std::any_of(rgb_.begin() + 1, rgb_.end(), [](int v) { return v != 0; });
}

int ColourTable::operator()(int hostColour) const {
  if (!own_) return ScreenColour(hostColour);
  int entry = 0;
  if (hostColour >= 1 && hostColour <= kLastBasic) entry = hostColour;
  if (hostColour >= kFirstExtended &&
      hostColour - kFirstExtended + kLastBasic + 1 <= kLastEntry)
    entry = hostColour - kFirstExtended + kLastBasic + 1;
  const int rgb = entry > 0 ? rgb_[static_cast<std::size_t>(entry)] : -1;
  return IsRgb(rgb) ? rgb : ScreenColour(hostColour);
}

int PrintColour(int rgb) {
  const int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
  const double brightness = 0.299 * r + 0.587 * g + 0.114 * b;
  if (brightness <= kLightest) return rgb & 0xFFFFFF;
  // Every component by the same factor: the hue stays.
  const double f = kLightest / brightness;
  const auto scaled = [f](int c) {
    return static_cast<int>(std::lround(c * f));
  };
  return scaled(r) | scaled(g) << 8 | scaled(b) << 16;
}

}  // namespace jwwpicture
