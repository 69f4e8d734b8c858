// Whatever the command writer writes, the temp-file reader reads back: every
// entity kind with awkward values, saved in both encodings.
#include <gtest/gtest.h>

#include <string>  // std::u16string
#include <vector>  // std::vector

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/EntityAttributes.h"
#include "support/EveryKind.h"
#include "support/KindCounts.h"

namespace {

using enum jwwgaibu::EntKind;

using testsupport::ExpectAttr;
using testsupport::ScratchDir;
using testsupport::U16;
using testsupport::U8;

// A real as the file carries it: 15 significant digits.
double R(double v) { return ToReal(RealToStr(v)); }

// Read back, this is compared with == 0.0, which holds for either sign of zero, so the tests do
// not tell -0 from 0.
constexpr double kNegZero = -0.0;
constexpr double kTiny = 1e-5;
constexpr double kLong = 123456789012345.0;  // fifteen digits
constexpr double kFrac = 0.123456789012345;
constexpr double kThird = 1.0 / 3.0;  // more digits than the file keeps
constexpr double kHuge = 1e15;
constexpr double kSmall = -2.5e-7;

// 10 + 5120 + 1966080 = 1971210, the value expected back in the Color field of the solids.
const int kSolidColour = 10 + 20 * 256 + 30 * 65536;

// Blanks at both ends and two in a row inside show whether the text is trimmed or squeezed on the
// way; for 3 the result is " 壁 ｱｲｳ  x3 ".
std::u16string TextOf(int no) {
  return U16(" 壁 ｱｲｳ  x" + std::to_string(no) + " ");
}

// Every kind of entity command, with attributes in between.
void WriteEverything(TJGdata& w) {
  // The order matters: an attribute command holds for the entities written after it, so moving one
  // changes what the tests below must expect. The coordinates are mixed from the awkward constants
  // above.
  w.S_Init();
  w.WidF = true;
  w.S_LGrp(1);
  w.S_Lay(2);
  w.S_Col(3, 0);
  w.S_Ltp(4, 0);
  w.S_Wid(7);
  w.S_Line(kNegZero, kTiny, kLong, kThird);
  // Two segments sharing the point (kHuge, -kLong) are collected first, and S_PLine then writes
  // them as one curve. They come back as two lines with the same CrvNo.
  w.S_PLineSet(kFrac, kSmall, kHuge, -kLong);
  w.S_PLineSet(kHuge, -kLong, 0, 1);
  w.S_PLine();
  // Holds for the next entity only: the circle is expected back with 5, the arc after it with 0.
  w.S_Attr(5);
  w.S_Circle(kHuge, kSmall, kFrac);
  w.S_Arc(-1, kNegZero, 2.5, 30, kThird, 0.5, -45);
  // Points and marks take this colour, while arcs and dimension lines keep the 3 of S_Col.
  w.S_PCol(6, 0);
  w.S_Ten(kTiny, kLong);
  w.S_Mark(-kTiny, kFrac, 2.5, -45, 5);
  // Width 2.5, height 3.5, spacing 0.25 and colour 5 are expected back on the texts of all ten
  // numbers, though the first argument is 0.
  w.S_Mjs(0, 2.5, 3.5, 0.25, 5, 0);
  w.S_Mbs(4);
  w.S_Font(U16("ＭＳ 明朝"));
  for (int no = 0; no <= 9; ++no)
    w.S_Text(no, kThird, kNegZero, 1, kSmall, TextOf(no));
  // With an empty text the dimension gets its measured length: the line from (0, 0) to (3, 4) is 5
  // long and reads back as "5".
  w.S_Dim(0, 0, 3, 4, 1, 1, 2, 0, u"");
  w.S_Dim(kTiny, 0, kLong, 0, 0, 1, 0, 1, U16("12 ｍ"));
  // One colour for all the solids that follow; it is not repeated between them.
  w.S_SCol(kSolidColour);
  w.S_Solid2(0, 0, kTiny, kLong);
  w.S_Solid3(0, 0, 1, 0, kThird, kFrac);
  w.S_Solid4(0, 0, 1, 0, 1, 1, kNegZero, kHuge);
  w.S_SolidC(1, 2, 3, 0.5, 10, 20, 30, 5);
  // Comes back as kind kEntSldE, not under a kind named after D.
  w.S_SolidD(1, 2, kFrac, -1, 10, 20, kThird, 100);
  w.S_SolidO(1, 2, 3, 1, 0, kSmall, 360, 2);
  w.S_SolidG(1, 2, 3, 1, 0, 0, 90, kTiny);
}

// Everything is written on layer 1-2 with line type 4 and width 7; the
// colour and the attribute bits vary.
void ExpectWrittenAttr(const TJwwEntAttr& got, int col, int attr = 0) {
  // ExpectAttr takes the expected value first, the reverse of this helper. The default of 0 for
  // `attr` fits everything but the circle, the one entity written after S_Attr.
  ExpectAttr(TJwwEntAttr{0, 1, 2, col, 4, 7, attr}, got);
}

// The parameter is MojiCode: false for Windows-31J, true for UTF-8. The constructor makes the
// whole round trip, so each test starts from a freshly written and read drawing.
class WriteRead : public ::testing::TestWithParam<bool> {
 protected:
  // The writer is local and gone before a test runs, so `r` holds only what the file gave it.
  // EXPECT is used because gtest's ASSERT macros cannot be used in a constructor; if reading
  // fails, the counts asserted in the tests stop them before they index a list.
  WriteRead() {
    TJGdata w;
    w.MojiCode = GetParam();
    WriteEverything(w);
    const auto file = dir.path() / "JWC_TEMP.TXT";
    EXPECT_TRUE(w.SaveTempFile(file));
    EXPECT_TRUE(r.OpenTempFile(file));
  }
  ScratchDir dir;
  TJGdata r;
};

TEST_P(WriteRead, EncodingAndOrder) {
  // Only the writer was told the encoding; the reader has to find it in the file.
  EXPECT_EQ(r.MojiCode, GetParam());
  // The 26 entities in the order written: 7 from the first line to the mark, 10 texts, 2
  // dimensions and 7 solids. Attribute commands add no entry.
  const std::vector<int> kinds = {
      kEntLine, kEntLine, kEntLine, kEntCirc, kEntArc,  kEntPnt,  kEntMark,
      kEntText, kEntText, kEntText, kEntText, kEntText, kEntText, kEntText,
      kEntText, kEntText, kEntText, kEntDim,  kEntDim,  kEntSld2, kEntSld3,
      kEntSld4, kEntSldC, kEntSldE, kEntSldO, kEntSldG};
  std::vector<int> got;
  for (int i = 0; i < r.EntN; ++i) got.push_back(r.EntNo[i].yn);
  EXPECT_EQ(got, kinds);
  // Every kind that has a command is among them.
  const testsupport::KindCounts counts = testsupport::CountsByKind(r);
  // A kind that gains a command in kEveryKind fails here until WriteEverything writes one of it.
  for (const testsupport::KindRow& row : testsupport::kEveryKind) {
    if (!row.command.empty()) {
      EXPECT_GT(counts[static_cast<std::size_t>(row.kind)], 0)
          << "no " << row.name << " written and read back";
    }
  }
}

TEST_P(WriteRead, LinesAndPolyline) {
  ASSERT_EQ(r.EntLineN, 3);
  const auto& l = r.EntLine;
  ExpectWrittenAttr(l[0].att, 3);
  // 0 marks a line outside any curve; the two polyline segments share number 1.
  EXPECT_EQ(l[0].CrvNo, 0);
  EXPECT_EQ(l[0].x1, R(kNegZero));
  EXPECT_EQ(l[0].y1, R(kTiny));
  EXPECT_EQ(l[0].x2, R(kLong));
  // A third comes back as 0.333333333333333, so a comparison with kThird itself would fail.
  EXPECT_EQ(l[0].y2, R(kThird));
  EXPECT_EQ(l[1].CrvNo, 1);
  EXPECT_EQ(l[2].CrvNo, 1);
  EXPECT_EQ(l[1].x1, R(kFrac));
  EXPECT_EQ(l[1].y1, R(kSmall));
  EXPECT_EQ(l[1].x2, R(kHuge));
  EXPECT_EQ(l[1].y2, R(-kLong));
  EXPECT_EQ(l[2].x2, 0.0);
  EXPECT_EQ(l[2].y2, 1.0);
}

TEST_P(WriteRead, CirclesPointsMarks) {
  ASSERT_EQ(r.EntCircN, 1);
  ExpectWrittenAttr(r.EntCirc[0].att, 3, 5);
  EXPECT_EQ(r.EntCirc[0].cx, R(kHuge));
  EXPECT_EQ(r.EntCirc[0].cy, R(kSmall));
  EXPECT_EQ(r.EntCirc[0].cr, R(kFrac));

  ASSERT_EQ(r.EntArcN, 1);
  const auto& a = r.EntArc[0];
  ExpectWrittenAttr(a.att, 3);
  EXPECT_EQ(a.cx, -1.0);
  EXPECT_EQ(a.cy, 0.0);
  EXPECT_EQ(a.cr, 2.5);
  EXPECT_EQ(a.sa, 30.0);
  EXPECT_EQ(a.ea, R(kThird));
  EXPECT_EQ(a.he, 0.5);
  EXPECT_EQ(a.ka, -45.0);

  ASSERT_EQ(r.EntPntN, 1);
  ExpectWrittenAttr(r.EntPnt[0].att, 6);
  EXPECT_EQ(r.EntPnt[0].px, R(kTiny));
  EXPECT_EQ(r.EntPnt[0].py, R(kLong));

  ASSERT_EQ(r.EntMarkN, 1);
  const auto& m = r.EntMark[0];
  ExpectWrittenAttr(m.att, 6);
  EXPECT_EQ(m.px, R(-kTiny));
  EXPECT_EQ(m.py, R(kFrac));
  EXPECT_EQ(m.bai, 2.5);
  EXPECT_EQ(m.ang, -45.0);
  EXPECT_EQ(m.cod, 5);
}

TEST_P(WriteRead, TextsKeepBlanksJapaneseAndFont) {
  ASSERT_EQ(r.EntTextN, 10);
  for (int no = 0; no <= 9; ++no) {
    SCOPED_TRACE(no);
    const auto& t = r.EntText[no];
    ExpectWrittenAttr(t.att, 5);  // a text's colour is its text type's
    EXPECT_EQ(t.no, no);
    EXPECT_EQ(t.cc, 4);
    EXPECT_EQ(t.cn, 0);
    EXPECT_EQ(t.mw, 2.5);
    EXPECT_EQ(t.mh, 3.5);
    EXPECT_EQ(t.md, 0.25);
    EXPECT_EQ(t.x1, R(kThird));
    EXPECT_EQ(t.y1, 0.0);
    EXPECT_EQ(t.x2, 1.0);
    EXPECT_EQ(t.y2, R(kSmall));
    EXPECT_EQ(U8(t.fo), "ＭＳ 明朝");
    EXPECT_EQ(U8(t.st), U8(TextOf(no)));
  }
}

TEST_P(WriteRead, Dimensions) {
  ASSERT_EQ(r.EntDimN, 2);
  const auto& d = r.EntDim[0];
  ExpectWrittenAttr(d.att, 3);
  // The text of a dimension has its own attributes: colour 5 from the text settings, against 3 for
  // the line.
  EXPECT_EQ(d.txt.att.Col, 5);
  EXPECT_EQ(d.lin.x1, 0.0);
  EXPECT_EQ(d.lin.x2, 3.0);
  EXPECT_EQ(d.lin.y2, 4.0);
  // S_Dim is given no text type; its text is expected back as type 2.
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.x1, 1.0);
  EXPECT_EQ(d.txt.x2, 2.0);
  EXPECT_EQ(U8(d.txt.st), "5");
  const auto& e = r.EntDim[1];
  EXPECT_EQ(e.lin.x1, R(kTiny));
  EXPECT_EQ(e.lin.x2, R(kLong));
  EXPECT_EQ(e.txt.y2, 1.0);
  EXPECT_EQ(U8(e.txt.st), "12 ｍ");
  EXPECT_EQ(U8(e.txt.fo), "ＭＳ 明朝");
}

TEST_P(WriteRead, Solids) {
  ASSERT_EQ(r.EntSld2N, 1);
  EXPECT_EQ(r.EntSld2[0].Color, kSolidColour);
  // att.Col holds a small number even here; the full colour value is in Color alone.
  EXPECT_EQ(r.EntSld2[0].att.Col, 10);
  EXPECT_EQ(r.EntSld2[0].x2, R(kTiny));
  EXPECT_EQ(r.EntSld2[0].y2, R(kLong));

  ASSERT_EQ(r.EntSld3N, 1);
  EXPECT_EQ(r.EntSld3[0].Color, kSolidColour);
  EXPECT_EQ(r.EntSld3[0].x3, R(kThird));
  EXPECT_EQ(r.EntSld3[0].y3, R(kFrac));

  ASSERT_EQ(r.EntSld4N, 1);
  const auto& q = r.EntSld4[0];
  EXPECT_EQ(q.Color, kSolidColour);
  EXPECT_EQ(q.x2, 1.0);
  EXPECT_EQ(q.y3, 1.0);
  EXPECT_EQ(q.x4, 0.0);
  EXPECT_EQ(q.y4, R(kHuge));

  ASSERT_EQ(r.EntSldCN, 1);
  const auto& c = r.EntSldC[0];
  EXPECT_EQ(c.Color, kSolidColour);
  EXPECT_EQ(c.cr, 3.0);
  EXPECT_EQ(c.he, 0.5);
  EXPECT_EQ(c.ka, 10.0);
  EXPECT_EQ(c.sa, 20.0);
  EXPECT_EQ(c.da, 30.0);
  EXPECT_EQ(c.fl, 5);

  ASSERT_EQ(r.EntSldEN, 1);
  const auto& e = r.EntSldE[0];
  EXPECT_EQ(e.cr, R(kFrac));
  EXPECT_EQ(e.he, -1.0);
  EXPECT_EQ(e.da, R(kThird));
  EXPECT_EQ(e.fl, 100);

  ASSERT_EQ(r.EntSldON, 1);
  const auto& o = r.EntSldO[0];
  EXPECT_EQ(o.sa, R(kSmall));
  EXPECT_EQ(o.da, 360.0);
  EXPECT_EQ(o.ri, 2.0);

  ASSERT_EQ(r.EntSldGN, 1);
  EXPECT_EQ(r.EntSldG[0].Color, kSolidColour);
  EXPECT_EQ(r.EntSldG[0].ri, R(kTiny));
}

INSTANTIATE_TEST_SUITE_P(Encodings, WriteRead, ::testing::Bool(),
                         [](const auto& param) {
                           // Names the two runs of each test /Legacy and /Utf8; without this gtest
                           // would number them /0 and /1.
                           return param.param ? "Utf8" : "Legacy";
                         });

}  // namespace
