// The command list and the attribute commands: what each call appends, and
// when a repeated attribute is left out.
#include <gtest/gtest.h>

#include <climits>     // INT_MIN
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

// One call and the lines it must append; steps run in order on one object.
struct Step {
  const char* name;
  std::function<void(TJGdata&)> call;
  // Only the lines this call appends, in order. An empty list means the call must be suppressed.
  Lines written;
};

// Compares only what each step adds. A step's result depends on the ones before it, since the
// object remembers the last attributes, so reordering steps changes what they should write.
void RunSteps(TJGdata& j, const std::vector<Step>& steps) {
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // The list length before the call marks where this step's own lines start.
    const int before = j.t_MemN;
    step.call(j);
    EXPECT_EQ(Written(j, before), step.written);
  }
}

class AttrCommands : public ::testing::Test {
 protected:
  // Every test starts from the state S_Init leaves, in which the first call of an attribute is
  // written even when its value is 0.
  AttrCommands() { j.S_Init(); }
  TJGdata j;
};

// A repeated group or layer is left out, but a new group line makes the next layer call write
// again even with the same number. Layer 10 is thus written, suppressed, and written once more
// after "lg3". The colour line in between has no such effect.
TEST_F(AttrCommands, LayerGroupForcesTheLayerAgain) {
  RunSteps(j, {
                  {"group 2", [](TJGdata& d) { d.S_LGrp(2); }, {"lg2"}},
                  {"layer 10", [](TJGdata& d) { d.S_Lay(10); }, {"lyA"}},
                  {"colour 3", [](TJGdata& d) { d.S_Col(3, 0); }, {"lc3"}},
                  {"colour 3 again", [](TJGdata& d) { d.S_Col(3, 0); }, {}},
                  {"group 2 again", [](TJGdata& d) { d.S_LGrp(2); }, {}},
                  {"layer 10 again", [](TJGdata& d) { d.S_Lay(10); }, {}},
                  {"group 3", [](TJGdata& d) { d.S_LGrp(3); }, {"lg3"}},
                  {"layer 10 after a group line",
                   [](TJGdata& d) { d.S_Lay(10); },
                   {"lyA"}},
              });
}

// Many values here are 0, which a remembered value could already equal after the reset. They must
// still be written the first time, so the reset has to force the first line and not rely on a
// difference in value.
TEST_F(AttrCommands, FirstCallOfEachKindIsWrittenOnce) {
  // S_Wid writes nothing while WidF is false, so without this the width step would fail.
  j.WidF = true;
  // The solid colour first: a pen line clears its force flag.
  const std::vector<Step> firsts = {
      {"solid colour", [](TJGdata& d) { d.S_SColRGB(0, 0, 0); }, {"lc10 0"}},
      {"group", [](TJGdata& d) { d.S_LGrp(0); }, {"lg0"}},
      {"layer", [](TJGdata& d) { d.S_Lay(0); }, {"ly0"}},
      {"colour", [](TJGdata& d) { d.S_Col(1, 0); }, {"lc1"}},
      {"line type", [](TJGdata& d) { d.S_Ltp(1, 0); }, {"lt1"}},
      {"width", [](TJGdata& d) { d.S_Wid(0); }, {"lw0"}},
      {"text type", [](TJGdata& d) { d.S_Mjs(1, 2, 2, 0, 1, 0); }, {"cn1"}},
      {"base point", [](TJGdata& d) { d.S_Mbs(0); }, {"cc0"}},
      {"font",
       [](TJGdata& d) { d.S_Font(U16("<ＭＳ ゴシック>")); },
       {"cn\"$<ＭＳ ゴシック>"}},
      {"point colour", [](TJGdata& d) { d.S_PCol(1, 0); }, {"pn1"}},
  };
  // The second pass below depends on the values this pass leaves behind on the same object.
  RunSteps(j, firsts);
  std::vector<Step> repeats = firsts;
  // The same calls in the same order must now append nothing. The solid colour is suppressed
  // although a pen line came after it, because S_SColRGB, unlike S_SCol, does not look at the last
  // pen.
  for (auto& step : repeats) step.written.clear();
  RunSteps(j, repeats);
}

// Numbers are not limited to 0..15 when written. A negative one appears as its 32-bit pattern, so
// -1 becomes FFFFFFFF and INT_MIN becomes 80000000, with no minus sign and no leading zeros.
TEST_F(AttrCommands, GroupAndLayerAreUnsignedHexadecimal) {
  RunSteps(
      j, {
             {"16", [](TJGdata& d) { d.S_LGrp(16); }, {"lg10"}},
             {"-1", [](TJGdata& d) { d.S_Lay(-1); }, {"lyFFFFFFFF"}},
             {"255", [](TJGdata& d) { d.S_LGrp(255); }, {"lgFF"}},
             {"INT_MIN", [](TJGdata& d) { d.S_Lay(INT_MIN); }, {"ly80000000"}},
             {"0", [](TJGdata& d) { d.S_LGrp(0); }, {"lg0"}},
         });
}

// The kept range is 0..30000, and -1 stands for CurWid. The number is settled first and compared
// with the last one written afterwards, so 30001 writes "lw0" and the following -2, also 0, writes
// nothing.
TEST_F(AttrCommands, WidthOnlyWhileTheFileCarriedWidths) {
  RunSteps(
      j,
      {
          {"no width line in the file", [](TJGdata& d) { d.S_Wid(5); }, {}},
          {"width 5",
           [](TJGdata& d) {
             // From here on widths are written. The call just before, made with WidF still false,
             // must not have recorded 5 as the last width, or this one would be suppressed.
             d.WidF = true;
             d.S_Wid(5);
           },
           {"lw5"}},
          {"ignored without widths",
           [](TJGdata& d) {
             // While WidF is off, the 7 is neither written nor remembered. The next step shows
             // this: 5 still counts as the last width.
             d.WidF = false;
             d.S_Wid(7);
             d.WidF = true;
           },
           {}},
          {"5 is still the last width", [](TJGdata& d) { d.S_Wid(5); }, {}},
          {"-1 takes the current width",
           [](TJGdata& d) {
             // Sets the value that -1 resolves to, giving "lw12".
             d.CurWid = 12;
             d.S_Wid(-1);
           },
           {"lw12"}},
          {"above 30000 is 0", [](TJGdata& d) { d.S_Wid(30001); }, {"lw0"}},
          {"below 0 is 0 and unchanged", [](TJGdata& d) { d.S_Wid(-2); }, {}},
          {"30000 is kept", [](TJGdata& d) { d.S_Wid(30000); }, {"lw30000"}},
          {"a current width out of range is 0",
           [](TJGdata& d) {
             // The range check also applies to the value taken from CurWid, so 40000 ends up as 0.
             d.CurWid = 40000;
             d.S_Wid(-1);
           },
           {"lw0"}},
      });
}

// Type 0 carries its own width, height, spacing and colour, and a change in one of them is enough
// for a new line. For types such as 3 only the number counts. Returning to type 0 after type 3
// writes the full line again even though the free sizes are the same as before, because the type
// has changed.
TEST_F(AttrCommands, TextTypeAndItsFreeSizes) {
  RunSteps(
      j, {
             {"free type right after the reset",
              [](TJGdata& d) { d.S_Mjs(0, 2.5, 2.5, 0, 1, 0); },
              {"cn0 2.5 2.5 0 1"}},
             {"same free type",
              [](TJGdata& d) { d.S_Mjs(0, 2.5, 2.5, 0, 1, 0); },
              {}},
             {"free colour changed",
              [](TJGdata& d) { d.S_Mjs(0, 2.5, 2.5, 0, 2, 0); },
              {"cn0 2.5 2.5 0 2"}},
             {"free spacing changed",
              [](TJGdata& d) { d.S_Mjs(0, 2.5, 2.5, 0.25, 2, 0); },
              {"cn0 2.5 2.5 0.25 2"}},
             {"type 3", [](TJGdata& d) { d.S_Mjs(3, 1, 1, 1, 1, 0); }, {"cn3"}},
             {"type 3, other sizes count for nothing",
              [](TJGdata& d) { d.S_Mjs(3, 9, 9, 9, 9, 0); },
              {}},
             {"back to the last free sizes",
              [](TJGdata& d) { d.S_Mjs(0, 2.5, 2.5, 0.25, 2, 0); },
              {"cn0 2.5 2.5 0.25 2"}},
             {"out of range takes the current type",
              [](TJGdata& d) {
                // 11 is outside the accepted types, so CurMjs replaces it and the sizes passed in
                // have no effect.
                d.CurMjs = 4;
                d.S_Mjs(11, 1, 1, 1, 1, 0);
              },
              {"cn4"}},
             {"out of range with a free current type",
              [](TJGdata& d) {
                // When the current type is itself 0, the sizes must come from the CurMjs fields
                // too. The 1, 1, 1, 1 passed in the call must not show up in the line.
                d.CurMjs = 0;
                d.CurMjsW = 3;
                d.CurMjsH = 4;
                d.CurMjsD = 0.5;
                d.CurMjsC = 6;
                d.S_Mjs(-1, 1, 1, 1, 1, 0);
              },
              {"cn0 3 4 0.5 6"}},
         });
}

// Values are brought into range before the comparison with the last one. 9 becomes 0 and is
// written as the first base point, after which 0 and -1 are both repeats. 8 is the highest value
// kept.
TEST_F(AttrCommands, BasePointOutOfRangeIsZero) {
  RunSteps(j, {
                  {"9 is 0", [](TJGdata& d) { d.S_Mbs(9); }, {"cc0"}},
                  {"0 again", [](TJGdata& d) { d.S_Mbs(0); }, {}},
                  {"-1 is 0", [](TJGdata& d) { d.S_Mbs(-1); }, {}},
                  {"8 is kept", [](TJGdata& d) { d.S_Mbs(8); }, {"cc8"}},
              });
}

// An empty name and "<>" both mean CurFont. The comparison uses the resolved name, so "<>" is
// suppressed while the current font is also the last one written, and is written again after
// another font came between.
TEST_F(AttrCommands, FontEmptyOrAnglesTakeTheCurrentFont) {
  j.CurFont = U16("ＭＳ 明朝");
  RunSteps(
      j,
      {
          {"current font",
           [](TJGdata& d) { d.S_Font(U16("ＭＳ 明朝")); },
           {"cn\"$ＭＳ 明朝"}},
          {"<> is the current font", [](TJGdata& d) { d.S_Font(u"<>"); }, {}},
          {"empty is the current font", [](TJGdata& d) { d.S_Font(u""); }, {}},
          {"other font",
           [](TJGdata& d) { d.S_Font(u"Arial"); },
           {"cn\"$Arial"}},
          {"case counts",
           [](TJGdata& d) { d.S_Font(u"arial"); },
           {"cn\"$arial"}},
          {"<> goes back",
           [](TJGdata& d) { d.S_Font(u"<>"); },
           {"cn\"$ＭＳ 明朝"}},
          {"empty current font",
           [](TJGdata& d) {
             // With CurFont empty, "<>" resolves to an empty name. That is still a change from the
             // previous font, so a line with nothing after the "$" is written once.
             d.CurFont.clear();
             d.S_Font(u"<>");
           },
           {"cn\"$"}},
          {"empty again", [](TJGdata& d) { d.S_Font(u"<>"); }, {}},
      });
}

// S_SCol also records pen 10 as the last pen. That is why S_Col(10) writes nothing after it, and
// why the same solid colour has to be written again once pen 5 has come between. Values outside
// 0..16777215 become 0 before the comparison, so -1 directly after 16777216 is a repeat.
TEST_F(AttrCommands, SolidColourAndPenColour) {
  RunSteps(j,
           {
               {"solid 255", [](TJGdata& d) { d.S_SCol(255); }, {"lc10 255"}},
               {"pen 10 is already the solid pen",
                [](TJGdata& d) { d.S_Col(10, 0); },
                {}},
               {"pen 5", [](TJGdata& d) { d.S_Col(5, 0); }, {"lc5"}},
               {"solid 255 after another pen",
                [](TJGdata& d) { d.S_SCol(255); },
                {"lc10 255"}},
               {"solid 255 again", [](TJGdata& d) { d.S_SCol(255); }, {}},
               {"above 24 bits is 0",
                [](TJGdata& d) { d.S_SCol(16777216); },
                {"lc10 0"}},
               {"negative is 0", [](TJGdata& d) { d.S_SCol(-1); }, {}},
               {"largest 24-bit value",
                [](TJGdata& d) { d.S_SCol(16777215); },
                {"lc10 16777215"}},
           });
}

// S_SColRGB compares the colour alone and leaves the remembered pen as it was, so S_Col(5) stays
// suppressed after an "lc10" line. The first component is the lowest byte: 1, 2, 3 gives 3 * 65536
// + 2 * 256 + 1 = 197121. A component out of range becomes 0 by itself, so 300, 0, 1 gives 65536.
TEST_F(AttrCommands, SolidColourByComponentsLeavesThePen) {
  RunSteps(j, {
                  {"pen 5", [](TJGdata& d) { d.S_Col(5, 0); }, {"lc5"}},
                  {"the pen line cleared the solid colour's force flag",
                   [](TJGdata& d) { d.S_SColRGB(0, 0, 0); },
                   {}},
                  {"component out of range is 0",
                   [](TJGdata& d) { d.S_SColRGB(300, 0, 1); },
                   {"lc10 65536"}},
                  {"same value", [](TJGdata& d) { d.S_SColRGB(-4, 0, 1); }, {}},
                  {"pen 5 is still the last pen",
                   [](TJGdata& d) { d.S_Col(5, 0); },
                   {}},
                  {"all three",
                   [](TJGdata& d) { d.S_SColRGB(1, 2, 3); },
                   {"lc10 197121"}},
              });
}

// Nothing is remembered here, so equal calls write equal lines. Bits 1, 2 and 4 give z1, z2 and
// z3, and 8 alone gives z4. With 16 set as well, z5 takes the place of z4: 24 = 16 + 8 writes only
// "z5", and 31 writes four lines, not five. The boolean and integer forms follow the same rule.
TEST_F(AttrCommands, AttributeBitsAreNeverSuppressed) {
  RunSteps(
      j, {
             {"24", [](TJGdata& d) { d.S_Attr(24); }, {"z5"}},
             {"31", [](TJGdata& d) { d.S_Attr(31); }, {"z1", "z2", "z3", "z5"}},
             {"31 again",
              [](TJGdata& d) { d.S_Attr(31); },
              {"z1", "z2", "z3", "z5"}},
             {"8", [](TJGdata& d) { d.S_Attr(8); }, {"z4"}},
             {"0", [](TJGdata& d) { d.S_Attr(0); }, {}},
             {"-1 has every bit",
              [](TJGdata& d) { d.S_Attr(-1); },
              {"z1", "z2", "z3", "z5"}},
             {"booleans",
              [](TJGdata& d) { d.S_Attr(true, false, false, true, false); },
              {"z1", "z4"}},
             {"booleans with z5",
              [](TJGdata& d) { d.S_Attr(false, false, true, true, true); },
              {"z3", "z5"}},
             {"integers, non-zero is true",
              [](TJGdata& d) { d.S_Attr(0, 2, 0, -7, 0); },
              {"z2", "z4"}},
             {"integers with z5",
              [](TJGdata& d) { d.S_Attr(INT_MIN, 0, 0, 1, 1); },
              {"z1", "z5"}},
         });
}

TEST_F(AttrCommands, CommentAreaAndRawLines) {
  // Only the far corner is set. The two zeros expected in the "hn" line are the near corner as
  // S_Init leaves it.
  j.AreaX2 = 841;
  j.AreaY2 = 594;
  RunSteps(
      j, {
             {"comment",
              [](TJGdata& d) { d.S_Comment(U16("メモ 1")); },
              {"h#メモ 1"}},
             {"area", [](TJGdata& d) { d.S_Area(); }, {"hn 0 0 841 594"}},
             {"area again", [](TJGdata& d) { d.S_Area(); }, {"hn 0 0 841 594"}},
             {"raw line", [](TJGdata& d) { d.SendMem(u" x \"y"); }, {" x \"y"}},
             {"empty raw line", [](TJGdata& d) { d.SendMem(u""); }, {""}},
         });
}

// t_MemN counts the lines in use, while t_Mem.size() is the room set aside. Code that walks the
// list must therefore stop at t_MemN, not at the size of the vector.
TEST_F(AttrCommands, CommandListGrowsInBlocksOfAThousand) {
  j.SendMem(u"0");
  EXPECT_EQ(j.t_Mem.size(), 1000u);
  // Fills the first block exactly. The 1000th line must still fit without growing.
  for (int i = 1; i < 1000; ++i) j.SendMem(ToStr(i));
  EXPECT_EQ(j.t_MemN, 1000);
  EXPECT_EQ(j.t_Mem.size(), 1000u);
  j.SendMem(u"1000");
  EXPECT_EQ(j.t_MemN, 1001);
  EXPECT_EQ(j.t_Mem.size(), 2000u);
  // Samples 0, 250, 500, 750 and 1000. The first four must have survived the growth, and the last
  // lies in the new block.
  for (int i = 0; i <= 1000; i += 250) {
    SCOPED_TRACE(i);
    EXPECT_EQ(j.t_Mem[i], ToStr(i));
  }
}

// StopJwwGaibu drops the lines but not the remembered attributes. A repeat of colour 3 stays
// suppressed even though the list no longer holds an "lc3" line, so a caller who wants it written
// again has to reset the object first.
TEST_F(AttrCommands, EmptyingTheListKeepsTheLastValues) {
  j.S_Col(3, 0);
  j.StopJwwGaibu();
  RunSteps(j,
           {
               {"colour 3 still known", [](TJGdata& d) { d.S_Col(3, 0); }, {}},
               {"colour 4", [](TJGdata& d) { d.S_Col(4, 0); }, {"lc4"}},
           });
}

}  // namespace
