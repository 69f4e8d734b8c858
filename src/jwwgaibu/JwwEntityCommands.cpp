// The entity commands: one drawing entity as command lines, each item after
// the first preceded by one blank. Degenerate geometry writes nothing.
#include <algorithm>         // std::any_of, std::find, std::min
#include <climits>           // INT_MAX
#include <cmath>             // std::fabs, std::trunc
#include <cstddef>           // std::size_t
#include <initializer_list>  // value lists of a line
#include <string>            // std::u16string
#include <utility>           // std::move

#include "Geometry.h"
#include "Growth.h"
#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

using jwwgaibu::detail::HasVisible;
using jwwgaibu::detail::kTolerance;
using jwwgaibu::detail::Listed;
using jwwgaibu::detail::SamePoint;
using jwwgaibu::detail::ZeroVector;

// A line of `prefix` followed by the reals, one blank before each real but
// the first when the prefix is empty (a plain line has no keyword).
std::u16string Reals(std::u16string_view prefix,
                     std::initializer_list<double> values,
                     std::size_t extra = 0) {
  std::u16string line;
  // Eighteen units per real is only an estimate for the reservation; longer numbers still fit
  // because the string grows.
  line.reserve(prefix.size() + values.size() * 18 + extra);
  line.append(prefix);
  // A prefix that ends in a blank already separates the first real, so "pt " gets no second blank,
  // while a bare "ch" gets one before x1.
  bool first = prefix.empty() || prefix.back() == u' ';
  for (const double v : values) {
    if (!first) line += u' ';
    first = false;
    line += RealToStr(v);
  }
  return line;
}

// Text keywords by text code; any other code is a plain "ch" text.
constexpr const char16_t* kTextKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                             u"cp", u"ct", u"ck", u"cz", u"c2"};

// Codes 1 to 9 index the table, so 3 gives "cr" and 9 gives "c2"; 0, negative codes and 10 upwards
// fall back to "ch" instead of reading past its end.
const char16_t* TextKeyword(int no) {
  return no >= 1 && no <= 9 ? kTextKeywords[no] : kTextKeywords[0];
}

// keyword x1 y1 x2 y2 "text: the double quote keeps the text's blanks.
std::u16string TextLine(std::u16string_view keyword, double x1, double y1,
                        double x2, double y2, std::u16string_view m) {
  // The extra room covers the blank, the opening quote and the text. No closing quote is written:
  // the text runs to the end of the line.
  std::u16string line = Reals(keyword, {x1, y1, x2, y2}, 3 + m.size());
  line += u" \"";
  line.append(m);
  return line;
}

// The radius must be positive, but h may be negative since only its size is tested. A NaN in
// either fails the comparison and is refused.
bool CircularOk(double r, double h) {
  return r > kTolerance && std::fabs(h) > kTolerance;
}

// The inner radius must lie more than the tolerance inside the outer one, so a ring of no width is
// refused.
bool RingOk(double r, double h, double ri) {
  return CircularOk(r, h) && ri > kTolerance && ri < r - kTolerance;
}

std::u16string CodedLine(std::u16string_view prefix,
                         std::initializer_list<double> values, int cod) {
  // The code goes last and as an integer; 12 units hold its blank and the longest int,
  // -2147483648.
  std::u16string line = Reals(prefix, values, 12);
  line += u' ';
  line += ToStr(cod);
  return line;
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (SamePoint(x1, y1, x2, y2)) return;
  PushMem(Reals(u"", {x1, y1, x2, y2}));
}

void TJGdata::S_PLineStart() { PushMem(std::u16string(u"pl")); }

void TJGdata::S_PLineEnd() { PushMem(std::u16string(u"#")); }

void TJGdata::S_PLine() {
  // The count is a public field: never walk past the buffer.
  const std::size_t n =
      t_PLineN <= 0
          ? 0
          : std::min(static_cast<std::size_t>(t_PLineN), t_PLine.size());
  if (n == 0) return;
  // A single segment needs no run, so it goes out as a plain line without "pl" and "#".
  if (n == 1) {
    const auto& s = t_PLine[0];
    S_Line(s.x1, s.y1, s.x2, s.y2);
    return;
  }
  S_PLineStart();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& s = t_PLine[i];
    // S_Line skips segments without length, so the run can hold fewer lines than n. The buffer
    // stays filled afterwards; S_PLineReset empties it.
    S_Line(s.x1, s.y1, s.x2, s.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  jwwgaibu::detail::ReleaseList(t_PLine, t_PLineN);
}

// The count, not the list's length, decides where the segment goes. With 5 stored segments and a
// count of 2, the list is cut to 3 and the new one becomes the third.
void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  if (t_PLineN < 0) t_PLineN = 0;
  if (t_PLineN == INT_MAX) return;  // no room for another segment
  ++t_PLineN;
  t_PLine.resize(static_cast<std::size_t>(t_PLineN));
  t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_Ten(double x, double y) { PushMem(Reals(u"pt ", {x, y})); }

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  // Codes outside -7 to 11 are replaced, not refused: 12 is written as -3.
  if (cod < -7 || cod > 11) cod = -3;
  if (std::fabs(bai) <= kTolerance) bai = 1;
  PushMem(CodedLine(u"pt ", {x, y, bai, ang}, cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(r > kTolerance)) return;
  PushMem(Reals(u"ci ", {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea,
                    double h, double ka) {
  if (!CircularOk(r, h)) return;
  PushMem(Reals(u"ci ", {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  // x2, y2 is tested as a vector, not as a second point, so it may equal x1, y1 but must not be
  // zero.
  if (ZeroVector(x2, y2) || !HasVisible(m)) return;
  PushMem(TextLine(TextKeyword(no), x1, y1, x2, y2, m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
                    double ty1, double tx2, double ty2, std::u16string_view m) {
  // Both checks come before the first push, so a refused dimension never leaves part of its three
  // lines in the list.
  if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
  // Declared outside the block because m becomes a view of it and is still read when the text line
  // is built.
  std::u16string measured;
  if (!HasVisible(m)) {
    measured = jwwgaibu::detail::MeasuredLength(lx1, ly1, lx2, ly2);
    m = measured;
  }
  // The order matters: the reader holds the measured line back in dimension mode until the "cs"
  // text completes it.
  PushMem(std::u16string(u"msg"));
  PushMem(Reals(u"", {lx1, ly1, lx2, ly2}));
  PushMem(TextLine(u"cs ", tx1, ty1, tx2, ty2, m));
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (SamePoint(x1, y1, x2, y2)) return;
  PushMem(Reals(u"sl ", {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3,
                       double y3) {
  // Only coinciding corners are refused; three distinct corners on one straight line are still
  // written.
  if (SamePoint(x1, y1, x2, y2) || SamePoint(x2, y2, x3, y3) ||
      SamePoint(x3, y3, x1, y1))
    return;
  PushMem(Reals(u"sl ", {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4) {
  // The first coincidence found decides; the order is the host's.
  enum class Act { Drop, P134, P123, P124 };
  struct Case {
    int a, b;
    Act act;
  };
  // Neighbouring corners that coincide leave a triangle, while coinciding opposite corners, 1 and
  // 3 or 2 and 4, drop the solid.
  static constexpr Case kCases[] = {
      {1, 2, Act::P134}, {1, 3, Act::Drop}, {1, 4, Act::P123},
      {2, 3, Act::P124}, {2, 4, Act::Drop}, {3, 4, Act::P123},
  };
  // The leading zero is a filler that lets corner numbers 1 to 4 serve as indexes.
  const double xs[] = {0, x1, x2, x3, x4};
  const double ys[] = {0, y1, y2, y3, y4};
  for (const auto& c : kCases) {
    if (!SamePoint(xs[c.a], ys[c.a], xs[c.b], ys[c.b])) continue;
    switch (c.act) {
      case Act::Drop:
        return;
      case Act::P134:
        // S_Solid3 checks the remaining corners again: if 1 equals 2 and 3 equals 4, this call
        // passes 1, 3, 4 and nothing is written.
        return S_Solid3(x1, y1, x3, y3, x4, y4);
      case Act::P123:
        return S_Solid3(x1, y1, x2, y2, x3, y3);
      case Act::P124:
        return S_Solid3(x1, y1, x2, y2, x4, y4);
    }
  }
  PushMem(Reals(u"sl ", {x1, y1, x2, y2, x3, y3, x4, y4}));
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka,
                       double sa, double da, int cod) {
  // An unlisted code drops the solid, unlike S_Mark, which substitutes one.
  if (!CircularOk(r, h) || !Listed(jwwgaibu::detail::kSolidCCodes, cod)) return;
  PushMem(CodedLine(u"sc ", {x, y, r, h, ka, sa, da}, cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka,
                       double sa, double da, int cod) {
  // Same fields as S_SolidC, but the codes are checked against a separate list.
  if (!CircularOk(r, h) || !Listed(jwwgaibu::detail::kSolidDCodes, cod)) return;
  PushMem(CodedLine(u"se ", {x, y, r, h, ka, sa, da}, cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka,
                       double sa, double da, double ri) {
  if (!RingOk(r, h, ri)) return;
  // The inner radius goes last, in the place where "sc" and "se" lines carry their code.
  PushMem(Reals(u"so ", {x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka,
                       double sa, double da, double ri) {
  if (!RingOk(r, h, ri)) return;
  PushMem(Reals(u"sg ", {x, y, r, h, ka, sa, da, ri}));
}
