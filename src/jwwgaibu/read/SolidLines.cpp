// Solid lines: "sl" with two, three or four corners, reduced where corners
// coincide, and the circular solids "sc", "se", "so" and "sg", each with
// what it adds to the counts of the first pass.
#include <cstddef>  // std::size_t

#include "format/SolidReduction.h"
#include "read/FieldValues.h"
#include "read/Reader.h"

using namespace jwwgaibu;                // kind codes
using namespace jwwgaibu::detail;        // solid reduction
using namespace jwwgaibu::detail::read;  // field values

namespace {

// Reads the corners of an "sl" line into `p` and chooses its reduction.
template <std::size_t N>
const ReadReduction& Reduce(const LineFields& f, int corners,
                            const ReadReduction (&reductions)[N],
                            ReadCorner* p) {
  // Fields count from 1, two per corner: corner k sits in fields 2k+1 and 2k+2, so the third
  // corner (k = 2) comes from fields 5 and 6.
  for (int k = 0; k < corners; ++k)
    p[k] = ReadCorner{Real(f, 2 * k + 1), Real(f, 2 * k + 2)};
  return ReduceReadCorners(p, corners, reductions);
}

// The kind that an "sl" line of `corners` corners is stored as.
template <std::size_t N>
std::size_t ReducedKind(const LineFields& f, int corners,
                        const ReadReduction (&reductions)[N]) {
  // Four is the largest corner count passed in. The corners serve only to choose the reduction and
  // are dropped on return.
  ReadCorner p[4];
  return static_cast<std::size_t>(Reduce(f, corners, reductions, p).kind);
}

// A template because both TJwwEntSldC and TJwwEntSldD carry these fields. Field 8 differs between
// them (`fl` or `ri`), so each caller stores it itself.
template <class T>
void FillRound(T& e, int colour, const LineFields& f) {
  e.Color = colour;
  e.cx = Real(f, 1);
  e.cy = Real(f, 2);
  e.cr = Real(f, 3);
  e.he = Real(f, 4);
  e.ka = Real(f, 5);
  e.sa = Real(f, 6);
  e.da = Real(f, 7);
}

}  // namespace

// Stores one solid under the kind the reduction names. `p` must hold every corner that
// reduction.corners refers to for that kind.
void TJGdata::Reader::AddSolid(const ReadReduction& reduction,
                               const ReadCorner* p) {
  // Corners are picked through the reduction's index list, not in reading order: a list starting
  // {0, 2} makes p[2] the second corner of the stored solid.
  const auto c = [&](int k) { return p[reduction.corners[k]]; };
  switch (reduction.kind) {
    case kEntSld2: {
      TJwwEntSld2& e = Append<kEntSld2>();
      e.Color = d.w_SlCol;
      e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
      break;
    }
    case kEntSld3: {
      TJwwEntSld3& e = Append<kEntSld3>();
      e.Color = d.w_SlCol;
      e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
      e.x3 = c(2).x, e.y3 = c(2).y;
      break;
    }
    // Takes every kind other than the two above, so a reduction passed here must name one of the
    // three straight-edged solids.
    default: {
      TJwwEntSld4& e = Append<kEntSld4>();
      e.Color = d.w_SlCol;
      e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
      e.x3 = c(2).x, e.y3 = c(2).y, e.x4 = c(3).x, e.y4 = c(3).y;
      break;
    }
  }
  EntityDone(d);
}

// Two corners leave nothing to reduce, so the reduction is spelled out with both in reading order.
// AddSolid reads only `kind` and `corners`, so the null first member is not used.
void TJGdata::Reader::Solid2(Reader& r, const Fields& f) {
  const ReadCorner p[2] = {{Real(f, 1), Real(f, 2)}, {Real(f, 3), Real(f, 4)}};
  r.AddSolid(ReadReduction{nullptr, kEntSld2, {0, 1}}, p);
}

void TJGdata::Reader::Solid3(Reader& r, const Fields& f) {
  ReadCorner p[4];
  // Reduce fills `p` while the arguments are evaluated, hence before AddSolid reads the corners
  // from it.
  r.AddSolid(Reduce(f, 3, kThreeCornerReductions, p), p);
}
void TJGdata::Reader::CountSolid3(Counts& c, const Fields& f) {
  // Must use the same table as Solid3, so that the kind counted here is the kind appended later,
  // also when coinciding corners turn the triangle into a smaller solid.
  ++c.kinds[ReducedKind(f, 3, kThreeCornerReductions)];
  c.dimension = false;
}

void TJGdata::Reader::Solid4(Reader& r, const Fields& f) {
  ReadCorner p[4];
  r.AddSolid(Reduce(f, 4, kFourCornerReductions, p), p);
}
void TJGdata::Reader::CountSolid4(Counts& c, const Fields& f) {
  ++c.kinds[ReducedKind(f, 4, kFourCornerReductions)];
  c.dimension = false;
}

void TJGdata::Reader::SolidC(Reader& r, const Fields& f) {
  TJwwEntSldC& e = r.Append<kEntSldC>();
  FillRound(e, r.d.w_SlCol, f);
  e.fl = Integer(f, 8);
  EntityDone(r.d);
}

void TJGdata::Reader::SolidE(Reader& r, const Fields& f) {
  // Shares its record type with SolidC, so only the kind given to Append tells the two apart.
  TJwwEntSldC& e = r.Append<kEntSldE>();
  FillRound(e, r.d.w_SlCol, f);
  e.fl = Integer(f, 8);
  EntityDone(r.d);
}

void TJGdata::Reader::SolidO(Reader& r, const Fields& f) {
  TJwwEntSldD& e = r.Append<kEntSldO>();
  FillRound(e, r.d.w_SlCol, f);
  e.ri = Real(f, 8);
  EntityDone(r.d);
}

void TJGdata::Reader::SolidG(Reader& r, const Fields& f) {
  TJwwEntSldD& e = r.Append<kEntSldG>();
  FillRound(e, r.d.w_SlCol, f);
  e.ri = Real(f, 8);
  EntityDone(r.d);
}
