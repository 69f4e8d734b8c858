// Layer group and layer lines.
#include "ReaderFixture.h"

namespace {

using namespace readertest;

// --- Layer lines -------------------------------------------------------------

TEST_F(Reader, LayerGroupAndLayerLines) {
  ASSERT_TRUE(
      Read("lgA 2\nlgnWord\n"  // group 10
           "lgB\nlgn Word\n"   // a name written apart from the keyword
           "lg3x 4\n"          // characters after the digit are ignored
           "lg3\nly5 6\nlynDoors  \tWindows 2\n"
           "lyc 1\n"     // lower-case digit
           "lgZ 7\n"));  // not a digit: group 0
  EXPECT_EQ(d.LGrpStat[10], 2);
  EXPECT_EQ(d.LGrpName[10], u"Word");
  EXPECT_EQ(d.LGrpName[11], u" Word");
  EXPECT_EQ(d.LGrpStat[3], 4);
  EXPECT_EQ(d.LayStat[3 * 16 + 5], 6);
  EXPECT_EQ(d.LayName[3 * 16 + 5], u"Doors Windows 2");
  EXPECT_EQ(d.LayStat[3 * 16 + 12], 1);
  EXPECT_EQ(d.LGrpStat[0], 7);
  // The first lines of each kind give the host's current group and layer.
  EXPECT_EQ(d.CurLGrp, 10);
  EXPECT_EQ(d.CurLay, 5);
}

TEST_F(Reader, EntitiesTakeTheLatestGroupAndLayer) {
  ASSERT_TRUE(Read("0 0 1 1\nlg2\nlyF\n0 0 1 1\nlg4\n0 0 1 1\n"));
  ASSERT_EQ(d.EntLineN, 3);
  EXPECT_EQ(d.EntLine[0].att.LGrp, 0);
  EXPECT_EQ(d.EntLine[1].att.LGrp, 2);
  EXPECT_EQ(d.EntLine[1].att.Lay, 15);
  EXPECT_EQ(d.EntLine[2].att.LGrp, 4);
  EXPECT_EQ(d.EntLine[2].att.Lay, 15);
}

// The working group or layer may have been moved outside 0..15 by a caller
// before a file is read; names and states that would land outside the arrays
// are dropped, and "lg"/"ly" lines bring them back into range.
TEST_F(Reader, WorkingGroupOutOfRangeWritesNothingOutside) {
  d.A_LGrp(99);
  ASSERT_TRUE(Read("lgnG\nlynL\nly3 5\nly4\nlynM\n"));
  for (int g = 0; g < 16; ++g) EXPECT_EQ(d.LGrpName[g], u"") << g;
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(d.LayName[i], u"") << i;
    EXPECT_EQ(d.LayStat[i], 0) << i;
  }
  ASSERT_TRUE(Read("lg2\nlgnG\n"));
  EXPECT_EQ(d.LGrpName[2], u"G");

  TJGdata other;
  other.A_Lay(-5);
  ASSERT_TRUE(other.OpenTempFile(dir.Write("b.txt", "lynL\nly3 5\nlynM\n")));
  EXPECT_EQ(other.LayStat[3], 5);
  EXPECT_EQ(other.LayName[3], u"M");
  EXPECT_EQ(std::count(other.LayName.begin(), other.LayName.end(), u""), 255);
}

TEST_F(Reader, GroupSetByTheWriterBeforeASecondFile) {
  ASSERT_TRUE(Read("lg1\n"));
  d.S_LGrp(16);
  ASSERT_TRUE(Read("lgnG\nly2 7\nlynL\n"));
  for (int g = 0; g < 16; ++g) EXPECT_EQ(d.LGrpName[g], u"") << g;
  EXPECT_EQ(std::count(d.LayStat.begin(), d.LayStat.end(), 0), 256);
}

}  // namespace
