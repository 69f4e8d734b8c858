// The entity commands: the exact lines of every kind, and the degenerate
// cases that write nothing.
#include <gtest/gtest.h>

#include <cmath>       // INFINITY, NAN
#include <functional>  // std::function
#include <string>      // std::string
#include <vector>      // std::vector

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/CommandLines.h"

namespace {

using testsupport::Lines;
using testsupport::U16;
using testsupport::Written;

struct Case {
  const char* name;
  std::function<void(TJGdata&)> call;
  // The complete output after S_Init, in order. An empty list means the shape must be skipped as
  // degenerate.
  Lines written;
};

// Each case on a fresh object.
void RunCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, so a polyline buffer or a count changed by one case cannot reach
    // the next.
    TJGdata j;
    j.S_Init();
    c.call(j);
    // Compares the whole list, so an unexpected extra line fails the case as well.
    EXPECT_EQ(Written(j), c.written);
  }
}

// Shapes too small to draw are left out. A line is skipped only when both its differences are
// within the tolerance, so a vertical one is kept: offsets of 5e-11 write nothing, 1e-9 is
// written. A radius must be above 1e-10, which also rules out negative ones, whereas a flatness
// may be negative and only has to differ from zero.
TEST(EntityCommands, LinesPointsMarksCircles) {
  RunCases({
      {"line", [](TJGdata& d) { d.S_Line(-1.5, 2, 3, 4); }, {"-1.5 2 3 4"}},
      {"line shorter than the tolerance",
       [](TJGdata& d) { d.S_Line(0, 0, 5e-11, -5e-11); },
       {}},
      {"line just long enough",
       [](TJGdata& d) { d.S_Line(0, 0, 1e-9, 0); },
       {"0 0 1E-9 0"}},
      {"vertical line", [](TJGdata& d) { d.S_Line(1, 0, 1, 2); }, {"1 0 1 2"}},
      {"point", [](TJGdata& d) { d.S_Ten(1, -2); }, {"pt 1 -2"}},
      {"mark normalised",
       [](TJGdata& d) { d.S_Mark(1, 2, 0, 45, 20); },
       {"pt 1 2 1 45 -3"}},
      {"mark codes at the ends",
       [](TJGdata& d) {
         // -7 and 11 are kept as given, while -8 just below them and 20 in the case above turn
         // into -3. The third value becomes 1 when it is 0 or as close to it as 1e-11. Other
         // values stay, negative ones included.
         d.S_Mark(0, 0, 2, 0, -7);
         d.S_Mark(0, 0, -0.5, 0, 11);
         d.S_Mark(0, 0, 1e-11, 0, -8);
       },
       {"pt 0 0 2 0 -7", "pt 0 0 -0.5 0 11", "pt 0 0 1 0 -3"}},
      {"circle", [](TJGdata& d) { d.S_Circle(1, 2, 2); }, {"ci 1 2 2"}},
      {"circle of radius 1e-10",
       [](TJGdata& d) { d.S_Circle(1, 2, 1e-10); },
       {}},
      {"circle of negative radius",
       [](TJGdata& d) { d.S_Circle(1, 2, -3); },
       {}},
      {"arc",
       [](TJGdata& d) { d.S_Arc(0, 0, 5, 0, 90, 0.5, 30); },
       {"ci 0 0 5 0 90 0.5 30"}},
      {"arc of negative flatness",
       [](TJGdata& d) { d.S_Arc(0, 0, 5, 0, 90, -1, 0); },
       {"ci 0 0 5 0 90 -1 0"}},
      {"arc of flatness 0",
       [](TJGdata& d) { d.S_Arc(0, 0, 5, 0, 90, 0, 0); },
       {}},
      {"arc of radius 0",
       [](TJGdata& d) { d.S_Arc(0, 0, 0, 0, 90, 1, 0); },
       {}},
  });
}

// S_PLineSet collects segments and S_PLine writes them between "pl" and "#". S_PLineStart and
// S_PLineEnd write the same two lines directly, without the buffer.
TEST(EntityCommands, Polylines) {
  RunCases({
      {"two segments, the first degenerate",
       [](TJGdata& d) {
         // The frame depends on the number of buffered segments, not on how many are written. This
         // first one has no length and is skipped, yet the remaining line still stands between
         // "pl" and "#".
         d.S_PLineSet(0, 0, 0, 0);
         d.S_PLineSet(1, 1, 2, 2);
         d.S_PLine();
       },
       {"pl", "1 1 2 2", "#"}},
      {"one segment is a plain line",
       [](TJGdata& d) {
         // A single buffered segment needs no frame and comes out as an ordinary line.
         d.S_PLineSet(1, 1, 2, 2);
         d.S_PLine();
       },
       {"1 1 2 2"}},
      {"empty buffer", [](TJGdata& d) { d.S_PLine(); }, {}},
      {"written twice, the buffer stays",
       [](TJGdata& d) {
         d.S_PLineSet(0, 0, 1, 0);
         d.S_PLineSet(1, 0, 1, 1);
         d.S_PLine();
         // Writing does not empty the buffer, so a caller starting a new polyline must call
         // S_PLineReset or the old segments are written again.
         d.S_PLine();
       },
       {"pl", "0 0 1 0", "1 0 1 1", "#", "pl", "0 0 1 0", "1 0 1 1", "#"}},
      {"reset empties the buffer",
       [](TJGdata& d) {
         d.S_PLineSet(0, 0, 1, 0);
         d.S_PLineReset();
         d.S_PLine();
       },
       {}},
      {"a count past the buffer reads only the buffer",
       [](TJGdata& d) {
         d.S_PLineSet(0, 0, 1, 0);
         d.S_PLineSet(1, 0, 1, 1);
         // t_PLineN is public and may disagree with the buffer. Only the two segments really
         // stored may be read.
         d.t_PLineN = 50;
         d.S_PLine();
       },
       {"pl", "0 0 1 0", "1 0 1 1", "#"}},
      {"direct",
       [](TJGdata& d) {
         // Calls placed between start and end go straight to the command list. Here the frame is
         // kept even around a single line.
         d.S_PLineStart();
         d.S_Line(0, 0, 1, 0);
         d.S_PLineEnd();
       },
       {"pl", "0 0 1 0", "#"}},
  });
  // Checks the buffer itself: it holds one entry per segment, not blocks as the command list does,
  // and the reset gives its memory back.
  TJGdata j;
  j.S_PLineSet(0, 0, 1, 0);
  j.S_PLineSet(1, 0, 1, 1);
  EXPECT_EQ(j.t_PLineN, 2);
  EXPECT_EQ(j.t_PLine.size(), 2u);
  // The fourth argument of the second S_PLineSet call, which shows that the segments are stored in
  // the order of the calls.
  EXPECT_EQ(j.t_PLine[1].y2, 1.0);
  j.S_PLineReset();
  EXPECT_EQ(j.t_PLineN, 0);
  EXPECT_EQ(j.t_PLine.capacity(), 0u);
}

// Numbers 1 to 9 choose their own keyword. 0 and everything outside that range fall back to "ch",
// including 10 directly above it and INT_MIN, so an unknown number still writes the text and must
// not read outside a table.
TEST(EntityCommands, TextKeywords) {
  const struct {
    int no;
    const char* keyword;
  } table[] = {{-1, "ch"}, {0, "ch"},  {1, "cv"},  {2, "cs"},      {3, "cr"},
               {4, "co"},  {5, "cp"},  {6, "ct"},  {7, "ck"},      {8, "cz"},
               {9, "c2"},  {10, "ch"}, {12, "ch"}, {INT_MIN, "ch"}};
  for (const auto& t : table) {
    SCOPED_TRACE(t.no);
    TJGdata j;
    j.S_Text(t.no, 1, 2, 3, 4, u"x");
    EXPECT_EQ(Written(j), Lines{std::string(t.keyword) + " 1 2 3 4 \"x"});
  }
}

// A text is skipped when the second pair is zero within the tolerance or when the text is blank.
// The second pair is judged alone: 5 5 followed by 0 0 writes nothing although the two pairs are
// far apart. Full-width blanks and control characters count as blank, but blanks around real
// characters are kept. The opening quote is never closed and quotes inside are not escaped, since
// the reader takes the rest of the line as one field.
TEST(EntityCommands, Texts) {
  RunCases({
      {"blanks inside and around are kept",
       [](TJGdata& d) { d.S_Text(0, 0, 0, 1, 0, U16(" 壁 ｱｲ  b ")); },
       {"ch 0 0 1 0 \" 壁 ｱｲ  b "}},
      {"second pair zero",
       [](TJGdata& d) { d.S_Text(0, 5, 5, 0, 0, u"x"); },
       {}},
      {"second pair within the tolerance",
       [](TJGdata& d) { d.S_Text(0, 5, 5, 1e-10, -1e-10, u"x"); },
       {}},
      {"second pair tested by itself, not against the first",
       [](TJGdata& d) { d.S_Text(0, 0, 5e-11, 0, 1e-9, u"x"); },
       {"ch 0 5E-11 0 1E-9 \"x"}},
      {"three full-width blanks",
       [](TJGdata& d) { d.S_Text(0, 0, 0, 1, 0, U16("　　　")); },
       {}},
      {"blanks and control characters",
       [](TJGdata& d) { d.S_Text(0, 0, 0, 1, 0, u" \t\r\n\x1f"); },
       {}},
      {"empty", [](TJGdata& d) { d.S_Text(0, 0, 0, 1, 0, u""); }, {}},
      {"a double quote inside",
       [](TJGdata& d) { d.S_Text(0, 0, 0, 1, 0, u"\"a\""); },
       {"ch 0 0 1 0 \"\"a\""}},
  });
}

// A dimension is three lines: "msg", the measured line and a "cs" text. If the line or the second
// text pair is degenerate, none of the three may appear. A blank text is replaced by the length,
// so 0 0 to 3 4 gives sqrt(9 + 16) = 5. That length is rounded to 1e-10, turning 0.12345678901234
// into 0.123456789. Rounding must not go through an integer type, because 1e150 would not fit.
TEST(EntityCommands, Dimensions) {
  RunCases({
      {"measured length",
       [](TJGdata& d) { d.S_Dim(0, 0, 3, 4, 1, 1, 2, 0, u""); },
       {"msg", "0 0 3 4", "cs 1 1 2 0 \"5"}},
      {"blank text is measured",
       [](TJGdata& d) { d.S_Dim(0, 0, 0, 1.25, 1, 1, 0, 1, U16(" 　")); },
       {"msg", "0 0 0 1.25", "cs 1 1 0 1 \"1.25"}},
      {"length rounded to 1e-10",
       [](TJGdata& d) { d.S_Dim(0, 0, 0.12345678901234, 0, 0, 0, 1, 0, u""); },
       {"msg", "0 0 0.12345678901234 0", "cs 0 0 1 0 \"0.123456789"}},
      {"given text",
       [](TJGdata& d) { d.S_Dim(0, 0, 3, 4, 1, 1, 2, 0, U16("5 m")); },
       {"msg", "0 0 3 4", "cs 1 1 2 0 \"5 m"}},
      {"degenerate line",
       [](TJGdata& d) { d.S_Dim(1, 1, 1, 1 + 5e-11, 1, 1, 2, 0, u"x"); },
       {}},
      {"second text pair zero",
       [](TJGdata& d) { d.S_Dim(0, 0, 3, 4, 1, 1, 0, 0, u"x"); },
       {}},
      {"length far beyond any integer",
       [](TJGdata& d) { d.S_Dim(0, 0, 1e150, 0, 0, 0, 1, 0, u""); },
       {"msg", "0 0 1E150 0", "cs 0 0 1 0 \"1E150"}},
      {"infinite length",
       [](TJGdata& d) { d.S_Dim(0, 0, INFINITY, 0, 0, 0, 1, 0, u""); },
       {"msg", "0 0 INF 0", "cs 0 0 1 0 \"INF"}},
      {"length NaN",
       [](TJGdata& d) { d.S_Dim(0, 0, NAN, 0, 0, 0, 1, 0, u""); },
       {"msg", "0 0 NAN 0", "cs 0 0 1 0 \"NAN"}},
  });
}

// A solid with two corners on the same spot is not written. For three points every pair matters,
// including the last with the first.
TEST(EntityCommands, StraightSolids) {
  RunCases({
      {"two points",
       [](TJGdata& d) { d.S_Solid2(0, 0, 1, 1); },
       {"sl 0 0 1 1"}},
      {"two points the same",
       [](TJGdata& d) { d.S_Solid2(1, 1, 1 + 5e-11, 1); },
       {}},
      {"three points",
       [](TJGdata& d) { d.S_Solid3(0, 0, 1, 0, 1, 1); },
       {"sl 0 0 1 0 1 1"}},
      {"three points, P3 on P1",
       [](TJGdata& d) { d.S_Solid3(0, 0, 1, 0, 0, 0); },
       {}},
      {"three points, P2 on P3",
       [](TJGdata& d) { d.S_Solid3(0, 0, 1, 0, 1, 0); },
       {}},
  });
}

// When neighbouring corners coincide, one is dropped and a triangle remains. When opposite corners
// coincide, P1 with P3 or P2 with P4, no area is left and nothing is written. With P1 = P2 = P4
// the reduction gives P1 P3 P4, that is 0 0, 1 1, 0 0, which the three-point check then refuses
// because its last point lies on its first.
TEST(EntityCommands, FourPointSolidReductions) {
  // Corners of a unit square; `same` names the pair moved onto each other.
  RunCases({
      {"four corners",
       [](TJGdata& d) { d.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1); },
       {"sl 0 0 1 0 1 1 0 1"}},
      {"P1 = P2: P1 P3 P4",
       [](TJGdata& d) { d.S_Solid4(0, 0, 0, 0, 1, 1, 0, 1); },
       {"sl 0 0 1 1 0 1"}},
      {"P1 = P3: nothing",
       [](TJGdata& d) { d.S_Solid4(0, 0, 1, 0, 0, 0, 0, 1); },
       {}},
      {"P1 = P4: P1 P2 P3",
       [](TJGdata& d) { d.S_Solid4(0, 0, 1, 0, 1, 1, 0, 0); },
       {"sl 0 0 1 0 1 1"}},
      {"P2 = P3: P1 P2 P4",
       [](TJGdata& d) { d.S_Solid4(0, 0, 1, 0, 1, 0, 0, 1); },
       {"sl 0 0 1 0 0 1"}},
      {"P2 = P4: nothing",
       [](TJGdata& d) { d.S_Solid4(0, 0, 1, 0, 1, 1, 1, 0); },
       {}},
      {"P3 = P4: P1 P2 P3",
       [](TJGdata& d) { d.S_Solid4(0, 0, 1, 0, 1, 1, 1, 1); },
       {"sl 0 0 1 0 1 1"}},
      {"P1 = P2 = P4: the three-point solid checks again",
       [](TJGdata& d) { d.S_Solid4(0, 0, 0, 0, 1, 1, 0, 0); },
       {}},
  });
}

// The two kinds accept different codes: -1 and 5 are valid for S_SolidC but not for S_SolidD, 0
// and 100 are valid for both, and 1 and -100 for neither. INT_MIN is included because it has no
// positive counterpart in an int, so taking its absolute value would overflow.
TEST(EntityCommands, CircularSolidCodes) {
  const struct {
    int cod;
    bool c, d;
  } codes[] = {{0, true, true},        {5, true, false},  {100, true, true},
               {-1, true, false},      {1, false, false}, {-100, false, false},
               {INT_MIN, false, false}};
  for (const auto& t : codes) {
    SCOPED_TRACE(t.cod);
    TJGdata j;
    j.S_SolidC(1, 2, 3, 1, 0, 0, 90, t.cod);
    // Both kinds go to the same object, so `want` below is built in the same order, "sc" before
    // "se".
    j.S_SolidD(1, 2, 3, 1, 0, 0, 90, t.cod);
    Lines want;
    if (t.c) want.push_back("sc 1 2 3 1 0 0 90 " + std::to_string(t.cod));
    if (t.d) want.push_back("se 1 2 3 1 0 0 90 " + std::to_string(t.cod));
    EXPECT_EQ(Written(j), want);
  }
}

// Code 0 is valid for both kinds, so in the first two cases the geometry alone causes the refusal.
// A ring needs an inner radius strictly between zero and the outer one: 4.9 inside 5 is written,
// while 5 and 6 are not. As with arcs, a negative flatness is accepted.
TEST(EntityCommands, CircularSolidGeometry) {
  RunCases({
      {"C radius 0",
       [](TJGdata& d) { d.S_SolidC(0, 0, 0, 1, 0, 0, 0, 0); },
       {}},
      {"D flatness 0",
       [](TJGdata& d) { d.S_SolidD(0, 0, 1, 0, 0, 0, 0, 0); },
       {}},
      {"ring",
       [](TJGdata& d) { d.S_SolidO(0, 0, 5, -1, 10, 20, 30, 2.5); },
       {"so 0 0 5 -1 10 20 30 2.5"}},
      {"ring with inner radius equal to the outer",
       [](TJGdata& d) { d.S_SolidO(0, 0, 5, 1, 0, 0, 0, 5); },
       {}},
      {"ring with inner radius 0",
       [](TJGdata& d) { d.S_SolidO(0, 0, 5, 1, 0, 0, 0, 0); },
       {}},
      {"ring of flatness 0",
       [](TJGdata& d) { d.S_SolidO(0, 0, 5, 0, 0, 0, 0, 1); },
       {}},
      {"G ring",
       [](TJGdata& d) { d.S_SolidG(0, 0, 5, 1, 0, 0, 0, 4.9); },
       {"sg 0 0 5 1 0 0 0 4.9"}},
      {"G ring with inner radius above the outer",
       [](TJGdata& d) { d.S_SolidG(0, 0, 5, 1, 0, 0, 0, 6); },
       {}},
  });
}

// Every comparison with NaN is false, so the result depends on how each check is phrased. Turning
// a check round, for example from "skip if small" to "write if large", changes these results even
// though finite values behave the same.
TEST(EntityCommands, NonFiniteValuesStayDefined) {
  TJGdata j;
  j.S_Line(NAN, 0, 1, 1);
  // A NaN radius does not count as above the tolerance, so the circle is skipped. The arc below is
  // skipped for its NaN flatness, although its infinite radius would pass.
  j.S_Circle(0, 0, NAN);
  j.S_Arc(0, 0, INFINITY, 0, 0, NAN, 0);
  // NaN does not count as near zero, so it is not replaced by 1 and is written as it is.
  j.S_Mark(0, 0, NAN, 0, 0);
  j.S_SolidO(0, 0, INFINITY, 1, 0, 0, 0, 1);
  // P1 and P2 are given the same values, but NaN never equals NaN. The corners are not merged and
  // all four are written.
  j.S_Solid4(NAN, 0, NAN, 0, 1, 1, 0, 1);
  EXPECT_EQ(Written(j),
            (Lines{"NAN 0 1 1", "pt 0 0 NAN 0 0", "so 0 0 INF 1 0 0 0 1",
                   "sl NAN 0 NAN 0 1 1 0 1"}));
}

}  // namespace
