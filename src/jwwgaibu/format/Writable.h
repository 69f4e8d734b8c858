// What the entity writer makes of its arguments: which entities it leaves
// out and why, and which it writes otherwise than they are given. The writer
// (write/EntityCommands.cpp, write/AttrCommands.cpp) decides with these, and
// the loss report (WriteBack/Losses.cpp) asks the same functions, so that
// the two cannot tell different stories.
#pragma once

#include <optional>     // the reason an entity is left out
#include <string_view>  // std::u16string_view

#include "JwwWriteBack.h"  // LossReason
#include "format/CommandFormat.h"
#include "format/CommandTexts.h"
#include "format/Geometry.h"
#include "format/SolidReduction.h"

namespace jwwgaibu::detail {

// The reason the writer leaves an entity out, or none when it writes it.
using Refusal = std::optional<LossReason>;

inline Refusal DegenerateUnless(bool drawable) {
  return drawable ? Refusal{} : Refusal{LossReason::Degenerate};
}

inline Refusal LineRefusal(double x1, double y1, double x2, double y2) {
  return DegenerateUnless(!SamePoint(x1, y1, x2, y2));
}

inline Refusal CircleRefusal(double r) {
  return DegenerateUnless(DrawableLength(r, IfNaN::kRefuse));
}

inline Refusal ArcRefusal(double r, double h) {
  return DegenerateUnless(DrawableRound(r, h, IfNaN::kRefuse));
}

// A text needs a run along its baseline and a character to show.
inline Refusal TextRefusal(double x2, double y2, std::u16string_view m) {
  if (ZeroVector(x2, y2)) return LossReason::ZeroRun;
  if (!HasVisible(m)) return LossReason::EmptyText;
  return {};
}

// A dimension needs a line and a run for its text; without a text of its
// own it is written with its measured length (DimTextMeasured).
inline Refusal DimRefusal(double lx1, double ly1, double lx2, double ly2,
                          double tx2, double ty2) {
  if (SamePoint(lx1, ly1, lx2, ly2)) return LossReason::Degenerate;
  if (ZeroVector(tx2, ty2)) return LossReason::ZeroRun;
  return {};
}

inline bool DimTextMeasured(std::u16string_view m) { return !HasVisible(m); }

inline Refusal Solid2Refusal(double x1, double y1, double x2, double y2) {
  return DegenerateUnless(!SamePoint(x1, y1, x2, y2));
}

inline Refusal Solid3Refusal(double x1, double y1, double x2, double y2,
                             double x3, double y3) {
  return DegenerateUnless(!SamePoint(x1, y1, x2, y2) &&
                          !SamePoint(x2, y2, x3, y3) &&
                          !SamePoint(x3, y3, x1, y1));
}

// Four corners: written whole, as the triangle of three of them, or not.
struct Solid4Fate {
  GivenCorners kept;
  Refusal refusal;  // of the whole solid, or of its triangle
};

inline Solid4Fate Solid4Written(const double (&xs)[4], const double (&ys)[4]) {
  const GivenCorners kept = ReduceGivenCorners(xs, ys);
  if (kept.count == 0) return {kept, LossReason::Degenerate};
  if (kept.count == 3) {
    const auto [a, b, c] = kept.triangle;
    return {kept, Solid3Refusal(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c])};
  }
  return {kept, {}};
}

inline Refusal SolidCRefusal(double r, double h, int cod) {
  return DegenerateUnless(DrawableRound(r, h, IfNaN::kRefuse) &&
                          Listed(kSolidCCodes, cod));
}

inline Refusal SolidDRefusal(double r, double h, int cod) {
  return DegenerateUnless(DrawableRound(r, h, IfNaN::kRefuse) &&
                          Listed(kSolidECodes, cod));
}

inline Refusal RingRefusal(double r, double h, double ri) {
  return DegenerateUnless(DrawableRing(r, h, ri, IfNaN::kRefuse));
}

// A mark is always written, but a scale of no size as 1 and an unknown code
// as the default mark.
inline bool MarkWrittenOtherwise(double bai, int cod) {
  return OneIfNone(bai) != bai || MarkCode(cod) != cod;
}

// The attribute bits the host is given lack "z4" where "z5" is set.
inline bool AttrWrittenOtherwise(int att) {
  const int bits = att & (AttrBit(kAttrBitCount) - 1);
  return KeptAttrBits(att) != bits && (bits & kAttrBit5) != 0;
}

}  // namespace jwwgaibu::detail
