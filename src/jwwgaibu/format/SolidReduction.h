// Solids whose corners coincide: which corners remain, for the corners a
// caller gives the writer or the builder, and for the corners of an "sl"
// line that the reader stores.
#pragma once

#include <array>    // corner lists
#include <cstddef>  // std::size_t

#include "JwwEntities.h"
#include "format/Geometry.h"

namespace jwwgaibu::detail {

// --- Corners given to the writer or the builder ---------------------------

// What remains of four given corners: nothing, the triangle of the three
// corners (0-based) in `triangle`, or all four.
struct GivenCorners {
  int count = 4;  // 0, 3 or 4
  std::array<int, 3> triangle{};
};

// The first pair of the same points, in the host's order, decides.
inline GivenCorners ReduceGivenCorners(const double (&x)[4],
                                       const double (&y)[4]) {
  struct PairRule {
    int a, b;
    GivenCorners remains;
  };
  static constexpr PairRule kPairRules[] = {
      {0, 1, {3, {0, 2, 3}}}, {0, 2, {0, {}}}, {0, 3, {3, {0, 1, 2}}},
      {1, 2, {3, {0, 1, 3}}}, {1, 3, {0, {}}}, {2, 3, {3, {0, 1, 2}}},
  };
  for (const PairRule& r : kPairRules)
    if (SamePoint(x[r.a], y[r.a], x[r.b], y[r.b])) return r.remains;
  return {};
}

// --- Corners read from an "sl" line ---------------------------------------

struct ReadCorner {
  double x = 0.0, y = 0.0;
};

// Which read corners coincide: same(a, b) for corners a, b.
struct Coincidence {
  bool same[4][4] = {};
  bool operator()(int a, int b) const { return same[a][b]; }
};

// One way of storing an "sl" line: when `applies`, a solid of `kind` made of
// the corners `corners` (0-based), as many as the kind has.
struct ReadReduction {
  bool (*applies)(const Coincidence&);
  int kind;
  std::array<int, 4> corners;
};

// Three corners: the first case that applies is taken.
inline constexpr ReadReduction kThreeCornerReductions[] = {
    {[](const Coincidence& s) { return s(0, 1); }, kEntSld2, {0, 2}},
    {[](const Coincidence& s) { return s(1, 2); }, kEntSld2, {0, 1}},
    {[](const Coincidence&) { return true; }, kEntSld3, {0, 1, 2}},
};

// Four corners: the first case that applies is taken.
inline constexpr ReadReduction kFourCornerReductions[] = {
    {[](const Coincidence& s) { return s(0, 1) && s(0, 2); }, kEntSld2, {0, 3}},
    {[](const Coincidence& s) { return s(1, 2) && s(1, 3); }, kEntSld2, {0, 1}},
    {[](const Coincidence& s) { return s(0, 1) && s(2, 3); }, kEntSld2, {0, 2}},
    {[](const Coincidence& s) { return s(3, 0) || s(3, 1) || s(3, 2); },
     kEntSld3,
     {0, 1, 2}},
    {[](const Coincidence& s) { return s(2, 0) || s(2, 1); },
     kEntSld3,
     {0, 1, 3}},
    {[](const Coincidence& s) { return s(1, 0); }, kEntSld3, {0, 2, 3}},
    {[](const Coincidence&) { return true; }, kEntSld4, {0, 1, 2, 3}},
};

// The reduction of the first `N` corners of `p` that the host's file means.
template <std::size_t N>
const ReadReduction& ReduceReadCorners(const ReadCorner* p, int corners,
                                       const ReadReduction (&reductions)[N]) {
  Coincidence same;
  for (int a = 0; a < corners; ++a)
    for (int b = 0; b < corners; ++b)
      same.same[a][b] = SameReadCorner(p[a].x, p[a].y, p[b].x, p[b].y);
  for (const ReadReduction& r : reductions)
    if (r.applies(same)) return r;
  return reductions[N - 1];  // the last case always applies
}

}  // namespace jwwgaibu::detail
