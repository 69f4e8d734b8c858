// A drawing built with the adders, re-emitted, saved as a command file and
// read back: every entity returns with what its command lines carry.
#include <gtest/gtest.h>

#include <algorithm>  // std::stable_sort
#include <array>      // the comparisons by kind
#include <map>        // curve numbers before and after
#include <string>     // std::string
#include <tuple>      // std::tie
#include <utility>    // std::pair
#include <vector>     // std::vector

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/CurveLines.h"
#include "support/EntityAttributes.h"
#include "support/EscapeScope.h"
#include "support/EveryKind.h"
#include "support/KindCounts.h"

using testsupport::AddCurveLine;
using testsupport::Carried;
using testsupport::EscapeScope;
using testsupport::ExpectAttr;
using testsupport::kEveryField;
using testsupport::NeverHeld;
using testsupport::U8;

namespace {

using enum jwwgaibu::EntKind;

// The fields each kind's command lines carry.
constexpr Carried kPointFields{true, false, true};
constexpr Carried kTextFields{true, false, false};
// Used for EntSld2 and EntSldE. It differs from kSolidFields in the last flag alone, so swapping
// the two constants changes what is compared for every solid of that kind.
constexpr Carried kWideSolidFields{true, false, true};
constexpr Carried kSolidFields{true, false, false};

// A solid's attributes, and its RGB colour where its pen (10) uses one.
template <class Solid>
void ExpectSolidAttr(const Solid& a, const Solid& b, Carried carried) {
  // The attributes are compared first, so a pen that changed on the way is reported here; the RGB
  // check below then goes by the pen of `a` alone. With pen 7, as for the later solids in
  // BuildDrawing, a difference in Color goes unreported.
  ExpectAttr(a.att, b.att, carried);
  if (a.att.Col == 10) {
    EXPECT_EQ(a.Color, b.Color);
  }
}

// Numbers are compared exactly, with no tolerance, so each one must come through being written as
// decimal text and parsed again. Keep to values such as 0.25 or 3.5, which binary floating point
// holds exactly, when adding texts to the drawing.
void ExpectText(const TJwwEntText& a, const TJwwEntText& b) {
  EXPECT_EQ(
      std::tie(a.no, a.cc, a.cn, a.mw, a.mh, a.md, a.x1, a.y1, a.x2, a.y2),
      std::tie(b.no, b.cc, b.cn, b.mw, b.mh, b.md, b.x1, b.y1, b.x2, b.y2));
  EXPECT_EQ(U8(a.fo), U8(b.fo));
  EXPECT_EQ(U8(a.st), U8(b.st));
}

// Compares entity `a` of `want` with `b` of `got`, both of one kind, in
// what that kind's command lines carry.
using SameEntity = void (*)(const TJGdata& want, std::size_t a,
                            const TJGdata& got, std::size_t b);

// `w` and `g` are indexes into EntLine, not positions in EntNo. The curve number is left out on
// purpose of this comparison: a plain re-emission turns it into 0 and one with curves may renumber
// it, so the two tests below check CrvNo themselves.
void SameLine(const TJGdata& want, std::size_t w, const TJGdata& got,
              std::size_t g) {
  const auto &a = want.EntLine[w], &b = got.EntLine[g];
  ExpectAttr(a.att, b.att, kEveryField);
  EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2), std::tie(b.x1, b.y1, b.x2, b.y2));
}

void SameCircle(const TJGdata& want, std::size_t w, const TJGdata& got,
                std::size_t g) {
  const auto &a = want.EntCirc[w], &b = got.EntCirc[g];
  ExpectAttr(a.att, b.att, kEveryField);
  EXPECT_EQ(std::tie(a.cx, a.cy, a.cr), std::tie(b.cx, b.cy, b.cr));
}

void SameArc(const TJGdata& want, std::size_t w, const TJGdata& got,
             std::size_t g) {
  const auto &a = want.EntArc[w], &b = got.EntArc[g];
  ExpectAttr(a.att, b.att, kEveryField);
  EXPECT_EQ(std::tie(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka),
            std::tie(b.cx, b.cy, b.cr, b.sa, b.ea, b.he, b.ka));
}

void SameText(const TJGdata& want, std::size_t w, const TJGdata& got,
              std::size_t g) {
  const auto &a = want.EntText[w], &b = got.EntText[g];
  ExpectAttr(a.att, b.att, kTextFields);
  ExpectText(a, b);
}

void SamePoint(const TJGdata& want, std::size_t w, const TJGdata& got,
               std::size_t g) {
  const auto &a = want.EntPnt[w], &b = got.EntPnt[g];
  ExpectAttr(a.att, b.att, kPointFields);
  EXPECT_EQ(std::tie(a.px, a.py), std::tie(b.px, b.py));
}

void SameMark(const TJGdata& want, std::size_t w, const TJGdata& got,
              std::size_t g) {
  const auto &a = want.EntMark[w], &b = got.EntMark[g];
  ExpectAttr(a.att, b.att, kPointFields);
  EXPECT_EQ(std::tie(a.px, a.py, a.bai, a.ang, a.cod),
            std::tie(b.px, b.py, b.bai, b.ang, b.cod));
}

// A dimension holds a whole line and a whole text, each with attributes of its own. The line's are
// compared in full and the text's like those of a lone text, while the dimension's own record is
// passed with all three flags off.
void SameDimension(const TJGdata& want, std::size_t w, const TJGdata& got,
                   std::size_t g) {
  const auto &a = want.EntDim[w], &b = got.EntDim[g];
  ExpectAttr(a.att, b.att, {false, false, false});
  ExpectAttr(a.lin.att, b.lin.att, kEveryField);
  EXPECT_EQ(std::tie(a.lin.x1, a.lin.y1, a.lin.x2, a.lin.y2),
            std::tie(b.lin.x1, b.lin.y1, b.lin.x2, b.lin.y2));
  ExpectAttr(a.txt.att, b.txt.att, kTextFields);
  ExpectText(a.txt, b.txt);
}

void SameSolid2(const TJGdata& want, std::size_t w, const TJGdata& got,
                std::size_t g) {
  const auto &a = want.EntSld2[w], &b = got.EntSld2[g];
  ExpectSolidAttr(a, b, kWideSolidFields);
  EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2), std::tie(b.x1, b.y1, b.x2, b.y2));
}

void SameSolid3(const TJGdata& want, std::size_t w, const TJGdata& got,
                std::size_t g) {
  const auto &a = want.EntSld3[w], &b = got.EntSld3[g];
  ExpectSolidAttr(a, b, kSolidFields);
  EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2, a.x3, a.y3),
            std::tie(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3));
}

void SameSolid4(const TJGdata& want, std::size_t w, const TJGdata& got,
                std::size_t g) {
  const auto &a = want.EntSld4[w], &b = got.EntSld4[g];
  ExpectSolidAttr(a, b, kSolidFields);
  EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, a.x4, a.y4),
            std::tie(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4));
}

// The circular solids of the lines "sc" and "se".
template <auto TJGdata::*list, Carried carried>
void SameCircularSolid(const TJGdata& want, std::size_t w, const TJGdata& got,
                       std::size_t g) {
  // The list is a pointer to a member given as a template argument, so one body serves EntSldC and
  // EntSldE. The flags are a template argument too, because the two lists differ in them; the
  // function's type stays that of SameEntity and fits the table.
  const auto &a = (want.*list)[w], &b = (got.*list)[g];
  ExpectSolidAttr(a, b, carried);
  EXPECT_EQ(std::tie(a.cx, a.cy, a.cr, a.he, a.ka, a.sa, a.da, a.fl),
            std::tie(b.cx, b.cy, b.cr, b.he, b.ka, b.sa, b.da, b.fl));
}

// The ring solids of the lines "so" and "sg".
template <auto TJGdata::*list>
void SameRingSolid(const TJGdata& want, std::size_t w, const TJGdata& got,
                   std::size_t g) {
  // Same access as above, but the last field compared is `ri` where the circular solids have `fl`,
  // which is why the rings need a template of their own. Both ring lists share one set of flags.
  const auto &a = (want.*list)[w], &b = (got.*list)[g];
  ExpectSolidAttr(a, b, kSolidFields);
  EXPECT_EQ(std::tie(a.cx, a.cy, a.cr, a.he, a.ka, a.sa, a.da, a.ri),
            std::tie(b.cx, b.cy, b.cr, b.he, b.ka, b.sa, b.da, b.ri));
}

// Block inserts come from the temp file alone: the drawing never holds one.
void NoBlockAdded(const TJGdata&, std::size_t, const TJGdata&, std::size_t) {
  // The row has to exist because the table is indexed by kind number; leaving it out would shift
  // every kind after it by one. Reaching it is a test failure, reported without stopping the loop.
  ADD_FAILURE() << "unexpected kind " << kEntBlk;
}

// One comparison per row of the kind table.
struct KindCompare {
  // Read only by the compile-time order check; the lookup itself goes by position and never looks
  // at this field.
  jwwgaibu::EntKind kind;
  SameEntity same;
};

// The row for kind number n must stand at index n - 1: number 1 takes the first row and number 15
// the last. A new kind needs its row at the same place as in kEveryKind.
constexpr auto kSameEntity = std::to_array<KindCompare>({
    {kEntLine, SameLine},
    {kEntCirc, SameCircle},
    {kEntArc, SameArc},
    {kEntText, SameText},
    {kEntPnt, SamePoint},
    {kEntMark, SameMark},
    {kEntDim, SameDimension},
    {kEntBlk, NoBlockAdded},
    {kEntSld2, SameSolid2},
    {kEntSld3, SameSolid3},
    {kEntSld4, SameSolid4},
    {kEntSldC, SameCircularSolid<&TJGdata::EntSldC, kSolidFields>},
    {kEntSldE, SameCircularSolid<&TJGdata::EntSldE, kWideSolidFields>},
    {kEntSldO, SameRingSolid<&TJGdata::EntSldO>},
    {kEntSldG, SameRingSolid<&TJGdata::EntSldG>},
});

// Comes before the order check, which walks both tables with one index and relies on their equal
// length.
static_assert(kSameEntity.size() == testsupport::kEveryKind.size(),
              "one comparison per row of the kind table");
// The lambda runs at compile time. Two rows swapped would otherwise compile, since all comparisons
// have one type, and would then read the wrong entity list with an index meant for another.
static_assert(
    [] {
      for (std::size_t k = 0; k < kSameEntity.size(); ++k)
        if (kSameEntity[k].kind != testsupport::kEveryKind[k].kind)
          return false;
      return true;
    }(),
    "the comparisons in the kind table's order");

// Compares the entity at index `wantNo` of `want` with the one at `gotNo` of
// `got`, both of kind `yn`.
void ExpectSameEntity(const TJGdata& want, int wantNo, const TJGdata& got,
                      int gotNo, int yn) {
  // The range is tested before the subtraction: a kind of 0 would give -1, which as std::size_t is
  // a huge index. Anything outside 1 to 15 yields a null pointer instead.
  const SameEntity same =
      yn >= 1 && yn <= static_cast<int>(kSameEntity.size())
          ? kSameEntity[static_cast<std::size_t>(yn - 1)].same
          : nullptr;
  // Reports the kind and leaves before the call through a null pointer.
  if (same == nullptr) {
    ADD_FAILURE() << "unexpected kind " << yn;
    return;
  }
  same(want, static_cast<std::size_t>(wantNo), got,
       static_cast<std::size_t>(gotNo));
}

// Every kind, with the working attributes and with a record of the caller's.
TJGdata BuildDrawing() {
  TJGdata d;
  d.Zusun = true;
  d.WidF = true;  // widths are written only for a drawing that had them
  // Group 1 and layer 2 differ from the working group 2 and layer 5 set next. The test can
  // therefore tell that the 2 it reads back in CurLGrp comes from an entity's layer-group line and
  // not from this field.
  d.CurLGrp = 1;
  d.CurLay = 2;
  // Group 2, layer 5, pen 3, line type 2 and width 4 all differ from the starting values 0, 0, 1,
  // 1 and 0, so an attribute lost on the way shows up as a mismatch.
  d.A_LGrp(2);
  d.A_Lay(5);
  d.A_Col(3, 0);
  d.A_Ltp(2, 0);
  d.A_Wid(4);
  d.A_Line(0, 0, 10, 0);
  // Curve lines are strewn among the other entities with the numbers 4, 1, 4, 4, 1, neither
  // grouped nor rising. Writing them with curves must therefore really reorder them; with
  // neighbouring lines in rising order the grouping test would prove little.
  AddCurveLine(d, 4, 1, 1, 1.5, 1.25);
  // Meant for the circle alone. The reset to 0 after it must come before the next curve line, or
  // curve 1 would hold lines with differing attributes.
  d.A_Attr(1 | 4);
  d.A_Circle(1, 1, 2.5);
  d.A_Attr(0);
  AddCurveLine(d, 1, 2, 2, 2.5, 2.25);
  d.A_Arc(1, 2, 3, 10, 200, 0.5, 15);
  AddCurveLine(d, 4, 3, 3, 3.5, 3.25);
  d.A_PCol(6, 0);
  d.A_Ten(1.5, 2.5);
  d.A_Mark(3, 4, 2, 45, 5);
  d.A_Mjs(0, 2.5, 3.5, 0.25, 4, 0);
  d.A_Mbs(5);
  d.A_Font(u"Arial Narrow");
  // The spaces at both ends and in the middle, and the Japanese characters, must all survive a
  // file whose fields are separated by spaces.
  d.A_Text(3, 0, 0, 1, 0.5, u" 寸法 テキスト ");
  AddCurveLine(d, 4, 4, 4, 4.5, 4.25);
  d.A_Mjs(2, 0, 0, 0, 0, 0);
  d.A_Dim(0, 0, 30, 40, 5, 5, 1, 0, u"");
  AddCurveLine(d, 1, 5, 5, 5.5,
               5.25);  // a curve's lines share their attributes
  // Pen 10 makes ExpectSolidAttr compare the RGB value for the next four solids. The change to pen
  // 7 further down covers solids that take no RGB colour.
  d.A_Col(10, 0);
  d.A_SCol(0x123456);
  d.A_Solid2(0, 0, 1, 1);
  d.A_Solid3(0, 0, 1, 0, 1, 1);
  d.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
  d.A_SolidC(0, 0, 1, 1, 0, 0, 90, 5);
  d.A_Col(7, 0);
  d.A_SolidD(0, 0, 1, 1, 0, 0, 90, 100);
  d.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1);
  d.A_SolidG(0, 0, 2, 1, 0, 0, 90, 1);

  // These values differ from the working attributes still in force, so the file must carry a
  // change of attributes at this point. The dimension further down uses another record, which
  // forces a change away from this one and back again.
  const TJwwEntAttr at{0, 15, 14, 9, 5, 6, 16};
  const TJwwEntAttr dimAt{0, 0, 1, 8, 3, 2, 0};
  d.A_Mjs(0, 1.5, 1.5, 0, 1, 0);
  d.A_Line(at, -1, -1, -2, -2);
  d.A_Circle(at, 5, 5, 1);
  d.A_Arc(at, 5, 5, 1, 0, 90, 1, 0);
  d.A_Ten(at, 7, 7);
  d.A_Mark(at, 7, 7, 1, 0, 2);
  d.A_Text(at, 9, 1, 2, 3, 4, u"given");
  d.A_Dim(dimAt, 0, 0, 1, 1, 0, 0, 1, 0, u"dim");
  d.A_Solid2(at, 0, 0, 2, 2);
  d.A_Solid3(at, 0, 0, 2, 0, 2, 2);
  // The second and third corners are both (2, 0), so only three distinct ones are left. The kind
  // stored in the source must still equal the kind read back at this position.
  d.A_Solid4(at, 0, 0, 2, 0, 2, 0, 0, 2);  // reduces to a triangle
  d.A_SolidC(at, 0, 0, 1, 1, 0, 0, 90, 0);
  d.A_SolidD(at, 0, 0, 1, 1, 0, 0, 90, 0);
  d.A_SolidO(at, 0, 0, 2, 1, 0, 0, 90, 1);
  d.A_SolidG(at, 0, 0, 2, 1, 0, 0, 90, 1);
  return d;
}

// Re-emits `source`, saves the command file and reads it into a fresh
// drawing.
TJGdata ThroughAFile(TJGdata source, bool curves) {
  {
    // Lasts to the end of the inner block, so that the key state of the machine cannot cut the
    // writing short.
    const EscapeScope escape(NeverHeld);
    // BuildDrawing leaves its last working attributes behind; the writer has to start from its
    // initial state. `source` is a copy, so the caller can still compare with the untouched
    // drawing.
    source.S_Init();
    // The arguments -1 and the final 0 override nothing: each entity keeps its own values. The two
    // calls differ in whether curve lines are written as runs.
    if (curves)
      source.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    else
      source.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  }
  testsupport::ScratchDir dir;
  const auto file = dir.path() / "JWC_TEMP.TXT";
  // ASSERT_TRUE does not compile in a function that returns a value. After a failed save the
  // function goes on, and the callers' check of the entity count stops the test.
  EXPECT_TRUE(source.SaveTempFile(file));
  TJGdata back;
  EXPECT_TRUE(back.OpenTempFile(file));
  return back;
}

TEST(RoundTrip, EveryKindInItsOwnPlace) {
  const TJGdata source = BuildDrawing();
  // Guards against an empty success: a kind missing from BuildDrawing would never be compared.
  // Rows without an adder, as for block inserts, are passed over.
  const testsupport::KindCounts counts = testsupport::CountsByKind(source);
  for (const testsupport::KindRow& row : testsupport::kEveryKind) {
    if (row.add != nullptr) {
      EXPECT_GT(counts[static_cast<std::size_t>(row.kind)], 0)
          << "the drawing holds no " << row.name;
    }
  }
  const TJGdata back = ThroughAFile(source, false);
  EXPECT_TRUE(back.Zusun);
  EXPECT_EQ(back.CurLGrp, 2);  // the first layer-group line written
  // Must be fatal, since the loop uses the source's positions to index the list read back.
  ASSERT_EQ(back.EntN, source.EntN);
  for (int i = 0; i < source.EntN; ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    const TJwwEntNo want = source.EntNo[static_cast<std::size_t>(i)];
    const TJwwEntNo got = back.EntNo[static_cast<std::size_t>(i)];
    // Fatal as well: with another kind, `got.no` would index a different list.
    ASSERT_EQ(got.yn, want.yn);
    ExpectSameEntity(source, want.no, back, got.no, want.yn);
    if (want.yn == kEntLine) {  // no "pl" was written: no curves come back
      EXPECT_EQ(back.EntLine[static_cast<std::size_t>(got.no)].CrvNo, 0);
    }
  }
}

// With curves, the curve lines come back last, one curve per source curve,
// in increasing source curve number and index order within a curve.
TEST(RoundTrip, CurvesComeBackGrouped) {
  const TJGdata source = BuildDrawing();
  const TJGdata back = ThroughAFile(source, true);
  std::vector<TJwwEntNo> others;
  std::vector<std::pair<int, TJwwEntNo>> curveLines;
  for (int i = 0; i < source.EntN; ++i) {
    const TJwwEntNo e = source.EntNo[static_cast<std::size_t>(i)];
    // Only lines have a curve number; 0 stands for no curve and sends the entity to `others`.
    const int crv = e.yn == kEntLine
                        ? source.EntLine[static_cast<std::size_t>(e.no)].CrvNo
                        : 0;
    if (crv > 0)
      curveLines.emplace_back(crv, e);
    else
      others.push_back(e);
  }
  // Stability keeps the source order within a curve. The numbers 4, 1, 4, 4, 1 become 1, 1, 4, 4,
  // 4, and the lines starting at y = 1, 2, 3, 4, 5 are expected as 2, 5, 1, 3, 4.
  std::stable_sort(
      curveLines.begin(), curveLines.end(),
      [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_EQ(back.EntN, source.EntN);
  std::map<int, int> curveOf;  // source curve number -> number read back
  for (int i = 0; i < back.EntN; ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    // The expected order is all of `others` first and then the sorted curve lines, so subtracting
    // others.size() gives the index into the second list.
    const bool inCurve = i >= static_cast<int>(others.size());
    const TJwwEntNo want =
        inCurve ? curveLines[static_cast<std::size_t>(i) - others.size()].second
                : others[static_cast<std::size_t>(i)];
    const TJwwEntNo got = back.EntNo[static_cast<std::size_t>(i)];
    ASSERT_EQ(got.yn, want.yn);
    ExpectSameEntity(source, want.no, back, got.no, want.yn);
    if (want.yn != kEntLine) continue;
    const int crvBack = back.EntLine[static_cast<std::size_t>(got.no)].CrvNo;
    if (!inCurve) {
      EXPECT_EQ(crvBack, 0);
      continue;
    }
    const int crv =
        curveLines[static_cast<std::size_t>(i) - others.size()].first;
    EXPECT_GT(crvBack, 0);
    // The numbers themselves may change, so only the mapping is checked. emplace leaves an
    // existing entry alone: a later line of the same curve is compared with the number its first
    // line got, and a difference means the curve was split.
    const auto [it, fresh] = curveOf.emplace(crv, crvBack);
    EXPECT_EQ(it->second, crvBack) << "curve " << crv << " split";
    if (fresh) {
      // A number seen for the first time must differ from those of all other source curves;
      // otherwise two curves were joined.
      for (const auto& [c, b] : curveOf)
        if (c != crv) {
          EXPECT_NE(b, crvBack) << "curves merged";
        }
    }
  }
  // Curves 1 and 4 of BuildDrawing.
  EXPECT_EQ(curveOf.size(), 2u);
}

}  // namespace
