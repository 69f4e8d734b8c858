// The entity commands: one drawing entity as command lines, each item after
// the first preceded by one blank. Degenerate geometry writes nothing.
#include <algorithm>         // std::min
#include <climits>           // INT_MAX
#include <cstddef>           // std::size_t
#include <initializer_list>  // value lists of a line
#include <string>            // std::u16string
#include <utility>           // std::move

#include "model/Growth.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "format/CommandFormat.h"
#include "format/CommandTexts.h"
#include "format/Geometry.h"
#include "format/SolidReduction.h"
#include "format/Writable.h"

namespace {

using namespace jwwgaibu::detail;  // the format's vocabulary, geometric tests
namespace K = jwwgaibu::detail::keyword;

// A line of `keyword` followed by the reals, each after one blank; a plain
// line has no keyword, and no blank before its first real.
std::u16string Reals(std::string_view keyword,
                     std::initializer_list<double> values,
                     std::size_t extra = 0) {
  // Room only: 18 characters per real, so four reals ask for 72 plus what the caller adds after
  // them.
  std::u16string line = CommandLine(keyword, values.size() * 18 + extra);
  bool blank = !keyword.empty();
  for (const double v : values) {
    if (blank) line += u' ';
    blank = true;
    line += RealToStr(v);
  }
  return line;
}

std::string_view TextKeyword(int code) {
  return kTextWords[TextCodeOrPlain(code)];
}

// keyword x1 y1 x2 y2 "text: the double quote keeps the text's blanks.
std::u16string TextLine(std::string_view keyword, double x1, double y1,
                        double x2, double y2, std::u16string_view m) {
  std::u16string line = Reals(keyword, {x1, y1, x2, y2}, 3 + m.size());
  // No closing quote follows: the text is the last item and runs to the end of the line.
  line += u" \"";
  line.append(m);
  return line;
}

std::u16string CodedLine(std::string_view keyword,
                         std::initializer_list<double> values, int cod) {
  // The 12 extra characters hold one blank and the longest 32-bit integer, the 11 characters of
  // -2147483648.
  std::u16string line = Reals(keyword, values, 12);
  line += u' ';
  line += ToStr(cod);
  return line;
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (LineRefusal(x1, y1, x2, y2)) return;
  PushMem(Reals({}, {x1, y1, x2, y2}));
}

void TJGdata::S_PLineStart() { PushMem(CommandLine(K::kPolyline)); }

void TJGdata::S_PLineEnd() { PushMem(CommandLine(K::kModeEnd)); }

// Writes the buffered segments and leaves them in place, so a second call writes them again unless
// S_PLineReset comes between.
void TJGdata::S_PLine() {
  // The count is a public field: never walk past the buffer.
  const std::size_t n =
      t_PLineN <= 0
          ? 0
          : std::min(static_cast<std::size_t>(t_PLineN), t_PLine.size());
  if (n == 0) return;
  // A single segment needs no group and goes out as a plain line.
  if (n == 1) {
    const auto& s = t_PLine[0];
    S_Line(s.x1, s.y1, s.x2, s.y2);
    return;
  }
  S_PLineStart();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& s = t_PLine[i];
    S_Line(s.x1, s.y1, s.x2, s.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  jwwgaibu::detail::ReleaseList(t_PLine, t_PLineN);
}

// The count, not the buffer's size, decides where the segment goes. With a count of 3 and five
// stored segments, the buffer is cut to four and the new one lands at index 3.
void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  if (t_PLineN < 0) t_PLineN = 0;
  // Incrementing INT_MAX would be signed overflow, which is undefined, so the segment is dropped
  // instead.
  if (t_PLineN == INT_MAX) return;  // no room for another segment
  ++t_PLineN;
  t_PLine.resize(static_cast<std::size_t>(t_PLineN));
  t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_Ten(double x, double y) { PushMem(Reals(K::kPoint, {x, y})); }

// Shares its keyword with S_Ten; the further items make the difference. `bai` and `cod` pass
// through OneIfNone and MarkCode first, so the line may hold other values than the caller gave.
void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  PushMem(CodedLine(K::kPoint, {x, y, OneIfNone(bai), ang}, MarkCode(cod)));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (CircleRefusal(r)) return;
  PushMem(Reals(K::kCircle, {x, y, r}));
}

// Same keyword as a full circle; seven reals instead of three mark the arc.
void TJGdata::S_Arc(double x, double y, double r, double sa, double ea,
                    double h, double ka) {
  if (ArcRefusal(r, h)) return;
  PushMem(Reals(K::kCircle, {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  if (TextRefusal(x2, y2, m)) return;
  PushMem(TextLine(TextKeyword(no), x1, y1, x2, y2, m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
                    double ty1, double tx2, double ty2, std::u16string_view m) {
  // Tested before anything is pushed, because the dimension takes three lines and must not be left
  // half written.
  if (DimRefusal(lx1, ly1, lx2, ly2, tx2, ty2)) return;
  // Declared outside the `if` because `m` becomes a view of it and is read when the last line is
  // built; inside the block it would be destroyed too early.
  std::u16string measured;
  if (DimTextMeasured(m)) {
    measured = jwwgaibu::detail::MeasuredLength(lx1, ly1, lx2, ly2);
    m = measured;
  }
  // These three lines belong together in this order: the keyword, the measured line without a
  // keyword, then the text.
  PushMem(CommandLine(K::kDimension));
  PushMem(Reals({}, {lx1, ly1, lx2, ly2}));
  PushMem(TextLine(TextKeyword(kDimensionTextCode), tx1, ty1, tx2, ty2, m));
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (Solid2Refusal(x1, y1, x2, y2)) return;
  PushMem(Reals(K::kSolid, {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3,
                       double y3) {
  if (Solid3Refusal(x1, y1, x2, y2, x3, y3)) return;
  PushMem(Reals(K::kSolid, {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4) {
  const double xs[] = {x1, x2, x3, x4};
  const double ys[] = {y1, y2, y3, y4};
  // `kept` tells which corners count: none writes nothing, three go out as a triangle, and
  // otherwise all four are written as given.
  const GivenCorners kept = Solid4Written(xs, ys).kept;
  if (kept.count == 0) return;
  if (kept.count == 3) {
    // The triangle holds indices into `xs` and `ys`: {0, 1, 3} would write the first, second and
    // fourth corners. S_Solid3 then applies its own refusal test too.
    const auto [a, b, c] = kept.triangle;
    return S_Solid3(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c]);
  }
  PushMem(Reals(K::kSolid, {x1, y1, x2, y2, x3, y3, x4, y4}));
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka,
                       double sa, double da, int cod) {
  if (SolidCRefusal(r, h, cod)) return;
  PushMem(CodedLine(K::kSolidC, {x, y, r, h, ka, sa, da}, cod));
}

// Writes the kSolidE keyword despite its name; the re-emission of kEntSldE records comes through
// here. `cod` is judged by the refusal test and then written unchanged.
void TJGdata::S_SolidD(double x, double y, double r, double h, double ka,
                       double sa, double da, int cod) {
  if (SolidDRefusal(r, h, cod)) return;
  PushMem(CodedLine(K::kSolidE, {x, y, r, h, ka, sa, da}, cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka,
                       double sa, double da, double ri) {
  if (RingRefusal(r, h, ri)) return;
  PushMem(Reals(K::kSolidO, {x, y, r, h, ka, sa, da, ri}));
}

// Differs from S_SolidO only in the keyword; both share RingRefusal and the order of items, with
// `ri` last.
void TJGdata::S_SolidG(double x, double y, double r, double h, double ka,
                       double sa, double da, double ri) {
  if (RingRefusal(r, h, ri)) return;
  PushMem(Reals(K::kSolidG, {x, y, r, h, ka, sa, da, ri}));
}
