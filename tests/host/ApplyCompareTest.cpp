// A command file applied in both of the host's ways, and the comparison of
// before and after by layer and kind.
#include <gtest/gtest.h>

#include <string>

#include "JwwCommandFile.h"
#include "JwwEntities.h"
#include "JwwHost.h"

namespace {

using jwwgaibu::ChangeCounts;
using jwwgaibu::Takes;

// Two lines on layer 0-1 in colour 2, a circle on 0-2; current layer 0-1.
TJGdata Drawing() {
  TJGdata jg;
  jg.LayName[1] = u"walls";
  jg.CurLGrp = 0;
  jg.CurLay = 1;
  jg.CurCol = 2;
  // The A_ setters apply to the entities added after them, so their order matters: both lines take
  // layer 1, the circle layer 2. The last A_Lay leaves 2 set while CurLay stays 1, which lets a
  // test tell the host's current layer from the last one drawn on.
  jg.A_LGrp(0);
  jg.A_Lay(1);
  jg.A_Col(2, 0);
  jg.A_Line(0, 0, 10, 0);
  jg.A_Line(0, 0, 0, 10);
  jg.A_Lay(2);
  jg.A_Circle(5, 5, 3);
  return jg;
}

// Parses the commands against jg as the host drawing, then applies the result to the same jg. A
// verdict other than Whole is recorded as a failure, but the commands are still applied, so the
// caller's own checks run too.
TJGdata After(const TJGdata& jg, const char* commands, Takes takes) {
  TJGdata back;
  const auto report = jwwgaibu::ReadCommandBytes(back, jg, commands);
  EXPECT_EQ(report.verdict, jwwgaibu::CommandVerdict::Whole)
      << jwwgaibu::CommandVerdictReason(report);
  return jwwgaibu::ApplyCommands(jg, back, takes);
}

ChangeCounts Counts(std::size_t kept, std::size_t changed, std::size_t added,
                    std::size_t removed) {
  return ChangeCounts{kept, changed, added, removed};
}

TEST(ApplyCompareTest, AddsKeepsTheDrawingAndAppendsTheCommands) {
  const TJGdata jg = Drawing();
  const TJGdata after = After(jg, "lc2\r\n1 1 2 2\r\n", Takes::Adds);
  EXPECT_EQ(after.EntN, 4);
  EXPECT_EQ(after.EntLineN, 3);
  // The list is longer than its content: 3 lines are in use out of 1000 slots, so EntLineN and not
  // size() tells where the lines end.
  EXPECT_EQ(after.EntLine.size(), 1000u);  // the block rule holds
  EXPECT_EQ(after.LayName[1], u"walls");
  // The new line lies on the host's current layer.
  EXPECT_EQ(after.EntLine[2].att.Lay, 1);
  EXPECT_EQ(after.t_MemN, 0);

  const auto change = jwwgaibu::CompareDrawings(jg, after);
  // The three entities drawn before are kept and the new line is added; kept + changed + removed
  // gives the count before, kept + changed + added the count after.
  EXPECT_EQ(change.total, Counts(3, 0, 1, 0));
  EXPECT_EQ(jwwgaibu::KindCounts(change, jwwgaibu::kEntLine),
            Counts(2, 0, 1, 0));
  EXPECT_EQ(jwwgaibu::KindCounts(change, jwwgaibu::kEntCirc),
            Counts(1, 0, 0, 0));
}

TEST(ApplyCompareTest, ReplacesPutsTheCommandsInPlaceOfTheDrawing) {
  const TJGdata jg = Drawing();
  // One line as it was, one in another colour, the circle gone.
  const TJGdata after =
      After(jg, "lg0\r\nly1\r\nlc2\r\n0 0 10 0\r\nlc3\r\n0 0 0 10\r\n",
            Takes::Replaces);
  EXPECT_EQ(after.EntN, 2);
  EXPECT_EQ(after.EntCircN, 0);
  const auto change = jwwgaibu::CompareDrawings(jg, after);
  // The line to (10, 0) is identical and counts as kept. The line to (0, 10) differs only in
  // colour, 2 against 3, on the same layer, so it counts as one changed and not as one removed and
  // one added.
  EXPECT_EQ(jwwgaibu::KindCounts(change, jwwgaibu::kEntLine),
            Counts(1, 1, 0, 0));
  EXPECT_EQ(jwwgaibu::KindCounts(change, jwwgaibu::kEntCirc),
            Counts(0, 0, 0, 1));
}

TEST(ApplyCompareTest, AnEntityMovedToAnotherLayerIsRemovedThereAndAddedHere) {
  const TJGdata jg = Drawing();
  const TJGdata after = After(
      jg, "lg0\r\nly2\r\nlc2\r\nci 5 5 3\r\nly5\r\n0 0 10 0\r\n0 0 0 10\r\n",
      Takes::Replaces);
  const auto change = jwwgaibu::CompareDrawings(jg, after);
  // Stops the test here if the number differs, since the rows are indexed below. They come in
  // layer order: 1 lost both lines, 2 kept its circle, 5 gained both lines.
  ASSERT_EQ(change.rows.size(), 3u);
  EXPECT_EQ(change.rows[0].layer, 1);
  EXPECT_EQ(change.rows[0].counts, Counts(0, 0, 0, 2));
  EXPECT_EQ(change.rows[1].layer, 2);
  EXPECT_EQ(change.rows[1].counts, Counts(1, 0, 0, 0));
  EXPECT_EQ(change.rows[2].layer, 5);
  EXPECT_EQ(change.rows[2].counts, Counts(0, 0, 2, 0));
  const std::string table = jwwgaibu::DescribeComparison(change, jg);
  EXPECT_NE(table.find("layer 0-1 (walls)  line  kept 0  changed 0  added 0  "
                       "removed 2"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("total  kept 1  changed 0  added 2  removed 2"),
            std::string::npos)
      << table;
}

TEST(ApplyCompareTest, EqualRecordsArePairedAsAMultiset) {
  TJGdata before = Drawing();
  // Needed because Drawing() ends on layer 2; without it the duplicate would land there and not
  // beside its twin.
  before.A_Lay(1);
  before.A_Line(0, 0, 10, 0);  // the first line twice
  TJGdata after = Drawing();
  const auto change = jwwgaibu::CompareDrawings(before, after);
  // Two equal lines against one: one pair is kept and the surplus one is removed. Swapping the
  // arguments turns that removal into an addition.
  EXPECT_EQ(jwwgaibu::KindCounts(change, jwwgaibu::kEntLine),
            Counts(2, 0, 0, 1));
  EXPECT_EQ(jwwgaibu::CompareDrawings(after, before).total, Counts(3, 0, 1, 0));
}

TEST(ApplyCompareTest, AddedCurvesTakeNumbersAfterTheDrawingsOwn) {
  TJGdata jg = Drawing();
  TJGdata back;
  jwwgaibu::ReadCommandBytes(back, jg, "pl\r\n0 0 1 0\r\n1 0 1 1\r\n#\r\n");
  ASSERT_EQ(back.EntLine[0].CrvNo, 1);
  jg.EntLine[0].CrvNo = 1;  // the drawing's own curve 1
  const TJGdata after = jwwgaibu::ApplyCommands(jg, back, Takes::Adds);
  // The polyline's two segments follow the drawing's two lines, at 2 and 3, and share one number:
  // 1 from the command file becomes 2, as the drawing already uses 1. With Replaces that curve is
  // gone, so 1 stands.
  EXPECT_EQ(after.EntLine[2].CrvNo, 2);
  EXPECT_EQ(after.EntLine[3].CrvNo, 2);
  const TJGdata replaced = jwwgaibu::ApplyCommands(jg, back, Takes::Replaces);
  EXPECT_EQ(replaced.EntLine[0].CrvNo, 1);
}

TEST(ApplyCompareTest, BrokenCountsAndIndexEntriesAreSkipped) {
  TJGdata jg = Drawing();
  TJGdata back;
  jwwgaibu::ReadCommandBytes(back, jg, "1 1 2 2\r\n");
  back.SetEntNo(jwwgaibu::kEntLine, 5);  // names no stored line
  back.SetEntNo(99, 0);                  // no such kind
  const TJGdata after = jwwgaibu::ApplyCommands(jg, back, Takes::Adds);
  // Three entities and the one valid line; both bad entries add nothing.
  EXPECT_EQ(after.EntN, 4);
  // Set only after ApplyCommands, so the comparison alone meets the wrong count.
  jg.EntCircN = 7;  // past its list: never read
  EXPECT_EQ(jwwgaibu::CompareDrawings(jg, after).total, Counts(3, 0, 1, 0));
}

}  // namespace
