// Entity building: setters, adders, their rejections and adjustments, and
// the forms that take the caller's attributes.
#include <gtest/gtest.h>

#include <cmath>       // std::sqrt
#include <functional>  // std::function
#include <limits>      // infinities and NaN
#include <string>      // std::string
#include <vector>      // case tables

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/EntityAttributes.h"

using testsupport::SameAttr;
using testsupport::U16;
using testsupport::U8;

namespace {

using enum jwwgaibu::EntKind;

// Exercises the calls that add entities to a drawing. Setters fix what the next entity takes; an
// adder then either appends a record to the list of its kind and an entry to the common index, or
// rejects the input and changes neither count. The tests check both sides of that, the values that
// are adjusted on the way in, and the overloads that take a whole attribute record in place of the
// setters' values. The fields of this record all differ, so that a swapped pair would be noticed.
const TJwwEntAttr kGiven{7, 3, 4, 5, 6, 11, 2};

TEST(BuildingGrowth, FirstLineAndBlockGrowth) {
  TJGdata jg;
  jg.A_Line(0, 0, 1, 1);
  EXPECT_EQ(jg.EntLineN, 1);
  EXPECT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, kEntLine);
  EXPECT_EQ(jg.EntNo[0].no, 0);
  // Lists grow in blocks of 1000, so the size runs ahead of the count; only entries below EntLineN
  // are entities.
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  EXPECT_EQ(jg.EntLine[0].CrvNo, 0);
  // 999 more lines make exactly 1000 and fill the first block without growth; the line after the
  // loop is the one that forces the second block.
  for (int i = 1; i < 1000; ++i) jg.A_Line(0, 0, i, 1);
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  jg.A_Line(0, 0, 1000, 1);
  EXPECT_EQ(jg.EntLineN, 1001);
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  EXPECT_EQ(jg.EntNo[1000].no, 1000);
}

TEST(BuildingGrowth, IndexFollowsAddingOrderAcrossKinds) {
  TJGdata jg;
  jg.A_Circle(0, 0, 1);
  jg.A_Line(0, 0, 1, 0);
  jg.A_Circle(1, 1, 2);
  jg.A_SolidD(0, 0, 1, 1, 0, 0, 0, 100);
  ASSERT_EQ(jg.EntN, 4);
  // Each pair is a kind and a position within that kind's own list, so the second circle is number
  // 1 although it was added third.
  const int want[][2] = {
      {kEntCirc, 0}, {kEntLine, 0}, {kEntCirc, 1}, {kEntSldE, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(jg.EntNo[i].yn, want[i][0]) << i;
    EXPECT_EQ(jg.EntNo[i].no, want[i][1]) << i;
  }
}

// Each case adds one entity (or not) to a fresh drawing and names the count
// that must then hold it.
struct AddCase {
  const char* name;
  std::function<void(TJGdata&)> add;
  // A pointer to member, so that one loop can read a different count for each case.
  int TJGdata::*count;
  // When false, neither the count of the kind nor the total may move.
  bool added;
};

TEST(BuildingAdders, RejectsDegenerateInput) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The rows sit close to the limits. For lines, 5e-11 is too short and 1e-9 is long enough; a
  // radius of exactly 1e-10 is still rejected. A text is dropped when its last two numbers are
  // both zero, wherever it stands. The solid codes differ by adder: A_SolidC takes 5 and -1 but
  // not 6, while A_SolidD rejects 5, takes 100 and stores in EntSldE.
  const std::vector<AddCase> cases = {
      {"line same point", [](TJGdata& j) { j.A_Line(0, 0, 0, 0); },
       &TJGdata::EntLineN, false},
      {"line within 1e-10", [](TJGdata& j) { j.A_Line(0, 0, 5e-11, 0); },
       &TJGdata::EntLineN, false},
      {"line 1e-9 long", [](TJGdata& j) { j.A_Line(0, 0, 1e-9, 0); },
       &TJGdata::EntLineN, true},
      {"point always", [](TJGdata& j) { j.A_Ten(kInf, 0); }, &TJGdata::EntPntN,
       true},
      {"circle radius 0", [](TJGdata& j) { j.A_Circle(0, 0, 0); },
       &TJGdata::EntCircN, false},
      {"circle radius 1e-10", [](TJGdata& j) { j.A_Circle(0, 0, 1e-10); },
       &TJGdata::EntCircN, false},
      {"arc radius 0", [](TJGdata& j) { j.A_Arc(0, 0, 0, 0, 90, 1, 0); },
       &TJGdata::EntArcN, false},
      {"text at (0,0) second point",
       [](TJGdata& j) { j.A_Text(0, 5, 5, 0, 0, u"a"); }, &TJGdata::EntTextN,
       false},
      {"text of blanks",
       [](TJGdata& j) { j.A_Text(0, 0, 0, 1, 0, u"\u3000 \t\n"); },
       &TJGdata::EntTextN, false},
      {"dim same points",
       [](TJGdata& j) { j.A_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"x"); },
       &TJGdata::EntDimN, false},
      {"dim text vector zero",
       [](TJGdata& j) { j.A_Dim(0, 0, 1, 1, 0, 0, 0, 0, u"x"); },
       &TJGdata::EntDimN, false},
      {"solid2 same points", [](TJGdata& j) { j.A_Solid2(1, 2, 1, 2); },
       &TJGdata::EntSld2N, false},
      {"solid3 p3 = p1", [](TJGdata& j) { j.A_Solid3(0, 0, 1, 0, 0, 0); },
       &TJGdata::EntSld3N, false},
      {"solid3 p2 = p3", [](TJGdata& j) { j.A_Solid3(0, 0, 1, 0, 1, 0); },
       &TJGdata::EntSld3N, false},
      {"solidC code 5", [](TJGdata& j) { j.A_SolidC(0, 0, 1, 1, 0, 0, 0, 5); },
       &TJGdata::EntSldCN, true},
      {"solidC code -1",
       [](TJGdata& j) { j.A_SolidC(0, 0, 1, 1, 0, 0, 0, -1); },
       &TJGdata::EntSldCN, true},
      {"solidC code 6", [](TJGdata& j) { j.A_SolidC(0, 0, 1, 1, 0, 0, 0, 6); },
       &TJGdata::EntSldCN, false},
      {"solidC flat", [](TJGdata& j) { j.A_SolidC(0, 0, 1, 0, 0, 0, 0, 0); },
       &TJGdata::EntSldCN, false},
      {"solidD code 5", [](TJGdata& j) { j.A_SolidD(0, 0, 1, 1, 0, 0, 0, 5); },
       &TJGdata::EntSldEN, false},
      {"solidD code 100",
       [](TJGdata& j) { j.A_SolidD(0, 0, 1, 1, 0, 0, 0, 100); },
       &TJGdata::EntSldEN, true},
      {"solidO inner = outer",
       [](TJGdata& j) { j.A_SolidO(0, 0, 2, 1, 0, 0, 0, 2); },
       &TJGdata::EntSldON, false},
      {"solidO inner = outer - 1e-11",
       [](TJGdata& j) { j.A_SolidO(0, 0, 2, 1, 0, 0, 0, 2 - 1e-11); },
       &TJGdata::EntSldON, false},
      {"solidO inner half",
       [](TJGdata& j) { j.A_SolidO(0, 0, 2, 1, 0, 0, 0, 1); },
       &TJGdata::EntSldON, true},
      {"solidG inner 0", [](TJGdata& j) { j.A_SolidG(0, 0, 2, 1, 0, 0, 0, 0); },
       &TJGdata::EntSldGN, false},
      {"solidG inner half",
       [](TJGdata& j) { j.A_SolidG(0, 0, 2, 1, 0, 0, 0, 1); },
       &TJGdata::EntSldGN, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh drawing for each case, so both counts can only be 0 or 1.
    TJGdata jg;
    c.add(jg);
    EXPECT_EQ(jg.*c.count, c.added ? 1 : 0);
    // The index is checked too: a rejected entity must leave no entry that points at nothing.
    EXPECT_EQ(jg.EntN, c.added ? 1 : 0);
  }
}

// Which lists a four-point solid ends in, and with which points.
TEST(BuildingAdders, FourPointSolidReductions) {
  // The rows show that the outcome depends on which corners coincide. Two neighbours, such as p1
  // and p2, leave a triangle of the remaining points; two opposite corners, p1 and p3 or p2 and
  // p4, leave nothing. Two coinciding pairs leave only two points, and so nothing either.
  struct Case {
    const char* name;
    double p[8];
    int sld3, sld4;
    // The expected triangle, looked at only when sld3 is 1; the other rows leave it zero.
    double tri[6];
  } const cases[] = {
      {"four distinct", {0, 0, 1, 0, 1, 1, 0, 1}, 0, 1, {}},
      {"p1 = p2", {0, 0, 0, 0, 1, 1, 0, 1}, 1, 0, {0, 0, 1, 1, 0, 1}},
      {"p3 = p1", {0, 0, 1, 0, 0, 0, 0, 1}, 0, 0, {}},
      {"p4 = p1", {0, 0, 1, 0, 1, 1, 0, 0}, 1, 0, {0, 0, 1, 0, 1, 1}},
      {"p3 = p2", {0, 0, 1, 0, 1, 0, 0, 1}, 1, 0, {0, 0, 1, 0, 0, 1}},
      {"p4 = p2", {0, 0, 1, 0, 1, 1, 1, 0}, 0, 0, {}},
      {"p4 = p3", {0, 0, 1, 0, 1, 1, 1, 1}, 1, 0, {0, 0, 1, 0, 1, 1}},
      {"p1 = p2 and p3 = p4", {0, 0, 0, 0, 1, 1, 1, 1}, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    // Set before the solid is added, to show that a solid reduced to a triangle still carries the
    // solid colour.
    jg.A_SColRGB(1, 2, 3);
    jg.A_Solid4(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]);
    EXPECT_EQ(jg.EntSld3N, c.sld3);
    EXPECT_EQ(jg.EntSld4N, c.sld4);
    EXPECT_EQ(jg.EntN, c.sld3 + c.sld4);
    if (c.sld3 == 1) {
      const auto& t = jg.EntSld3[0];
      EXPECT_EQ(jg.EntNo[0].yn, kEntSld3);
      // Red is the lowest byte: 1 + 512 + 196608 = 197121.
      EXPECT_EQ(t.Color, 1 + 2 * 256 + 3 * 65536);
      const double got[6] = {t.x1, t.y1, t.x2, t.y2, t.x3, t.y3};
      for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], c.tri[i]) << i;
    }
  }
}

TEST(BuildingAdders, MarkAndArcAdjustments) {
  TJGdata jg;
  jg.A_PCol(6, 0);
  jg.A_Col(3, 0);
  // The 0 in third place is stored in bai as 1, and code 12 is stored as -3; the next mark's code
  // -7 is kept as given.
  jg.A_Mark(1, 2, 0, 45, 12);
  jg.A_Mark(1, 2, 2, 45, -7);
  // The 0 passed before the last argument is stored in he as 1, while the 30 goes into ka
  // untouched.
  jg.A_Arc(0, 0, 5, 0, 90, 0, 30);
  ASSERT_EQ(jg.EntMarkN, 2);
  EXPECT_EQ(jg.EntMark[0].cod, -3);
  EXPECT_EQ(jg.EntMark[0].bai, 1.0);
  EXPECT_EQ(jg.EntMark[0].att.Col, 6);  // the point colour, not the pen's
  EXPECT_EQ(jg.EntMark[1].cod, -7);
  ASSERT_EQ(jg.EntArcN, 1);
  EXPECT_EQ(jg.EntArc[0].he, 1.0);
  EXPECT_EQ(jg.EntArc[0].ka, 30.0);
  EXPECT_EQ(jg.EntArc[0].att.Col, 3);
}

TEST(BuildingAdders, TextKeepsBlanksAndTakesItsTypeColour) {
  TJGdata jg;
  jg.Mojisyu[3] = TMojisyu{4.5, 5.5, 0.5, 7};
  jg.A_Col(2, 0);
  // The 9s must not reach the text: for a table type the sizes and the colour come from
  // Mojisyu[3].
  jg.A_Mjs(3, 9, 9, 9, 9, 0);
  jg.A_Mbs(9);  // out of range: 0
  jg.A_Font(u"Gothic");
  jg.A_Text(12, 1, 2, 3, 4, u"  two  words");
  ASSERT_EQ(jg.EntTextN, 1);
  const auto& t = jg.EntText[0];
  // The 12 passed as first argument is not accepted and becomes 0; the 9 of the second text is
  // kept.
  EXPECT_EQ(t.no, 0);
  EXPECT_EQ(U8(t.st), "  two  words");
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.cc, 0);
  EXPECT_EQ(t.mw, 4.5);
  EXPECT_EQ(t.mh, 5.5);
  EXPECT_EQ(t.md, 0.5);
  // The type's colour wins over the pen, which was set to 2.
  EXPECT_EQ(t.att.Col, 7);
  EXPECT_EQ(U8(t.fo), "Gothic");

  jg.A_Mjs(0, 1.5, 2.5, 0.25, 10, 1);  // free type; colour 10 is host 101
  jg.A_Mbs(8);
  jg.A_Text(9, 0, 0, 1, 0, u"x");
  const auto& f = jg.EntText[1];
  EXPECT_EQ(f.no, 9);
  EXPECT_EQ(f.cn, 0);
  EXPECT_EQ(f.cc, 8);
  EXPECT_EQ(f.mw, 1.5);
  EXPECT_EQ(f.mh, 2.5);
  EXPECT_EQ(f.md, 0.25);
  EXPECT_EQ(f.att.Col, 101);
}

TEST(BuildingAdders, DimensionMeasuresABlankText) {
  TJGdata jg;
  // With no text given, the length is measured: the root of 9 + 16 is 5.
  jg.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"");
  // The ideographic space counts as a blank too, so this text is also replaced by the measured
  // length.
  jg.A_Dim(0, 0, 1, 1, 0, 0, 1, 0, u" \u3000");
  jg.A_Dim(0, 0, 1, 0, 2, 3, 4, 5, u" 12 ");
  ASSERT_EQ(jg.EntDimN, 3);
  EXPECT_EQ(U8(jg.EntDim[0].txt.st), "5");
  // The length is rounded to a step of 1e-10: 1.41421356237... / 1e-10 + 0.5 is cut to
  // 14142135624, which gives 1.4142135624.
  EXPECT_EQ(jg.EntDim[1].txt.st,
            RealToStr(std::trunc(std::sqrt(2.0) / 1e-10 + 0.5) * 1e-10));
  // A text with anything but blanks in it is kept as it is, its outer blanks included.
  EXPECT_EQ(U8(jg.EntDim[2].txt.st), " 12 ");
  const auto& d = jg.EntDim[2];
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.lin.x2, 1.0);
  EXPECT_EQ(d.txt.x1, 2.0);
  EXPECT_EQ(d.txt.y2, 5.0);
  EXPECT_EQ(jg.EntNo[2].yn, kEntDim);
}

// Lengths that do not fit an integer still round without undefined
// behaviour; what they read as is the number writer's affair.
TEST(BuildingAdders, DimensionOfHugeOrInvalidLength) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Dividing by the rounding step of 1e-10 turns 1e20 into 1e30, which no 64-bit integer holds,
  // and takes 1e300 beyond the range of a double to infinity.
  const double ends[][2] = {{1e300, 1e300}, {kInf, 0}, {kNaN, 0}, {1e20, 0}};
  for (const auto& e : ends) {
    SCOPED_TRACE(e[0]);
    TJGdata jg;
    jg.A_Dim(0, 0, e[0], e[1], 0, 0, 1, 0, u"");
    ASSERT_EQ(jg.EntDimN, 1);
    EXPECT_FALSE(jg.EntDim[0].txt.st.empty());
  }
}

// Each case runs its setters, adds one line and reads a single field of it, so the setter is
// judged by what an entity receives and not by its own state.
TEST(BuildingSetters, WhatTheNextEntityTakes) {
  struct Case {
    const char* name;
    std::function<void(TJGdata&)> set;
    std::function<int(const TJwwEntLine&)> field;
    int want;
  };
  const auto wid = [](const TJwwEntLine& l) { return l.att.Wid; };
  const auto attr = [](const TJwwEntLine& l) { return l.att.Attr; };
  const auto col = [](const TJwwEntLine& l) { return l.att.Col; };
  const auto ltp = [](const TJwwEntLine& l) { return l.att.Ltp; };
  // In the attribute rows only the low five bits count, so 32 gives 0, and bit 8 gives way to bit
  // 16: 24 = 16 + 8 becomes 16, and -1 becomes 31 - 8 = 23, while 15 keeps its 8. In mode 1 colour
  // 10 becomes 101 and line type 19 becomes 31; mode 0 leaves colour 10 alone.
  const std::vector<Case> cases = {
      {"width -1 takes CurWid",
       [](TJGdata& j) {
         j.CurWid = 25;
         j.A_Wid(-1);
       },
       wid, 25},
      {"width -1 with CurWid too large",
       [](TJGdata& j) {
         // The limit of 30000 holds for the host's current width as well: 30001 is not clamped but
         // gives 0.
         j.CurWid = 30001;
         j.A_Wid(-1);
       },
       wid, 0},
      {"width 30000", [](TJGdata& j) { j.A_Wid(30000); }, wid, 30000},
      {"width -2", [](TJGdata& j) { j.A_Wid(-2); }, wid, 0},
      {"attr 24", [](TJGdata& j) { j.A_Attr(24); }, attr, 16},
      {"attr 15", [](TJGdata& j) { j.A_Attr(15); }, attr, 15},
      {"attr 32", [](TJGdata& j) { j.A_Attr(32); }, attr, 0},
      {"attr -1", [](TJGdata& j) { j.A_Attr(-1); }, attr, 23},
      {"colour mode 1", [](TJGdata& j) { j.A_Col(10, 1); }, col, 101},
      {"colour mode 0", [](TJGdata& j) { j.A_Col(10, 0); }, col, 10},
      {"colour 0 mode 1 is CurCol",
       [](TJGdata& j) {
         // Colour 0 in mode 1 asks for the current colour, here 5.
         j.CurCol = 5;
         j.A_Col(0, 1);
       },
       col, 5},
      {"line type mode 1", [](TJGdata& j) { j.A_Ltp(19, 1); }, ltp, 31},
      {"solid colour leaves the pen",
       [](TJGdata& j) {
         // The pen and the solid colour are separate settings: after A_SCol(255) a line still
         // takes 4.
         j.A_Col(4, 0);
         j.A_SCol(255);
       },
       col, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    c.set(jg);
    jg.A_Line(0, 0, 1, 0);
    ASSERT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(c.field(jg.EntLine[0]), c.want);
  }
}

TEST(BuildingSetters, LayersAndDisplayColours) {
  TJGdata jg;
  jg.A_LGrp(16);  // no range check
  jg.A_Lay(-1);
  jg.A_Col(102, 0);
  EXPECT_EQ(jg.aCol, 255);
  jg.A_PCol(6, 0);
  // aCol follows the setter called last, whether for the pen or for points.
  EXPECT_EQ(jg.aCol, jg.GetColorDisp(6));
  jg.A_Line(0, 0, 1, 0);
  EXPECT_EQ(jg.EntLine[0].att.LGrp, 16);
  EXPECT_EQ(jg.EntLine[0].att.Lay, -1);

  jg.A_SCol(5);
  EXPECT_EQ(jg.aSCol, jg.GetColorDisp(5));
  jg.A_SCol(200);
  // The display colour and the stored one part here: 200 sets aSCol to 0, yet the solid below
  // still receives 200.
  EXPECT_EQ(jg.aSCol, 0);
  jg.A_Solid2(0, 0, 1, 1);
  EXPECT_EQ(jg.EntSld2[0].Color, 200);
  // One more than 0xFFFFFF, the largest 24-bit colour; it is stored as 0.
  jg.A_SCol(0x1000000);
  jg.A_Solid2(0, 0, 1, 1);
  EXPECT_EQ(jg.EntSld2[1].Color, 0);
  jg.A_SColRGB(300, 128, 64);
  // The red of 300 is out of range and counts as 0, neither cut to 255 nor wrapped to 44; green
  // and blue stay, which gives 32768 + 4194304 = 4227072.
  EXPECT_EQ(jg.aSCol, 128 * 256 + 64 * 65536);
  jg.A_Solid2(0, 0, 1, 1);
  EXPECT_EQ(jg.EntSld2[2].Color, 128 * 256 + 64 * 65536);
}

TEST(BuildingSetters, FontAndTextType) {
  TJGdata jg;
  jg.CurFont = u"Cur";
  // Reads the font from the text just added. The index is EntTextN - 1 because the list itself is
  // longer than its count.
  const auto fontAfter = [&](std::u16string_view f) {
    jg.A_Font(f);
    jg.A_Text(0, 0, 0, 1, 0, u"t");
    return U8(jg.EntText[jg.EntTextN - 1].fo);
  };
  EXPECT_EQ(fontAfter(u"<>"), "Cur");
  EXPECT_EQ(fontAfter(u"Mine"), "Mine");
  // An empty name does not keep the last font, Mine, but goes back to CurFont, as the name <>
  // does.
  EXPECT_EQ(fontAfter(u""), "Cur");

  // Out-of-range types fall back on CurMjs; only a free CurMjs brings its
  // own sizes and colour.
  jg.CurMjs = 0;
  jg.CurMjsW = 6;
  jg.CurMjsH = 7;
  jg.CurMjsD = 1;
  jg.CurMjsC = 4;
  // 11 lies past the last table type, 10. CurMjs is 0 here, so the 1, 1, 1 and 9 are ignored in
  // favour of the CurMjs sizes and colour set above.
  jg.A_Mjs(11, 1, 1, 1, 9, 0);
  jg.A_Text(0, 0, 0, 1, 0, u"t");
  // A copy, not a reference, so it stays valid when later texts make the list grow.
  auto t = jg.EntText[jg.EntTextN - 1];
  EXPECT_EQ(t.cn, 0);
  EXPECT_EQ(t.mw, 6.0);
  EXPECT_EQ(t.md, 1.0);
  EXPECT_EQ(t.att.Col, 4);
  EXPECT_EQ(jg.aCol, jg.GetColorDisp(4));

  jg.CurMjs = 4;
  jg.Mojisyu[4] = TMojisyu{8, 8, 0, 3};
  jg.A_Mjs(-1, 1, 2, 3, 9, 0);
  jg.A_Text(0, 0, 0, 1, 0, u"t");
  t = jg.EntText[jg.EntTextN - 1];
  EXPECT_EQ(t.cn, 4);
  // CurMjs now names table type 4, so the size 8 and colour 3 come from Mojisyu[4] and not from
  // the arguments.
  EXPECT_EQ(t.mw, 8.0);
  EXPECT_EQ(t.att.Col, 3);
  EXPECT_EQ(jg.aCol, jg.GetColorDisp(9));  // the given colour was kept
}

// --- Forms with the caller's attributes ---------------------------------

TEST(BuildingGivenAttributes, EveryAdderTakesTheRecord) {
  // The cases run twice: first each in its own drawing for the counts, then all in one drawing,
  // where their order fixes the positions read back below.
  const std::vector<AddCase> cases = {
      {"line", [](TJGdata& j) { j.A_Line(kGiven, 0, 0, 1, 0); },
       &TJGdata::EntLineN, true},
      {"point", [](TJGdata& j) { j.A_Ten(kGiven, 0, 0); }, &TJGdata::EntPntN,
       true},
      {"mark", [](TJGdata& j) { j.A_Mark(kGiven, 0, 0, 1, 0, 1); },
       &TJGdata::EntMarkN, true},
      {"circle", [](TJGdata& j) { j.A_Circle(kGiven, 0, 0, 1); },
       &TJGdata::EntCircN, true},
      {"arc", [](TJGdata& j) { j.A_Arc(kGiven, 0, 0, 1, 0, 90, 1, 0); },
       &TJGdata::EntArcN, true},
      {"text", [](TJGdata& j) { j.A_Text(kGiven, 0, 0, 0, 1, 0, u"t"); },
       &TJGdata::EntTextN, true},
      {"solid2", [](TJGdata& j) { j.A_Solid2(kGiven, 0, 0, 1, 1); },
       &TJGdata::EntSld2N, true},
      {"solid3", [](TJGdata& j) { j.A_Solid3(kGiven, 0, 0, 1, 0, 1, 1); },
       &TJGdata::EntSld3N, true},
      {"solid4", [](TJGdata& j) { j.A_Solid4(kGiven, 0, 0, 1, 0, 1, 1, 0, 1); },
       &TJGdata::EntSld4N, true},
      {"solid4 reduced",
       [](TJGdata& j) { j.A_Solid4(kGiven, 0, 0, 1, 0, 1, 0, 0, 1); },
       &TJGdata::EntSld3N, true},
      {"solidC", [](TJGdata& j) { j.A_SolidC(kGiven, 0, 0, 1, 1, 0, 0, 0, 0); },
       &TJGdata::EntSldCN, true},
      {"solidD", [](TJGdata& j) { j.A_SolidD(kGiven, 0, 0, 1, 1, 0, 0, 0, 0); },
       &TJGdata::EntSldEN, true},
      {"solidO", [](TJGdata& j) { j.A_SolidO(kGiven, 0, 0, 2, 1, 0, 0, 0, 1); },
       &TJGdata::EntSldON, true},
      {"solidG", [](TJGdata& j) { j.A_SolidG(kGiven, 0, 0, 2, 1, 0, 0, 0, 1); },
       &TJGdata::EntSldGN, true},
      {"rejected line", [](TJGdata& j) { j.A_Line(kGiven, 0, 0, 0, 0); },
       &TJGdata::EntLineN, false},
      {"solid4 to nothing",
       [](TJGdata& j) { j.A_Solid4(kGiven, 0, 0, 1, 0, 0, 0, 0, 1); },
       &TJGdata::EntSld3N, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    jg.Mojisyu[1].col = 9;  // a text of type 1 still takes the given colour
    c.add(jg);
    EXPECT_EQ(jg.*c.count, c.added ? 1 : 0);
    EXPECT_EQ(jg.EntN, c.added ? 1 : 0);
  }
  // The attributes themselves, read back kind by kind.
  TJGdata jg;
  for (const auto& c : cases) c.add(jg);
  EXPECT_TRUE(SameAttr(jg.EntLine[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntPnt[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntMark[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntCirc[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntArc[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntText[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntSld2[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntSld3[0].att, kGiven));
  // The second triangle is the one left over from the reduced four-point solid, so the given
  // record survives the reduction as well.
  EXPECT_TRUE(SameAttr(jg.EntSld3[1].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntSld4[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntSldC[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntSldE[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntSldO[0].att, kGiven));
  EXPECT_TRUE(SameAttr(jg.EntSldG[0].att, kGiven));
  // Fourteen cases add an entity, and the two rejected ones add nothing.
  EXPECT_EQ(jg.EntN, 14);
}

TEST(BuildingGivenAttributes, DimensionTextKeepsItsTypeColour) {
  TJGdata jg;
  jg.Mojisyu[3].col = 8;
  // Selects table type 3, whose colour 8 differs from the 6 fields around it only in the
  // dimension's text below.
  jg.A_Mjs(3, 0, 0, 0, 0, 0);
  jg.A_Dim(kGiven, 0, 0, 1, 0, 0, 0, 1, 0, u"d");
  jg.A_Text(kGiven, 0, 0, 0, 1, 0, u"t");
  const auto& d = jg.EntDim[0];
  EXPECT_TRUE(SameAttr(d.att, kGiven));
  EXPECT_TRUE(SameAttr(d.lin.att, kGiven));
  TJwwEntAttr textAttr = kGiven;
  // Apart from the colour, the dimension's text must match the given record in full.
  textAttr.Col = 8;
  EXPECT_TRUE(SameAttr(d.txt.att, textAttr));
  // A plain text differs from a dimension's: it takes the given colour even though type 3 is
  // selected.
  EXPECT_EQ(jg.EntText[0].att.Col, kGiven.Col);

  jg.A_Mjs(0, 1, 1, 0, 4, 0);  // free type: the given colour stays
  jg.A_Dim(kGiven, 0, 0, 1, 0, 0, 0, 1, 0, u"d");
  EXPECT_EQ(jg.EntDim[1].txt.att.Col, kGiven.Col);
}

// Passing an entry of the list that is about to grow must be safe: the
// record is copied before the list moves.
TEST(BuildingGivenAttributes, EntryOfTheGrowingList) {
  TJGdata jg;
  // These 999 lines and the next one fill the first block of 1000, so the call after that must
  // move the list while its argument still refers to entry 999 in it.
  for (int i = 0; i < 999; ++i) jg.A_Line(0, 0, 1, i);
  jg.A_Line(kGiven, 0, 0, 2, 2);
  ASSERT_EQ(jg.EntLineN, 1000);
  jg.A_Line(jg.EntLine[999].att, 0, 0, 3, 3);
  ASSERT_EQ(jg.EntLineN, 1001);
  EXPECT_TRUE(SameAttr(jg.EntLine[1000].att, kGiven));
}

// Counts are public: a count set out of step with its list is mended by the
// next append instead of writing outside the list.
TEST(BuildingGivenAttributes, CountOutOfStepWithItsList) {
  TJGdata jg;
  // A negative count is treated as 0, so the circle lands in entry 0 and the count becomes 1.
  jg.EntCircN = -4;
  jg.A_Circle(kGiven, 0, 0, 1);
  EXPECT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntNo[0].no, 0);
  EXPECT_TRUE(SameAttr(jg.EntCirc[0].att, kGiven));
  jg.EntPntN = 5000;  // list still empty
  jg.A_Ten(3, 4);
  // A count ahead of its list is believed: the list is stretched to reach it, the point goes to
  // entry 5000, and the count moves on to 5001.
  EXPECT_EQ(jg.EntPntN, 5001);
  EXPECT_GE(jg.EntPnt.size(), 5001u);
  // Index entry 1, since the circle holds entry 0; the total EntN is not affected by the altered
  // count.
  EXPECT_EQ(jg.EntNo[1].no, 5000);
  EXPECT_EQ(jg.EntPnt[5000].px, 3.0);
}

}  // namespace
