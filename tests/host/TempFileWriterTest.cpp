// The temp-file writer: what it writes reads back as the drawing it wrote.
#include <gtest/gtest.h>

#include <string>

#include "JwwEntities.h"
#include "JwwHost.h"
#include "JwwReadReport.h"
#include "TempFileGenerator.h"
#include "TestSupport.h"

namespace {

// Every field the reader fills that the comparison does not look at.
void ExpectSameState(const TJGdata& a, const TJGdata& b) {
  EXPECT_EQ(a.MojiCode, b.MojiCode);
  EXPECT_EQ(a.ZumenFile, b.ZumenFile);
  EXPECT_EQ(a.Jikukaku, b.Jikukaku);
  EXPECT_EQ(a.LGrpScale, b.LGrpScale);
  EXPECT_EQ(a.ZumenXsize, b.ZumenXsize);
  EXPECT_EQ(a.ZumenYsize, b.ZumenYsize);
  // The table types run from 1 to 10; type 0 is the free type, whose sizes are given with A_Mjs,
  // so it is not compared here.
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(a.Mojisyu[k].mw, b.Mojisyu[k].mw) << k;
    EXPECT_EQ(a.Mojisyu[k].mh, b.Mojisyu[k].mh) << k;
    EXPECT_EQ(a.Mojisyu[k].md, b.Mojisyu[k].md) << k;
    EXPECT_EQ(a.Mojisyu[k].col, b.Mojisyu[k].col) << k;
  }
  EXPECT_EQ(a.RGB, b.RGB);
  EXPECT_EQ(a.Zusun, b.Zusun);
  EXPECT_EQ(a.AreaX1, b.AreaX1);
  EXPECT_EQ(a.AreaY2, b.AreaY2);
  EXPECT_EQ(a.LGrpStat, b.LGrpStat);
  EXPECT_EQ(a.LGrpName, b.LGrpName);
  EXPECT_EQ(a.LayStat, b.LayStat);
  EXPECT_EQ(a.LayName, b.LayName);
  EXPECT_EQ(a.CurLGrp, b.CurLGrp);
  EXPECT_EQ(a.CurLay, b.CurLay);
  EXPECT_EQ(a.CurCol, b.CurCol);
  EXPECT_EQ(a.CurLtp, b.CurLtp);
  EXPECT_EQ(a.CurWid, b.CurWid);
  EXPECT_EQ(a.CurMjs, b.CurMjs);
  EXPECT_EQ(a.CurFont, b.CurFont);
  EXPECT_EQ(a.WidF, b.WidF);
  // Every slot is compared, unset ones too, so a point that turns up in the wrong slot shows as
  // two differences.
  for (int k = 0; k < 100; ++k) {
    EXPECT_EQ(a.IPoints[k].flg, b.IPoints[k].flg) << k;
    EXPECT_EQ(a.IPoints[k].x, b.IPoints[k].x) << k;
    EXPECT_EQ(a.IPoints[k].y, b.IPoints[k].y) << k;
    EXPECT_EQ(a.IPoints[k].sta, b.IPoints[k].sta) << k;
  }
  EXPECT_EQ(a.EntN, b.EntN);
  // EXPECT_EQ carries on after a mismatch, so the loop stops at the smaller count and does not
  // index past the shorter drawing.
  for (int k = 0; k < a.EntN && k < b.EntN; ++k) {
    EXPECT_EQ(a.EntNo[k].yn, b.EntNo[k].yn) << k;
    EXPECT_EQ(a.EntNo[k].no, b.EntNo[k].no) << k;
  }
}

// Writes the drawing, reads it back and compares the two by state and by entity, then writes the
// copy and compares the bytes of both files. An ASSERT in here returns from this helper only; the
// calling test runs on.
void ExpectRoundTrip(const TJGdata& original) {
  testsupport::ScratchDir dir;
  const auto file = dir.path() / "JWC_TEMP.TXT";
  // The writer returns an error value, so false means that it succeeded.
  ASSERT_FALSE(jwwgaibu::WriteTempFile(original, file));
  TJGdata back;
  const auto report = jwwgaibu::ReadTempFile(back, file);
  EXPECT_EQ(report.verdict, jwwgaibu::ReadVerdict::Whole)
      << jwwgaibu::VerdictReason(report);
  EXPECT_EQ(report.untakenLines, 0u);
  ExpectSameState(original, back);
  const auto change = jwwgaibu::CompareDrawings(original, back);
  // Kept must equal the number of entities: a comparison that had looked at nothing could not pass
  // this.
  EXPECT_EQ(change.total.kept, static_cast<std::size_t>(original.EntN));
  EXPECT_TRUE(change.total.Unchanged())
      << jwwgaibu::DescribeComparison(change, original);
  // Written again, the same bytes.
  const auto again = dir.path() / "again.txt";
  ASSERT_FALSE(jwwgaibu::WriteTempFile(back, again));
  EXPECT_EQ(testsupport::ReadFile(file), testsupport::ReadFile(again));
}

TEST(TempFileWriterTest, TheSampleReadsBackAsItWas) {
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(T318_SAMPLE_TEMP_FILE));
  ExpectRoundTrip(jg);
}

TEST(TempFileWriterTest, GeneratedDrawingsOfEveryKindReadBackInBothEncodings) {
  for (const auto encoding :
       {bench::TempEncoding::Cp932, bench::TempEncoding::Utf8}) {
    bench::TempFileContent content;
    const std::string bytes = bench::EncodeTempText(
        bench::GenerateTempText(3000, 7, content), encoding);
    TJGdata jg;
    jwwgaibu::ReadTempBytes(jg, bytes);
    // Guards the test itself: if the generator left out a kind, the round trip would prove nothing
    // about it.
    for (int kind = 1; kind <= jwwgaibu::kEntKindCount; ++kind)
      ASSERT_GT(content.kinds[kind], 0) << kind;
    ExpectRoundTrip(jg);
  }
}

TEST(TempFileWriterTest, AttributesTheReaderCannotMixUpAreKept) {
  // A solid in pen colour 3 that still carries an RGB colour, texts of the
  // free type and of a table type, a block whose name has blanks, point
  // numbers and attribute bits, and a dimension whose line lies elsewhere.
  TJGdata jg;
  jg.WidF = true;
  jg.CurFont = u"Arial";  // the first font line read names it
  jg.A_LGrp(3);
  jg.A_Lay(4);
  jg.A_SColRGB(10, 20, 30);
  jg.A_Solid3(0, 0, 1, 0, 0, 1);
  jg.A_Col(3, 0);
  jg.A_Solid3(0, 0, 2, 0, 0, 2);
  // Writing the field directly puts pen colour 3 and an RGB value into one record.
  jg.EntSld3[1].Color = 12345;
  jg.A_Mjs(0, 4.5, 5.5, 0.5, 7, 0);
  // Leading, doubled and trailing blanks must all survive.
  jg.A_Text(1, 0, 0, 10, 0, u"  two  blanks ");
  jg.A_Mjs(4, 0, 0, 0, 0, 0);
  jg.A_Font(u"Times New Roman");
  jg.A_Text(12, 0, 0, 10, 0, u"\"quoted\"");
  jg.A_Wid(7);
  // 1 + 4 + 16 = 21: several bits at once, so that losing one of them shows.
  jg.A_Attr(1 | 4 | 16);
  jg.A_Line(0, 0, 5, 5);
  jg.EntLine[0].att.IPNo = 42;
  jg.A_Dim(0, 0, 10, 0, 0, 1, 10, 0, u"10");
  // The dimension was added on layer 4; its line now lies on layer 9, so the two sets of
  // attributes have to be kept apart.
  jg.EntDim[0].lin.att.Lay = 9;
  jg.EntDim[0].lin.att.Col = 6;
  jg.A_Ten(1, 1);
  jg.EntPnt[0].att.Col = 5;
  jg.A_SolidC(0, 0, 5, 1, 0, 0, 90, 5);
  jg.A_SolidG(0, 0, 5, 1, 0, 0, 90, 2);
  // The block is entered by hand, so the list, its count and the entity index must be brought into
  // step: entry 0, a count of 1, and SetEntNo to register kind and position.
  jg.EntBlk.resize(1000);
  jg.EntBlk[0] = TJwwEntBlk{{}, 3, 4, u"door 900"};
  jg.EntBlkN = 1;
  jg.SetEntNo(jwwgaibu::kEntBlk, 0);
  // Slot 7 is the only one in use, so the count is 1 and not 8: it tells how many points are set,
  // not where the last one is.
  jg.IPoints[7] = TJwwIndPoint{true, 1.5, -2.5, 3};
  jg.IPointN = 1;
  ExpectRoundTrip(jg);
}

}  // namespace
