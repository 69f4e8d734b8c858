// The host's fixed screen colours, as TJGdata::GetColorDisp gives them.
#include <array>  // the colour table

#include "JwwPicture.h"

namespace jwwpicture {

namespace {

// The host's screen colours stop at 116; every other number is black.
constexpr int kHighestColour = 116;

}  // namespace

int ScreenColour(int hostColour) {
  // Asked of TJGdata once, so that the picture cannot drift from the table
  // the host's colours come from.
  static const std::array<int, kHighestColour + 1> table = [] {
    std::array<int, kHighestColour + 1> t{};
    TJGdata any;
    for (int c = 0; c <= kHighestColour; ++c)
      t[static_cast<std::size_t>(c)] = any.GetColorDisp(c);
    return t;
  }();
  return hostColour >= 0 && hostColour <= kHighestColour
             ? table[static_cast<std::size_t>(hostColour)]
             : 0;
}

}  // namespace jwwpicture
