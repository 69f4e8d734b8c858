// Text operations on UTF-16 code units with 0-based positions, a distance
// and colour packing. Positions outside a text clip instead of failing.
#include "MyFunc.h"

#include <algorithm>  // std::min
#include <climits>    // INT_MAX
#include <cmath>      // std::sqrt
#include <cstddef>    // std::size_t
#include <cstdint>    // std::uint32_t

namespace {

int ClampToInt(std::size_t n) {
  return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

}  // namespace

double Distance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

int StrLength(std::u16string_view s) { return ClampToInt(s.size()); }

std::u16string CharAt(std::u16string_view s, int pos) {
  if (pos < 0 || static_cast<std::size_t>(pos) >= s.size()) return {};
  return std::u16string(1, s[static_cast<std::size_t>(pos)]);
}

int PosOf(std::u16string_view part, std::u16string_view text) {
  if (part.empty() || text.empty()) return -1;
  const std::size_t at = text.find(part);
  return at == std::u16string_view::npos ? -1 : ClampToInt(at);
}

std::u16string SubStrFrom(std::u16string_view s, int start) {
  if (start < 0) return std::u16string(s);
  if (static_cast<std::size_t>(start) >= s.size()) return {};
  return std::u16string(s.substr(static_cast<std::size_t>(start)));
}

std::u16string SubStr(std::u16string_view s, int start, int count) {
  // A negative start is taken as 0 without shortening the count.
  if (count < 0) return {};
  const std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
  if (from >= s.size()) return {};
  return std::u16string(s.substr(
      from, std::min(static_cast<std::size_t>(count), s.size() - from)));
}

std::u16string StripSpaces(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (const char16_t c : s) {
    if (c == u'\u3000' || c == u' ' || c < u' ') continue;
    out += c;
  }
  return out;
}

bool IsHalfWidth(std::u16string_view c) {
  // An ordinal comparison with one-character bounds: for one code unit these
  // are exactly printable ASCII and the half-width katakana block.
  return (c >= u" " && c <= u"~") || (c >= u"\uFF61" && c <= u"\uFF9F");
}

int SurrogateKind(std::u16string_view c) {
  if (c.empty()) return 0;
  if (c[0] >= 0xD800 && c[0] <= 0xDBFF) return 1;
  if (c[0] >= 0xDC00 && c[0] <= 0xDFFF) return 2;
  return 0;
}

int MakeRGB(int r, int g, int b) {
  // Unsigned arithmetic: components outside 0..255 wrap, never overflow.
  const std::uint32_t packed = static_cast<std::uint32_t>(r) +
                               static_cast<std::uint32_t>(g) * 256u +
                               static_cast<std::uint32_t>(b) * 65536u;
  return static_cast<int>(packed);
}
