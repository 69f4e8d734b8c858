// Header lines, and keyword lines with too few fields.
#include "ReaderFixture.h"

namespace {

using namespace readertest;

// --- Header lines ------------------------------------------------------------

TEST_F(Reader, HeaderLines) {
  ASSERT_TRUE(
      Read("file=C:\\図面 データ\\\"A\" B.drw\n"
           "hk 0.5\n"
           "hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
           "hzs 420 297\n"
           "hcw 1 2 3 4 5 6 7 8 9 10 11\n"
           "hch 2 2 2 2 2 2 2 2 2 2.5\n"
           "hcd 0 0 0 0 0 0 0 0 0 0.25\n"
           "hcc 1 2 3 4 5 6 7 8 9 10\n"
           "bz\n"
           "hn -1 -2 3 4.5\n"));
  // The name runs to the end of the line, so blanks, backslashes and quotes in it survive.
  EXPECT_EQ(U8(d.ZumenFile), "C:\\図面 データ\\\"A\" B.drw");
  EXPECT_EQ(d.Jikukaku, 0.5);
  // Groups count from 0, so the value 1 belongs to group 0 and 16 to group 15.
  for (int g = 0; g < 16; ++g) EXPECT_EQ(d.LGrpScale[g], g + 1.0) << g;
  EXPECT_EQ(d.ZumenXsize, 420.0);
  EXPECT_EQ(d.ZumenYsize, 297.0);
  // Character types count from 1; index 0 is not one of the ten.
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(d.Mojisyu[k].mw, k) << k;
    EXPECT_EQ(d.Mojisyu[k].col, k) << k;
  }
  EXPECT_EQ(d.Mojisyu[10].mh, 2.5);
  EXPECT_EQ(d.Mojisyu[10].md, 0.25);
  EXPECT_TRUE(d.Zusun);
  EXPECT_EQ(d.AreaX1, -1.0);
  EXPECT_EQ(d.AreaY1, -2.0);
  EXPECT_EQ(d.AreaX2, 3.0);
  EXPECT_EQ(d.AreaY2, 4.5);
  EXPECT_EQ(d.EntN, 0);
}

TEST_F(Reader, KeywordLinesWithTooFewFieldsGoOnDownTheList) {
  // Three values make four fields: the line rule takes it, "hs" reads as 0.
  ASSERT_TRUE(
      Read("hs 1 2 3\nhs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\nhk\n"
           "hzs 5\nhcw 1 2 3 4\n"));
  // Of the five lines only the first has exactly four fields. The others are too short for their
  // own rule and fit no other, so they change nothing.
  ASSERT_EQ(d.EntLineN, 1);
  const TJwwEntLine& l = d.EntLine[0];
  EXPECT_EQ(l.x1, 0.0);
  EXPECT_EQ(l.y1, 1.0);
  EXPECT_EQ(l.x2, 2.0);
  EXPECT_EQ(l.y2, 3.0);
  EXPECT_EQ(d.LGrpScale[0], 1.0);
  // 1189 is the starting width, not the 5 from the short "hzs" line.
  EXPECT_EQ(d.ZumenXsize, 1189.0);
  // Still the starting value; the short "hcw" line would have put 1 here.
  EXPECT_EQ(d.Mojisyu[1].mw, 3.0);
  EXPECT_EQ(d.EntN, 1);
}

// The reads share one object, so a value not given by a later line stays from an earlier one.
// Eight values leave entry 9 alone, but a trailing blank adds an empty ninth field, which is read
// as 0.
TEST_F(Reader, ColourTable) {
  ASSERT_TRUE(Read("hrgb 1 2 3 4 5 6 7 8 9\n"));
  EXPECT_EQ(d.RGB[9], 9);
  ASSERT_TRUE(Read("hrgb 11 12 13 14 15 16 17 18\n"));  // eight values
  EXPECT_EQ(d.RGB[1], 11);
  EXPECT_EQ(d.RGB[8], 18);
  EXPECT_EQ(d.RGB[9], 9);
  ASSERT_TRUE(Read("hrgb 1 2 3 4 5 6 7 8 \n"));  // a trailing blank
  EXPECT_EQ(d.RGB[9], 0);
  ASSERT_TRUE(Read("hrgb 1 2 3 4 5 6 7\n"));  // too few: ignored
  EXPECT_EQ(d.RGB[1], 1);

  // More values than the 356 entries checked here: value k goes to entry k, and entry 0 stays 0.
  std::string many = "hrgb";
  for (int k = 1; k <= 398; ++k) many += " " + std::to_string(k);
  ASSERT_TRUE(Read(many + "\n"));
  EXPECT_EQ(d.RGB[1], 1);
  EXPECT_EQ(d.RGB[356], 356);
  EXPECT_EQ(d.RGB[0], 0);
}

}  // namespace
