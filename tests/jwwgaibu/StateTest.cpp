// The drawing state: defaults, the block growth of the lists, DataInit on a
// used object, and what S_Init keeps.
#include <gtest/gtest.h>

#include <string>       // file contents
#include <string_view>  // lines
#include <vector>       // kinds in order

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "TestSupport.h"
#include "support/EntityAttributes.h"

namespace {

using enum jwwgaibu::EntKind;
using testsupport::SameAttr;
using testsupport::U8;

// The working attributes as the next entity would take them.
TJwwEntAttr Working(TJGdata& d) {
  // Starting from -1 in all seven fields exposes one that SetEntAttr leaves alone, as none of the
  // expected values is negative.
  TJwwEntAttr at{-1, -1, -1, -1, -1, -1, -1};
  d.SetEntAttr(at);
  return at;
}

// Every field that DataInit sets, compared with its default.
void ExpectDefaults(TJGdata& d) {
  // RGB is not checked here because DataInit keeps it; each test looks at it separately. The
  // parameter is not const, since Working calls SetEntAttr on the drawing.
  EXPECT_FALSE(d.MojiCode);
  EXPECT_EQ(d.Jikukaku, 0.0);
  EXPECT_EQ(d.ZumenFile, u"");
  for (int g = 0; g < 16; ++g) EXPECT_EQ(d.LGrpScale[g], 1.0) << g;
  EXPECT_EQ(d.ZumenXsize, 1189.0);
  EXPECT_EQ(d.ZumenYsize, 841.0);
  // Entries are numbered from 1 to 10; index 0 is not looked at.
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(d.Mojisyu[k].mw, 3.0) << k;
    EXPECT_EQ(d.Mojisyu[k].mh, 3.0) << k;
    EXPECT_EQ(d.Mojisyu[k].md, 0.0) << k;
    EXPECT_EQ(d.Mojisyu[k].col, 2) << k;
  }
  EXPECT_FALSE(d.Zusun);
  EXPECT_EQ(d.AreaX1, 0.0);
  EXPECT_EQ(d.AreaY2, 0.0);
  EXPECT_EQ(d.CurLGrp, 0);
  EXPECT_EQ(d.CurLay, 0);
  EXPECT_EQ(d.CurCol, 1);
  EXPECT_EQ(d.CurLtp, 1);
  EXPECT_EQ(d.CurWid, 0);
  EXPECT_EQ(d.CurMjs, 1);
  EXPECT_EQ(d.CurMjsW, 2.0);
  EXPECT_EQ(d.CurMjsH, 2.0);
  EXPECT_EQ(d.CurMjsD, 0.0);
  EXPECT_EQ(d.CurMjsC, 1);
  EXPECT_EQ(d.CurFont, u"");
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(d.IPoints[i].flg) << i;
    EXPECT_EQ(d.IPoints[i].x, 0.0) << i;
    EXPECT_EQ(d.IPoints[i].sta, 0) << i;
  }
  EXPECT_EQ(d.IPointN, 0);
  EXPECT_FALSE(d.WidF);
  for (int g = 0; g < 16; ++g) {
    EXPECT_EQ(d.LGrpStat[g], 0) << g;
    EXPECT_EQ(d.LGrpName[g], u"") << g;
  }
  // The 256 entries are 16 layers for each of the 16 groups.
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(d.LayStat[i], 0) << i;
    EXPECT_EQ(d.LayName[i], u"") << i;
  }
  EXPECT_TRUE(SameAttr(Working(d), TJwwEntAttr{0, 0, 0, 1, 1, 0, 0}));
  EXPECT_TRUE(SameAttr(d.EntSunLine.att, TJwwEntAttr{0, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(d.EntSunLine.CrvNo, 0);
  EXPECT_EQ(d.EntSunLine.x1, 0.0);
  EXPECT_EQ(d.EntSunLine.y1, 0.0);
  EXPECT_EQ(d.EntSunLine.x2, 1.0);
  EXPECT_EQ(d.EntSunLine.y2, 0.0);
  // The lists grow in blocks, so the count in use and the vector's size are separate values. Both
  // must be 0: setting a counter back while keeping the storage would fail.
  const struct {
    const char* name;
    int count;
    std::size_t size;
  } lists[] = {
      {"EntNo", d.EntN, d.EntNo.size()},
      {"EntLine", d.EntLineN, d.EntLine.size()},
      {"EntCirc", d.EntCircN, d.EntCirc.size()},
      {"EntArc", d.EntArcN, d.EntArc.size()},
      {"EntText", d.EntTextN, d.EntText.size()},
      {"EntPnt", d.EntPntN, d.EntPnt.size()},
      {"EntMark", d.EntMarkN, d.EntMark.size()},
      {"EntDim", d.EntDimN, d.EntDim.size()},
      {"EntBlk", d.EntBlkN, d.EntBlk.size()},
      {"EntSld2", d.EntSld2N, d.EntSld2.size()},
      {"EntSld3", d.EntSld3N, d.EntSld3.size()},
      {"EntSld4", d.EntSld4N, d.EntSld4.size()},
      {"EntSldC", d.EntSldCN, d.EntSldC.size()},
      {"EntSldE", d.EntSldEN, d.EntSldE.size()},
      {"EntSldO", d.EntSldON, d.EntSldO.size()},
      {"EntSldG", d.EntSldGN, d.EntSldG.size()},
      {"t_Mem", d.t_MemN, d.t_Mem.size()},
      {"t_PLine", d.t_PLineN, d.t_PLine.size()},
  };
  for (const auto& list : lists) {
    EXPECT_EQ(list.count, 0) << list.name;
    EXPECT_EQ(list.size, 0u) << list.name;
  }
  EXPECT_EQ(d.aCol, 0);
  EXPECT_EQ(d.aSCol, 0);
}

// Reads `text` (UTF-8 with its mark) into `d` as a temp file.
void ReadInto(TJGdata& d, const testsupport::ScratchDir& dir,
              std::string_view text) {
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  ASSERT_TRUE(d.OpenTempFile(
      dir.Write("JWC_TEMP.TXT", "\xEF\xBB\xBF" + std::string(text))));
}

// The text, base point and font attributes show in a text that is read.
TJwwEntText ReadText(TJGdata& d, const testsupport::ScratchDir& dir) {
  ReadInto(d, dir, "ch 0 0 1 0 a\n");
  // The vector is longer than the number of texts in use, so the last text is found by the
  // counter; back() would give an unused element.
  return d.EntText[d.EntTextN - 1];
}

TEST(State, NewObjectHasEveryDefault) {
  TJGdata d;
  ExpectDefaults(d);
  // Zero holds for a new object only, as DataInit leaves the colours as they are.
  for (int k = 1; k <= 356; ++k) ASSERT_EQ(d.RGB[k], 0) << k;
  testsupport::ScratchDir dir;
  const TJwwEntText t = ReadText(d, dir);
  EXPECT_EQ(U8(t.fo), "<ＭＳ ゴシック>");
  // Counted in UTF-16 units: two brackets, two wide letters, one space and four kana make nine.
  EXPECT_EQ(t.fo.size(), 9u);
  EXPECT_EQ(t.cn, 1);
  EXPECT_EQ(t.cc, 0);
}

TEST(State, EntityListsGrowInBlocksOfAThousand) {
  TJGdata d;
  const struct {
    int count;
    std::size_t size;
  } steps[] = {{1, 1000}, {1000, 1000}, {1001, 2000}};
  // Carries on across the steps, so the three checks see one growing list with 1, 1000 and 1001
  // lines in total. Each line's y2 is its running number, which lets the last one be recognised.
  int done = 0;
  for (const auto& step : steps) {
    for (; done < step.count; ++done) d.A_Line(0, 0, 1, done + 1);
    SCOPED_TRACE(step.count);
    EXPECT_EQ(d.EntLineN, step.count);
    EXPECT_EQ(d.EntLine.size(), step.size);
    EXPECT_EQ(d.EntLine[step.count - 1].y2, step.count);
    EXPECT_EQ(d.EntN, step.count);
    EXPECT_EQ(d.EntNo.size(), step.size);
  }
}

TEST(State, GrowthAtTheBlockEdges) {
  const struct {
    int count;
    std::size_t size;
  } cases[] = {{1, 1000}, {999, 1000}, {1000, 1000}, {1001, 2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // A new object for each case, unlike the test above, so each count is reached from empty.
    // SetEntNo and SendMem are called directly, without any point behind the entries, to test the
    // growth of these two lists alone.
    TJGdata d;
    for (int i = 0; i < c.count; ++i) {
      d.SetEntNo(kEntPnt, i);
      d.SendMem(u"m" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)));
    }
    EXPECT_EQ(d.EntN, c.count);
    EXPECT_EQ(d.EntNo.size(), c.size);
    EXPECT_EQ(d.EntNo[c.count - 1].yn, kEntPnt);
    EXPECT_EQ(d.EntNo[c.count - 1].no, c.count - 1);
    EXPECT_EQ(d.t_Mem.size(), c.size);
    EXPECT_EQ(d.t_Mem[c.count - 1].size(), 2u);
  }
}

TEST(State, OrderIndexNamesEveryEntityOnce) {
  TJGdata d;
  d.A_Line(0, 0, 1, 1);
  d.A_Circle(0, 0, 1);
  d.A_Line(0, 0, 2, 2);
  d.A_Ten(1, 1);
  d.A_Circle(0, 0, 2);
  // The second number is the index within the kind's own list: the third entity added is the
  // second line and so has index 1.
  const std::vector<std::pair<int, int>> expected = {
      {kEntLine, 0}, {kEntCirc, 0}, {kEntLine, 1}, {kEntPnt, 0}, {kEntCirc, 1}};
  std::vector<std::pair<int, int>> got;
  for (int i = 0; i < d.EntN; ++i)
    got.emplace_back(d.EntNo[i].yn, d.EntNo[i].no);
  EXPECT_EQ(got, expected);
}

TEST(State, DataInitResetsAUsedObjectButKeepsColours) {
  TJGdata d;
  testsupport::ScratchDir dir;
  // Changes as much state as commands can, and ends inside an open "pl" run with attributes set,
  // so that leftovers in the reader would show in the second read.
  ReadInto(d, dir,
           "file=x.drw\nhk 1\nhs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\nhzs 1 2\n"
           "hcw 1 1 1 1 1 1 1 1 1 1\nhcc 5 5 5 5 5 5 5 5 5 5\nbz\nhn 1 2 3 4\n"
           "hrgb 11 12 13 14 15 16 17 18\n"
           "lg3 1\nlgnG\nly4 2\nlynL\nlc5\nlt2\nlw3\ncn$F\ncn0 1 1 1 1\ncc4\n"
           "pn6\nlc10 99\nhp5 1 1\nz1\nhhp5\npl\n0 0 1 1\nmsg\n1 1 2 2\n"
           "ci 0 0 1\nch 0 0 1 0 t\npt 1 1\nsl 0 0 1 1\n"
           "pl\n5 5 6 6\nz2\nhhp9\n");
  // The pending command lines, the polyline buffer and the two colour fields are filled by hand,
  // so that DataInit has something to clear there too.
  d.SendMem(u"lc1");
  d.t_PLine.resize(3);
  d.t_PLineN = 3;
  d.aCol = 7;
  d.aSCol = 8;
  // Without entities the checks after DataInit would pass for nothing.
  ASSERT_GT(d.EntN, 0);

  d.DataInit();
  ExpectDefaults(d);
  EXPECT_EQ(d.RGB[1], 11);
  EXPECT_EQ(d.RGB[8], 18);
  // The reader's working state is back at its start as well: no open run,
  // the first-occurrence flags armed, the text attributes at their start.
  ReadInto(d, dir, "lc7\n0 0 1 1\nch 0 0 1 0 t\n");
  // The first "lc" line sets CurCol and later ones do not; getting 7 shows that the reader takes
  // this file's line as the first again.
  EXPECT_EQ(d.CurCol, 7);
  ASSERT_EQ(d.EntLineN, 1);
  // The earlier file ended with a run open; 0 shows that this line did not join it.
  EXPECT_EQ(d.EntLine[0].CrvNo, 0);
  ASSERT_EQ(d.EntTextN, 1);
  const TJwwEntText& t = d.EntText[0];
  EXPECT_EQ(U8(t.fo), "<ＭＳ ゴシック>");
  EXPECT_EQ(t.cn, 1);
  EXPECT_EQ(t.cc, 0);
  // The text has pen 2, the default of text type 1, and neither the 7 of "lc7" nor the 5 that
  // "hcc" had set.
  EXPECT_EQ(t.att.Col, 2);
}

TEST(State, SInitResetsTheWriterButKeepsPerEntityValuesAndCommands) {
  TJGdata d;
  testsupport::ScratchDir dir;
  ReadInto(d, dir,
           "lg3\nly4\nlc5\nlt2\nlw3\ncn$F\ncn0 1 1 1 1\ncc4\npn6\nlc10 99\n"
           "pl\n0 0 1 1\nz1\nz3\nhhp7\n");
  d.SendMem(u"first");
  d.SendMem(u"second");

  d.S_Init();
  // Number 7 from "hhp7" and attribute 5, which is 1 from "z1" plus 4 from "z3", stay; the other
  // five fields return to their starting values.
  EXPECT_TRUE(SameAttr(Working(d), TJwwEntAttr{7, 0, 0, 1, 1, 0, 5}));
  ASSERT_EQ(d.t_MemN, 2);
  EXPECT_EQ(d.t_Mem[0], u"first");
  EXPECT_EQ(d.t_Mem[1], u"second");
  EXPECT_EQ(d.CurCol, 5);  // fields that are not the writer's stay

  // The flags are armed again, text attributes are back at their start, and
  // the open polyline run and its number carry on.
  ReadInto(d, dir, "1 1 2 2\nlc8\nch 0 0 1 0 t\npl\n2 2 3 3\n");
  EXPECT_EQ(d.CurCol, 8);
  // S_Init leaves entities in place and reading appends: one line from the first file and two from
  // the second.
  ASSERT_EQ(d.EntLineN, 3);
  // The line before any new "pl" still belongs to run 1 of the first file. The next "pl" opens run
  // 2, so the numbering did not restart either.
  EXPECT_EQ(d.EntLine[1].CrvNo, 1);
  EXPECT_EQ(d.EntLine[1].att.Attr, 5);
  EXPECT_EQ(d.EntLine[1].att.IPNo, 7);
  EXPECT_EQ(d.EntLine[2].CrvNo, 2);
  const TJwwEntText& t = d.EntText[0];
  EXPECT_EQ(U8(t.fo), "<ＭＳ ゴシック>");
  EXPECT_EQ(t.cn, 1);
  EXPECT_EQ(t.cc, 0);
}

TEST(State, CopyEntAttrCopiesAllSevenFields) {
  TJGdata d;
  // Seven different values, so that a field skipped or swapped in the copy is noticed. The target
  // comes first in the call.
  TJwwEntAttr a{1, 2, 3, 4, 5, 6, 7};
  TJwwEntAttr b;
  d.CopyEntAttr(b, a);
  EXPECT_TRUE(SameAttr(b, a));
  // Source and target may be the same record, which must come out unchanged.
  d.CopyEntAttr(a, a);
  EXPECT_TRUE(SameAttr(a, TJwwEntAttr{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
