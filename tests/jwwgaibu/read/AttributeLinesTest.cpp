// Attribute lines, the point number and indexed points.
#include "ReaderFixture.h"

namespace {

using namespace readertest;

// --- Attribute lines ---------------------------------------------------------

TEST_F(Reader, FirstLineOfEachKindSetsTheHostsCurrentValue) {
  // Each attribute is given twice or more with different values: the first goes to the Cur fields,
  // while the entity at the end takes the last one.
  ASSERT_TRUE(
      Read("lc3\nlc5\nlt2\nlt4\nlw7\nlw9\n"
           "cn$\ncn\"$MS Gothic\ncn$B\n"
           "cn0 1.5 2.5 0.5 6\ncn0 9 9 9 9\ncn2\n"
           "0 0 1 1\n"));
  EXPECT_EQ(d.CurCol, 3);
  EXPECT_EQ(d.CurLtp, 2);
  EXPECT_EQ(d.CurWid, 7);
  EXPECT_TRUE(d.WidF);
  EXPECT_EQ(d.CurFont, u"MS Gothic");  // the first name that is not empty
  // The first "cn0" line fixes the type and its four values together; neither the second "cn0" nor
  // "cn2" changes them.
  EXPECT_EQ(d.CurMjs, 0);
  EXPECT_EQ(d.CurMjsW, 1.5);
  EXPECT_EQ(d.CurMjsH, 2.5);
  EXPECT_EQ(d.CurMjsD, 0.5);
  EXPECT_EQ(d.CurMjsC, 6);
  ASSERT_EQ(d.EntLineN, 1);
  const TJwwEntAttr& a = d.EntLine[0].att;
  EXPECT_EQ(a.Col, 5);
  EXPECT_EQ(a.Ltp, 4);
  EXPECT_EQ(a.Wid, 9);
}

TEST_F(Reader, NoWidthLineLeavesWidthsOff) {
  ASSERT_TRUE(Read("lc1\n"));
  EXPECT_FALSE(d.WidF);
}

TEST_F(Reader, TextsTakeTheirTypeFontAndBasePoint) {
  // Value n of "hcw" is the width of type n and value n of "hcc" its colour, so type 3 gets width
  // 3 and colour 13.
  ASSERT_TRUE(
      Read("hcw 1 2 3 4 5 6 7 8 9 10\nhcc 11 12 13 14 15 16 17 18 19 20\n"
           "lc9\ncn3\ncc5\ncn$Mincho\nch 1 2 3 4 \"a  b\n"  // type 3
           "cn0 1.5 2.5 0.5 6\ncc9\ncv 0 0 0 0 x\n"         // free type 0
           "cn12\nccx\nct 0 0 0 0 \"\n"                     // outside 1..10
           "cn0 7 7 7\nc2 0 0 0 0 y\n"));                   // too few sizes
  ASSERT_EQ(d.EntTextN, 4);
  const TJwwEntText& t = d.EntText[0];
  // The field no tells which command wrote the text: 0 for "ch", 1 for "cv", 6 for "ct" and 9 for
  // "c2". It is not the position in the list.
  EXPECT_EQ(t.no, 0);
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.cc, 5);
  EXPECT_EQ(t.mw, 3.0);
  // No height line was given, so this is the table's default and matches the width by chance of
  // the chosen type.
  EXPECT_EQ(t.mh, 3.0);
  EXPECT_EQ(t.att.Col, 13);  // from the type, not from "lc"
  EXPECT_EQ(t.x1, 1.0);
  EXPECT_EQ(t.y2, 4.0);
  EXPECT_EQ(t.fo, u"Mincho");
  // The opening quote is dropped and the double space kept. A quote with nothing behind it gives
  // an empty text, as the third one shows.
  EXPECT_EQ(t.st, u"a  b");
  const TJwwEntText& free = d.EntText[1];
  EXPECT_EQ(free.no, 1);
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.cc, 0);  // a digit above 8 gives 0
  EXPECT_EQ(free.mw, 1.5);
  EXPECT_EQ(free.mh, 2.5);
  EXPECT_EQ(free.md, 0.5);
  EXPECT_EQ(free.att.Col, 6);
  EXPECT_EQ(free.st, u"x");
  const TJwwEntText& outside = d.EntText[2];
  EXPECT_EQ(outside.no, 6);
  EXPECT_EQ(outside.cn, 12);
  // Type 12 has no table entry, so the sizes and colour 6 of the last complete "cn0" line stay in
  // force.
  EXPECT_EQ(outside.mw, 1.5);
  EXPECT_EQ(outside.att.Col, 6);
  EXPECT_EQ(outside.st, u"");
  EXPECT_EQ(d.EntText[3].no, 9);
  EXPECT_EQ(d.EntText[3].mw, 1.5);  // "cn0" with three values keeps sizes
}

TEST_F(Reader, DefaultFontAndFreeTypeBeforeAnyLine) {
  ASSERT_TRUE(Read("cn0\nch 0 0 0 0 a\n"));
  ASSERT_EQ(d.EntTextN, 1);
  EXPECT_EQ(U8(d.EntText[0].fo), "<ＭＳ ゴシック>");
  // A bare "cn0" selects the free type with its starting size 2.0, not the 3.0 of the table's
  // types.
  EXPECT_EQ(d.EntText[0].mw, 2.0);
  EXPECT_EQ(d.EntText[0].att.Col, 1);
}

TEST_F(Reader, PointColourAndSolidColour) {
  ASSERT_TRUE(
      Read("lc4\npn7\npt 1 2\npt 1 2 3 4 5\n0 0 1 1\n"
           "lc10 65280\nsl 0 0 1 1\nlc10\nsl 0 0 2 2\nlc3 99\n"
           "sl 0 0 3 3\n"));
  // The number of values picks the kind: "pt" with two gives a point, with five a mark. Both take
  // their pen from "pn", while the plain line takes it from "lc".
  ASSERT_EQ(d.EntPntN, 1);
  EXPECT_EQ(d.EntPnt[0].att.Col, 7);
  ASSERT_EQ(d.EntMarkN, 1);
  EXPECT_EQ(d.EntMark[0].att.Col, 7);
  EXPECT_EQ(d.EntLine[0].att.Col, 4);
  ASSERT_EQ(d.EntSld2N, 3);
  EXPECT_EQ(d.EntSld2[0].Color, 65280);
  EXPECT_EQ(d.EntSld2[0].att.Col, 10);
  EXPECT_EQ(d.EntSld2[1].Color, 65280);  // "lc10" alone keeps it
  EXPECT_EQ(d.EntSld2[2].Color, 65280);  // only colour 10 carries one
  EXPECT_EQ(d.EntSld2[2].att.Col, 3);
}

TEST_F(Reader, AttributeBitsAndPointNumberServeOneEntity) {
  ASSERT_TRUE(
      Read("z1\nz3\nz1\nhhp7\nci 0 0 1\nci 0 0 2\n"
           "z5\nhhp12ln\n0 0 1 1\n0 0 2 2\n"
           "z2\nhhp3ci4\nmsg\n1 1 2 2\ncs 0 0 1 0 10\n"));
  ASSERT_EQ(d.EntCircN, 2);
  // "zN" sets bit N-1 and setting it again changes nothing: "z1", "z3", "z1" give 1 | 4 = 5, where
  // adding would give 6. The first circle uses the bits up, so the second has 0.
  EXPECT_EQ(d.EntCirc[0].att.Attr, 5);
  EXPECT_EQ(d.EntCirc[0].att.IPNo, 7);
  EXPECT_EQ(d.EntCirc[1].att.Attr, 0);
  EXPECT_EQ(d.EntCirc[1].att.IPNo, 0);
  // Three coordinate lines were read, but the one after "msg" is held for the dimension and does
  // not enter EntLine.
  ASSERT_EQ(d.EntLineN, 2);
  EXPECT_EQ(d.EntLine[0].att.Attr, 16);
  EXPECT_EQ(d.EntLine[0].att.IPNo, 12);
  EXPECT_EQ(d.EntLine[1].att.Attr, 0);
  // The held dimension line takes them; the dimension itself does not.
  ASSERT_EQ(d.EntDimN, 1);
  EXPECT_EQ(d.EntDim[0].lin.att.Attr, 2);
  EXPECT_EQ(d.EntDim[0].lin.att.IPNo, 3);
  EXPECT_EQ(d.EntDim[0].att.Attr, 0);
}

TEST_F(Reader, PointNumberMarkers) {
  // A number may be followed by ln, ci or ch. Text behind the marker can be dropped, as in
  // "hhp3ci4", yet "hhp8ln9ch" gives 0 and not 8. An unknown ending or a space before the digits
  // gives 0 as well, while a minus sign is accepted.
  struct {
    const char* line;
    int ipno;
  } const cases[] = {
      {"hhp7", 7},  {"hhp12ln", 12}, {"hhp3ci4", 3}, {"hhp45ch", 45},
      {"hhpch", 0}, {"hhp5x", 0},    {"hhp", 0},     {"hhp8ln9ch", 0},
      {"hhp 6", 0}, {"hhp-2", -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A new drawing per case, so no point number is left over and the one point at index 0 belongs
    // to this line.
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(
        dir.Write("p.txt", std::string(c.line) + "\npt 0 0\n")));
    ASSERT_EQ(data.EntPntN, 1);
    EXPECT_EQ(data.EntPnt[0].att.IPNo, c.ipno);
  }
}

TEST_F(Reader, IndexedPoints) {
  // The ending sets sta: none 0, "-" 1, ln 2, ci 3, ch 4. Indexes 1 to 99 can be stored; 0 and 100
  // are dropped.
  struct {
    const char* line;
    int index;  // 0: nothing stored
    int sta;
  } const cases[] = {
      {"hp5 1.5 -2", 5, 0},       {"hp5- 1.5 -2", 5, 1},
      {"hp12ln 1.5 -2", 12, 2},   {"hp3ci 1.5 -2", 3, 3},
      {"hp99ch 1.5 -2 7", 99, 4}, {"hp7-ch 1.5 -2", 0, 4},  // "7-" is no number
      {"hp0 1 2", 0, 0},          {"hp100 1 2", 0, 0},
      {"hp 1 2", 0, 0},           {"hp- 1 2", 0, 0},
      {"hpx 1 2", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TJGdata data;
    // The file is this one line without a line end, so the reader must also handle an unfinished
    // last line.
    ASSERT_TRUE(data.OpenTempFile(dir.Write("p.txt", c.line)));
    EXPECT_EQ(data.IPointN, c.index ? 1 : 0);
    EXPECT_EQ(data.EntN, 0);
    // Where nothing is stored there is no point to look at, and the table's sta is not used.
    if (!c.index) continue;
    const TJwwIndPoint& p = data.IPoints[c.index];
    EXPECT_TRUE(p.flg);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2.0);
    EXPECT_EQ(p.sta, c.sta);
  }
}

TEST_F(Reader, IndexedPointGivenTwiceKeepsTheSecondAndCountsBoth) {
  ASSERT_TRUE(Read("hp5 1 2\nhp5ln 3 4\nhp6 1\n"));
  EXPECT_EQ(d.IPointN, 2);
  EXPECT_EQ(d.IPoints[5].x, 3.0);
  EXPECT_EQ(d.IPoints[5].sta, 2);
  // "hp6 1" has no second coordinate, so it is neither stored nor counted; the count of 2 comes
  // from the two lines for point 5.
  EXPECT_FALSE(d.IPoints[6].flg);
}

}  // namespace
