// A large drawing built with the adders, the same on every run: the input of
// the re-emission and entity-walk benchmarks.
#pragma once

#include <cstdint>  // std::uint32_t

#include "JwwGaibu.h"

namespace benchdrawing {

constexpr int kEntities = 1000000;
constexpr int kCurveLength = 6;

// A small deterministic generator, so every run sees the same drawing.
struct Lcg {
  std::uint32_t state = 12345;
  std::uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  double Coord() { return static_cast<double>(Next() % 200000) / 100.0; }
};

// A typical drawing: 30 % of the entities are lines in curves of six lines,
// the rest plain lines, texts, circles, arcs, points and solids, with the
// attributes changing now and then.
inline TJGdata& Drawing() {
  static TJGdata* drawing = [] {
    auto* d = new TJGdata;
    Lcg rng;
    int curve = 0;
    while (d->EntN < kEntities) {
      const std::uint32_t pick = rng.Next() % 100;
      if (pick % 10 == 0) d->A_Col(1 + static_cast<int>(rng.Next() % 9), 0);
      if (pick % 25 == 0) d->A_Lay(static_cast<int>(rng.Next() % 16));
      if (pick < 7) {
        // Six consecutive lines of one curve: 7 picks in 100 give 42 of
        // about 135 entities, some 30 % curve lines.
        ++curve;
        const double x = rng.Coord(), y = rng.Coord();
        for (int k = 0; k < kCurveLength && d->EntN < kEntities; ++k) {
          d->A_Line(x + k, y, x + k + 1, y + 0.5);
          d->EntLine[static_cast<std::size_t>(d->EntLineN - 1)].CrvNo = curve;
        }
      } else if (pick < 45) {
        d->A_Line(rng.Coord(), rng.Coord(), rng.Coord(), rng.Coord());
      } else if (pick < 65) {
        d->A_Text(0, rng.Coord(), rng.Coord(), 1, 0, u"ABC 寸法 123");
      } else if (pick < 78) {
        d->A_Circle(rng.Coord(), rng.Coord(), 1 + rng.Coord());
      } else if (pick < 86) {
        d->A_Arc(rng.Coord(), rng.Coord(), 1 + rng.Coord(), 0, 90, 1, 0);
      } else if (pick < 93) {
        d->A_Ten(rng.Coord(), rng.Coord());
      } else {
        d->A_Solid3(0, 0, 1 + rng.Coord(), 0, 0, 1 + rng.Coord());
      }
    }
    return d;
  }();
  return *drawing;
}

}  // namespace benchdrawing
