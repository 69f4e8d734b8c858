// Indexed points ("hp" lines) and the point number of the next entity.
#include <climits>  // INT_MAX
#include <span>     // the markers after the first

#include "format/CommandFormat.h"
#include "read/FieldValues.h"
#include "read/Reader.h"

using namespace jwwgaibu::detail;        // the format's vocabulary
using namespace jwwgaibu::detail::read;  // field values

// The markers are letters, which can also be the second byte of a
// double-byte character: where F0 is not all ASCII its characters are
// searched.

namespace {

template <class Char>
void StorePoint(TJGdata& d, std::basic_string_view<Char> f0,
                const LineFields& f) {
  // "hp", the index, and a marker that tells the kind of the point and
  // ends the index.
  std::basic_string_view<Char> index = Tail(f0, 2);
  int sta = 0;
  for (int m = 0; m < static_cast<int>(std::size(kPointKindMarkers)); ++m) {
    const std::size_t p = Find(f0, kPointKindMarkers[m]);
    if (p == std::basic_string_view<Char>::npos) continue;
    index = p >= 2 ? f0.substr(2, p - 2) : std::basic_string_view<Char>();
    sta = m + 1;
  }
  const int k = t318::text::ReadInt(index);
  if (k < 1 || k > kLastIndexedPoint) return;
  TJwwIndPoint& point = d.IPoints[k];
  point.flg = true;
  point.x = Real(f, 1);
  point.y = Real(f, 2);
  point.sta = sta;
  if (d.IPointN < INT_MAX) ++d.IPointN;
}
template <class Char>
int PointNumber(std::basic_string_view<Char> f0) {
  std::size_t len = f0.size();
  for (const auto marker : std::span(kPointKindMarkers).subspan(1)) {
    const std::size_t p = Find(f0, marker);
    if (p != std::basic_string_view<Char>::npos && p >= 3) len = p - 3;
  }
  return t318::text::ReadInt(Tail(f0, 3).substr(0, len));
}
}  // namespace

void TJGdata::Reader::IndexedPoint(Reader& r, const Fields& f) {
  const std::string_view f0 = f[0];
  if (IsAscii(f0)) return StorePoint(r.d, f0, f);
  const std::u16string chars = r.Decoded(f0);
  StorePoint(r.d, std::u16string_view(chars), f);
}

void TJGdata::Reader::NextPointNo(Reader& r, const Fields& f) {
  const std::string_view f0 = f[0];
  if (IsAscii(f0)) {
    r.d.w_IPNo = PointNumber(f0);
  } else {
    const std::u16string chars = r.Decoded(f0);
    r.d.w_IPNo = PointNumber(std::u16string_view(chars));
  }
}
