// Entity lines, polyline runs and dimension sequences.
#include "ReaderFixture.h"

namespace {

using namespace readertest;

// --- Entity lines ------------------------------------------------------------

TEST_F(Reader, FieldCountsChooseTheKind) {
  // Field counts include the keyword: "ci 1 2 3" has four and is a circle, five or seven fields
  // give nothing, and eight or more give an arc. Four fields that no keyword claims are a line,
  // with a word read as 0, so "pt 1 2 3" runs from (0, 1) to (2, 3).
  struct {
    const char* line;
    std::vector<int> kinds;
  } const cases[] = {
      {"ci 1 2 3", {kEntCirc}},
      {"ci 1 2 3 ", {}},  // a trailing blank makes five fields
      {"ci 1 2 3 4", {}},
      {"ci 1 2 3 4 5 6", {}},
      {"ci 1 2 3 4 5 6 7", {kEntArc}},
      {"ci 1 2 3 4 5 6 7 8", {kEntArc}},
      {"pt 1 2", {kEntPnt}},
      {"pt 1 2 3", {kEntLine}},  // a line from (0, 1)
      {"pt 1 2 3 4", {}},
      {"pt 1 2 3 4 5", {kEntMark}},
      {"BL 1 2", {}},
      {"BL 1 2 door", {kEntBlk}},
      {"sl 1 2 3 4", {kEntSld2}},
      {"sl 1 2 3 4 5", {}},
      {"sl 1 2 3 4 5 6", {kEntSld3}},
      {"sl 1 2 3 4 5 6 7", {}},
      {"sl 0 0 1 0 1 1 0 1", {kEntSld4}},
      {"sc 1 2 3 4 5 6 7 8", {kEntSldC}},
      {"se 1 2 3 4 5 6 7 8", {kEntSldE}},
      {"so 1 2 3 4 5 6 7 8", {kEntSldO}},
      {"sg 1 2 3 4 5 6 7 8", {kEntSldG}},
      {"sg 1 2 3 4 5 6 7", {}},
      {"ch 1 2 3 4", {}},
      {"cx 1 2 3 4 5", {}},
      {"Ch 1 2 3", {kEntLine}},  // keywords are case-sensitive
      {"1 2 3 4", {kEntLine}},
      {"1 2 3", {}},
      {"1 2 3 4 5", {}},
      {"unknown", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A second file adds to what a reader already holds, so each case gets a new one.
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("e.txt", c.line)));
    EXPECT_EQ(data.EntN, static_cast<int>(c.kinds.size()));
    // EntNo grows in blocks and can be longer than EntN, and a wrong count above does not stop the
    // test, so the loop is bounded by both lengths.
    for (std::size_t i = 0; i < c.kinds.size() && i < data.EntNo.size(); ++i)
      EXPECT_EQ(data.EntNo[i].yn, c.kinds[i]);
  }
}

TEST_F(Reader, EntityRecords) {
  // The attribute lines come first because an entity takes the attributes in force when it is
  // read.
  ASSERT_TRUE(
      Read("lg1\nly2\nlc3\nlt4\nlw5\n"
           "ci 1 2 3\n"
           "ci 1 2 3 4 5 6 7\n"
           "pt 1 2 3 4 5.9\n"
           "BL 1 2 door 9\n"
           "sc 1 2 3 4 5 6 7 8\n"
           "se 1 2 3 4 5 6 7 -8\n"
           "so 1 2 3 4 5 6 7 8.5\n"
           "sg 1 2 3 4 5 6 7 0.5\n"
           "1.5 -2.5 3e2 .5\n"));
  ExpectConsistentIndex(d);
  EXPECT_EQ(Kinds(),
            (std::vector<int>{kEntCirc, kEntArc, kEntMark, kEntBlk, kEntSldC,
                              kEntSldE, kEntSldO, kEntSldG, kEntLine}));
  const TJwwEntAttr& a = d.EntCirc[0].att;
  EXPECT_EQ(a.LGrp, 1);
  EXPECT_EQ(a.Lay, 2);
  EXPECT_EQ(a.Col, 3);
  EXPECT_EQ(a.Ltp, 4);
  EXPECT_EQ(a.Wid, 5);
  EXPECT_EQ(d.EntCirc[0].cr, 3.0);
  const TJwwEntArc& arc = d.EntArc[0];
  EXPECT_EQ(arc.cx, 1.0);
  EXPECT_EQ(arc.sa, 4.0);
  EXPECT_EQ(arc.ea, 5.0);
  EXPECT_EQ(arc.he, 6.0);
  EXPECT_EQ(arc.ka, 7.0);
  const TJwwEntMark& mark = d.EntMark[0];
  EXPECT_EQ(mark.bai, 3.0);
  EXPECT_EQ(mark.ang, 4.0);
  EXPECT_EQ(mark.cod, 0);  // not an integer
  EXPECT_EQ(d.EntBlk[0].nam, u"door");
  EXPECT_EQ(d.EntBlk[0].py, 2.0);
  // Round solids take flatness and tilt before the two angles.
  EXPECT_EQ(d.EntSldC[0].he, 4.0);
  EXPECT_EQ(d.EntSldC[0].ka, 5.0);
  EXPECT_EQ(d.EntSldC[0].sa, 6.0);
  EXPECT_EQ(d.EntSldC[0].da, 7.0);
  // The ninth field is an integer that keeps its sign for sc and se, and a real number for so and
  // sg.
  EXPECT_EQ(d.EntSldC[0].fl, 8);
  EXPECT_EQ(d.EntSldE[0].fl, -8);
  EXPECT_EQ(d.EntSldO[0].ri, 8.5);
  EXPECT_EQ(d.EntSldG[0].ri, 0.5);
  EXPECT_EQ(d.EntSldG[0].att.Col, 3);
  const TJwwEntLine& line = d.EntLine[0];
  EXPECT_EQ(line.x1, 1.5);
  EXPECT_EQ(line.y1, -2.5);
  EXPECT_EQ(line.x2, 300.0);
  EXPECT_EQ(line.y2, 0.5);
  EXPECT_EQ(line.CrvNo, 0);
}

TEST_F(Reader, ManyEntitiesGrowTheListsInBlocks) {
  std::string lines;
  // One line more than a block of 1000, with the line's index as its y2 so that a misplaced record
  // shows.
  for (int k = 0; k < 1001; ++k) lines += "0 0 1 " + std::to_string(k) + "\n";
  ASSERT_TRUE(Read(lines + "ci 0 0 1\n"));
  EXPECT_EQ(d.EntLineN, 1001);
  // The size is the room, not the count: 1001 lines take two blocks, one circle takes a whole
  // block, and the 1002 index entries take two.
  EXPECT_EQ(d.EntLine.size(), 2000u);
  EXPECT_EQ(d.EntLine[1000].y2, 1000.0);
  EXPECT_EQ(d.EntCirc.size(), 1000u);
  EXPECT_EQ(d.EntNo.size(), 2000u);
  ExpectConsistentIndex(d);
}

// Corners closer than the tolerance count as one, and the first of them is kept. A four-corner
// solid with one repeated corner becomes a triangle of the others in their order, and with only
// two distinct corners it becomes a two-point solid. A three-corner solid shrinks only when
// neighbours in the list coincide, so P1 = P3 alone stays a triangle.
TEST_F(Reader, SolidReductions) {
  struct {
    const char* line;
    int kind;
    std::vector<double> corners;  // x, y pairs in order
  } const cases[] = {
      {"sl 1 2 3 4", kEntSld2, {1, 2, 3, 4}},
      {"sl 0 0 0 0 5 5", kEntSld2, {0, 0, 5, 5}},                // P1 = P2
      {"sl 0 0 5 5 5 5", kEntSld2, {0, 0, 5, 5}},                // P2 = P3
      {"sl 0 0 5 5 0 0", kEntSld3, {0, 0, 5, 5, 0, 0}},          // P1 = P3 only
      {"sl 0 0 1e-13 0 5 5", kEntSld2, {0, 0, 5, 5}},            // within 1e-12
      {"sl 0 0 1e-11 0 5 5", kEntSld3, {0, 0, 1e-11, 0, 5, 5}},  // beyond it
      {"sl 0 0 1 0 1 1", kEntSld3, {0, 0, 1, 0, 1, 1}},
      {"sl 0 0 0 0 0 0 7 7", kEntSld2, {0, 0, 7, 7}},        // P1 = P2 = P3
      {"sl 0 0 1 1 1 1 1 1", kEntSld2, {0, 0, 1, 1}},        // P2 = P3 = P4
      {"sl 0 0 0 0 2 2 2 2", kEntSld2, {0, 0, 2, 2}},        // P1 = P2, P3 = P4
      {"sl 0 0 1 0 1 1 0 0", kEntSld3, {0, 0, 1, 0, 1, 1}},  // P4 = P1
      {"sl 0 0 1 0 1 1 1 0", kEntSld3, {0, 0, 1, 0, 1, 1}},  // P4 = P2
      {"sl 0 0 1 0 1 1 1 1", kEntSld3, {0, 0, 1, 0, 1, 1}},  // P4 = P3
      {"sl 0 0 1 0 0 0 1 1", kEntSld3, {0, 0, 1, 0, 1, 1}},  // P3 = P1
      {"sl 0 0 1 0 1 0 1 1", kEntSld3, {0, 0, 1, 0, 1, 1}},  // P3 = P2
      {"sl 0 0 0 0 1 0 1 1", kEntSld3, {0, 0, 1, 0, 1, 1}},  // P2 = P1 only
      {"sl 0 0 1 0 1 1 0 1", kEntSld4, {0, 0, 1, 0, 1, 1, 0, 1}},  // a square
      {"sl 0 0 1 0 1 1 0 1 9",
       kEntSld4,
       {0, 0, 1, 0, 1, 1, 0, 1}},  // extra field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TJGdata data;
    // The second field of lc10 is the colour that solids carry in Color, so all three kinds are
    // checked for it too.
    ASSERT_TRUE(data.OpenTempFile(
        dir.Write("s.txt", std::string("lc10 255\n") + c.line)));
    ASSERT_EQ(data.EntN, 1);
    // The kind decides which list is read below; with another kind that list could be empty, so
    // the test must stop here.
    ASSERT_EQ(data.EntNo[0].yn, c.kind);
    std::vector<double> got;
    int color = 0;
    if (c.kind == kEntSld2) {
      const auto& s = data.EntSld2[0];
      got = {s.x1, s.y1, s.x2, s.y2};
      color = s.Color;
    } else if (c.kind == kEntSld3) {
      const auto& s = data.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
      color = s.Color;
    } else {
      const auto& s = data.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
      color = s.Color;
    }
    EXPECT_EQ(got, c.corners);
    EXPECT_EQ(color, 255);
  }
}

// --- Polylines and dimensions
// -------------------------------------------------

TEST_F(Reader, PolylineRuns) {
  ASSERT_TRUE(
      Read("0 0 1 1\npl\n0 0 1 1\n1 1 2 2\n2 2 3 3\n#\n3 3 4 4\n"
           "pl\n4 4 5 5\n"));
  ASSERT_EQ(d.EntLineN, 6);
  const int expected[] = {0, 1, 1, 1, 0, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d.EntLine[i].CrvNo, expected[i]) << i;
}

TEST_F(Reader, WhatEndsAPolylineRun) {
  // A change of attribute, font or text type ends the run, and so does a stored entity other than
  // a plain line. Names, header lines, points, unknown words and an entity line with a wrong field
  // count leave it open: "ci 1 2 3 4 5" stores nothing, so the run goes on.
  struct {
    const char* between;
    int crvNo;  // of the line after it
  } const cases[] = {
      {"#", 0},
      {"lc2", 0},
      {"lt2", 0},
      {"lw2", 0},
      {"cn$x", 0},
      {"cn1", 0},
      {"cc1", 0},
      {"pn2", 0},
      {"lg1", 0},
      {"ly1", 0},
      {"ci 0 0 1", 0},
      {"sl 0 0 1 1", 0},
      {"ch 0 0 1 0 a", 0},
      {"pl", 2},
      {"z1", 1},
      {"hp1 0 0", 1},
      {"hhp1", 1},
      {"hk 0", 1},
      {"lgnX", 1},
      {"lynX", 1},
      {"bz", 1},
      {"file=x", 1},
      {"hrgb 1 2 3 4 5 6 7 8", 1},
      {"unknown", 1},
      {"ci 1 2 3 4 5", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.between);
    TJGdata data;
    // The line under test stands inside run 1, so the number after it tells the outcome: 0 for
    // ended, 1 for still open, 2 for a new run.
    ASSERT_TRUE(data.OpenTempFile(dir.Write(
        "p.txt", std::string("pl\n0 0 1 1\n") + c.between + "\n1 1 2 2\n")));
    ASSERT_EQ(data.EntLineN, 2);
    EXPECT_EQ(data.EntLine[0].CrvNo, 1);
    EXPECT_EQ(data.EntLine[1].CrvNo, c.crvNo);
  }
}

TEST_F(Reader, DimensionSequences) {
  // After msg a plain line is held instead of stored, and cs joins it with its text into one
  // dimension and closes the mode. Outside the mode the same two lines give a line and a text.
  struct {
    const char* name;
    const char* lines;
    std::vector<int> kinds;
    double lineX1;  // of the dimension's line, when there is one
  } const cases[] = {
      {"msg, line, cs", "msg\n5 6 7 8\ncs 1 2 3 4 \"10 mm", {kEntDim}, 5},
      {"msg, line, ch gives a text",
       "msg\n5 6 7 8\nch 1 2 3 4 a",
       {kEntText},
       0},
      {"the second line replaces the first",
       "msg\n5 6 7 8\n9 9 9 9\ncs 1 2 3 4 a",
       {kEntDim},
       9},
      {"no line: the starting line", "msg\ncs 1 2 3 4 a", {kEntDim}, 0},
      {"attribute lines keep the mode",
       "msg\n5 6 7 8\nlc2\nz1\ncs 1 2 3 4 a",
       {kEntDim},
       5},
      {"an entity closes the mode",
       "msg\n5 6 7 8\nci 0 0 1\ncs 1 2 3 4 a",
       {kEntCirc, kEntText},
       0},
      {"# closes the mode", "msg\n5 6 7 8\n#\ncs 1 2 3 4 a", {kEntText}, 0},
      {"pl closes the mode",
       "msg\npl\n5 6 7 8\ncs 1 2 3 4 a",
       {kEntLine, kEntText},
       0},
      {"a dimension closes the mode",
       "msg\n5 6 7 8\ncs 1 2 3 4 a\n1 1 2 2\ncs 1 2 3 4 b",
       {kEntDim, kEntLine, kEntText},
       5},
      {"cs with too few fields waits",
       "msg\n5 6 7 8\ncs 1 2\ncs 1 2 3 4 a",
       {kEntDim},
       5},
      {"cs outside the mode is a text",
       "5 6 7 8\ncs 1 2 3 4 a",
       {kEntLine, kEntText},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("m.txt", c.lines)));
    std::vector<int> kinds;
    for (int i = 0; i < data.EntN; ++i) kinds.push_back(data.EntNo[i].yn);
    EXPECT_EQ(kinds, c.kinds);
    // Cases without a dimension have no line to compare, and their lineX1 is not used.
    if (data.EntDimN > 0) {
      EXPECT_EQ(data.EntDim[0].lin.x1, c.lineX1);
    }
  }
}

TEST_F(Reader, DimensionRecord) {
  ASSERT_TRUE(
      Read("hcc 1 2 3 4 5 6 7 8 9 10\nlg3\nlc4\ncn2\nmsg\nlc6\n"
           "5 6 7 8\nlc5\ncs 1 2 3 4 \"1 000\n"));
  ASSERT_EQ(d.EntDimN, 1);
  // The held line and the text live only inside the dimension and are not counted in their own
  // lists.
  EXPECT_EQ(d.EntLineN, 0);
  EXPECT_EQ(d.EntTextN, 0);
  // Each part gets its colour from a different place: the line from lc6, in force when it was
  // read, the dimension from lc5, in force at cs, and the text from its type, where hcc gives type
  // 2 the colour 2.
  const TJwwEntDim& dim = d.EntDim[0];
  EXPECT_EQ(dim.att.Col, 5);
  EXPECT_EQ(dim.att.LGrp, 3);
  EXPECT_EQ(dim.lin.att.Col, 6);
  EXPECT_EQ(dim.lin.CrvNo, 0);
  EXPECT_EQ(dim.lin.y2, 8.0);
  EXPECT_EQ(dim.txt.no, 2);
  EXPECT_EQ(dim.txt.cn, 2);
  EXPECT_EQ(dim.txt.att.Col, 2);
  EXPECT_EQ(dim.txt.x2, 3.0);
  // The opening quote is dropped, and the blank that splits the text into two fields is kept.
  EXPECT_EQ(dim.txt.st, u"1 000");
  // The held line keeps its values after cs has used it.
  EXPECT_EQ(d.EntSunLine.x1, 5.0);
}

}  // namespace
