// Re-emission of stored entities: the lines written, the overrides, curves
// written as polyline groups, the Escape key, and inconsistent indexes.
#include <gtest/gtest.h>

#include <algorithm>  // std::sort, std::find
#include <array>      // the order of adding
#include <random>     // a shuffled curve layout
#include <string>     // std::string
#include <vector>     // std::vector

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/CommandLines.h"
#include "support/CurveLines.h"
#include "support/EscapeScope.h"
#include "support/EveryKind.h"

using testsupport::AddCurveLine;
using testsupport::AlwaysHeld;
using testsupport::EscapeScope;
using testsupport::Lines;
using testsupport::NeverHeld;
using testsupport::U8;
using testsupport::Written;

namespace {

using enum jwwgaibu::EntKind;

// A probe that answers true on its `pressAt`-th call and notes how many
// command lines existed at each call.
struct ProbeLog {
  // The members are static because the probe is handed over as a plain function without an object,
  // so the counts outlive a test and each use has to begin with Reset.
  static inline int calls = 0;
  static inline int pressAt = 0;
  static inline const TJGdata* drawing = nullptr;
  static inline std::vector<int> linesAtCall;
  // Has to run before the first Probe call, which reads the line count through `drawing`.
  static void Reset(const TJGdata* jg, int press) {
    calls = 0;
    pressAt = press;
    drawing = jg;
    linesAtCall.clear();
  }
  static bool Probe() {
    ++calls;
    linesAtCall.push_back(drawing->t_MemN);
    // True on that one call and false again afterwards, so a run that went on polling after the
    // key would show up as extra calls.
    return calls == pressAt;
  }
};

class Reemission : public ::testing::Test {
 protected:
  // Replaces the key check for the whole test, so that a key really held down cannot cut a run
  // short.
  Reemission() : escape_(NeverHeld) { jg.S_Init(); }
  TJGdata jg;

 private:
  EscapeScope escape_;
};

TEST_F(Reemission, NoEntities) {
  // A -1 keeps each entity's own value; the last argument is the RGB value for solids. With
  // nothing to write, what remains is the closing pair that goes back to the current group and
  // layer.
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Written(jg), (Lines{"lg0", "ly0"}));
  TJGdata withBz;
  withBz.S_Init();
  withBz.Zusun = true;
  withBz.CurLGrp = 2;
  withBz.CurLay = 11;
  withBz.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  // The layer is written as a hexadecimal digit, so 11 becomes B, and "bz" comes ahead of
  // everything else.
  EXPECT_EQ(Written(withBz), (Lines{"bz", "lg2", "lyB"}));
}

// The kinds the adders make, in an order that is not the kind codes' (the
// points before the text), so that the lines follow the index, not the lists.
constexpr auto kAddOrder = std::to_array<jwwgaibu::EntKind>(
    {kEntLine, kEntCirc, kEntArc, kEntPnt, kEntMark, kEntText, kEntDim,
     kEntSld2, kEntSld3, kEntSld4, kEntSldC, kEntSldE, kEntSldO, kEntSldG});
static_assert(
    [] {
      std::size_t added = 0;
      for (const testsupport::KindRow& row : testsupport::kEveryKind) {
        if (row.command.empty()) continue;  // no adder either
        ++added;
        if (std::find(kAddOrder.begin(), kAddOrder.end(), row.kind) ==
            kAddOrder.end())
          return false;
      }
      return added == kAddOrder.size();
    }(),
    "every kind of the kind table that is written, once");

TEST_F(Reemission, EveryKindInIndexOrder) {
  for (const jwwgaibu::EntKind kind : kAddOrder)
    testsupport::kEveryKind[static_cast<std::size_t>(kind) - 1].add(jg);
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  const Lines want = {"lg0",
                      "ly0",
                      "lc1",
                      "lt1",
                      "0 0 1 0",
                      "ci 1 2 3",
                      "ci 1 2 3 0 90 0.5 10",
                      "pn1",
                      "pt 4 5",
                      "pt 4 5 2 30 3",
                      "cn1",
                      "cc0",
                      "cn\"$<ＭＳ ゴシック>",
                      "cr 0 0 1 0 \"abc",
                      "msg",
                      "0 0 3 4",
                      "cs 1 1 1 0 \"5",
                      "sl 0 0 1 1",
                      "sl 0 0 1 0 1 1",
                      "sl 0 0 1 0 1 1 0 1",
                      "sc 0 0 1 1 0 0 90 5",
                      "se 0 0 1 1 0 0 90 100",
                      "so 0 0 2 1 0 0 90 1",
                      "sg 0 0 2 1 0 0 90 1"};
  EXPECT_EQ(Written(jg), want);
}

TEST_F(Reemission, BlocksUnknownKindsAndBrokenEntriesAreSkipped) {
  jg.A_Ten(1, 1);
  jg.A_Ten(2, 2);
  jg.EntNo[0].yn = kEntBlk;      // never written
  jg.SetEntNo(kEntSldG + 1, 0);  // no such kind
  jg.SetEntNo(kEntPnt, 7);       // beyond the points' count
  jg.SetEntNo(kEntPnt, -1);
  jg.SetEntNo(kEntCirc, 0);  // a kind whose list is empty
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Written(jg), (Lines{"lg0", "ly0", "pn1", "pt 2 2"}));
}

TEST_F(Reemission, IndexCountOutOfStep) {
  jg.A_Ten(1, 1);
  // The run has to stop at the real end of the index; a negative count, as further down, is taken
  // as no entities and leaves the closing pair.
  jg.EntN = 5000;  // more than the index holds
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Written(jg), (Lines{"lg0", "ly0", "pn1", "pt 1 1"}));
  TJGdata negative;
  negative.S_Init();
  negative.A_Ten(1, 1);
  negative.EntN = -3;
  negative.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Written(negative), (Lines{"lg0", "ly0"}));
}

TEST_F(Reemission, LayerOverrides) {
  jg.A_LGrp(1);
  jg.A_Line(0, 0, 1, 0);
  jg.A_LGrp(2);
  jg.A_Line(0, 0, 2, 0);
  // Groups run from 0 to 15, so 16 keeps the entities' own groups just as -1 does. With 3, both
  // lines share one group and "lg3" is written once. The final "lg0" goes back to the current
  // group.
  struct Case {
    int a1;
    Lines groupLines;
  } const cases[] = {{16, {"lg1", "lg2", "lg0"}},
                     {-1, {"lg1", "lg2", "lg0"}},
                     {3, {"lg3", "lg0"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a1);
    // Each case starts from a copy with the same entities and a restarted writer, so no group line
    // is left out because an earlier case had already written it.
    TJGdata copy = jg;
    copy.S_Init();
    copy.S_EntAll(c.a1, -1, -1, -1, -1, -1, -1, 0);
    Lines groups;
    for (const auto& l : Written(copy))
      if (l.rfind("lg", 0) == 0) groups.push_back(l);
    EXPECT_EQ(groups, c.groupLines);
  }
}

TEST_F(Reemission, SolidColourRule) {
  // Pen 10 makes a solid carry an RGB value after the colour. The value comes from the same place
  // as the pen: the entity's own 255 when a3 is -1, or a8 when the caller's a3 is 10. With any
  // other pen the RGB value is left out.
  struct Case {
    const char* name;
    int pen;
    int a3, a8;
    Lines want;
  } const cases[] = {
      {"own RGB", 10, -1, 0, {"lg0", "ly0", "lc10 255", "sl 0 0 1 1"}},
      {"own pen", 4, -1, 0, {"lg0", "ly0", "lc4", "sl 0 0 1 1"}},
      {"caller's RGB", 4, 10, 77, {"lg0", "ly0", "lc10 77", "sl 0 0 1 1"}},
      {"caller's pen", 10, 6, 77, {"lg0", "ly0", "lc6", "sl 0 0 1 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata d;
    // Mode 0 keeps the 10 as it is; a converted 10 would become 101 and no longer stand for an RGB
    // colour.
    d.A_Col(c.pen, 0);
    d.A_SCol(255);
    d.A_Solid2(0, 0, 1, 1);
    d.S_Init();
    d.S_EntAll(-1, -1, c.a3, -1, -1, -1, -1, c.a8);
    EXPECT_EQ(Written(d), c.want);
  }
  // A line with the RGB pen writes a plain colour-10 line.
  TJGdata line;
  line.A_Line(0, 0, 1, 0);
  line.S_Init();
  line.S_EntAll(-1, -1, 10, -1, -1, -1, -1, 77);
  // Index 2 follows lg0 and ly0. The 77 is dropped, since a line takes no RGB value.
  EXPECT_EQ(Written(line)[2], "lc10");
}

TEST_F(Reemission, TextOverrides) {
  // The sizes passed to A_Mjs are zeros, so the 3, 4 and 0.5 in the result come from this entry.
  // The caller's 5 replaces its colour 6, and the caller's 7 replaces the base point 4.
  jg.Mojisyu[2] = TMojisyu{3, 4, 0.5, 6};
  jg.A_Mjs(2, 0, 0, 0, 0, 0);
  jg.A_Mbs(4);
  jg.A_Text(0, 0, 0, 1, 0, u"t");
  jg.S_EntAll(-1, -1, -1, -1, -1, 5, 7, 0);
  EXPECT_EQ(Written(jg), (Lines{"lg0", "ly0", "cn0 3 4 0.5 5", "cc7",
                                "cn\"$<ＭＳ ゴシック>", "ch 0 0 1 0 \"t"}));
}

TEST_F(Reemission, AttributeBitsBeforeEveryEntity) {
  // Each set bit gives its own line, numbered from 1: bit value 1 is z1 and 16 is z5. Unlike
  // "pn1", these are repeated for every entity.
  jg.A_Attr(1 | 16);
  jg.A_Ten(0, 0);
  jg.A_Ten(1, 1);
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Written(jg), (Lines{"lg0", "ly0", "pn1", "z1", "z5", "pt 0 0", "z1",
                                "z5", "pt 1 1"}));
}

// Curve 2's lines at positions 0, 5 and 9, other entities between.
TEST_F(Reemission, CurveLinesComeLastAsOneGroup) {
  AddCurveLine(jg, 2, 0, 0, 1, 0);
  for (int i = 1; i < 5; ++i) jg.A_Ten(i, 0);
  AddCurveLine(jg, 2, 5, 0, 6, 0);
  for (int i = 6; i < 9; ++i) jg.A_Ten(i, 0);
  AddCurveLine(jg, 2, 9, 0, 10, 0);
  // Copied before the first run, so that both ways of writing start from the same entities and an
  // empty command list.
  TJGdata plain = jg;
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  // The first pass leaves out the curve lines, which is why "pn1" comes before "lc1". The group's
  // pen and line type are written ahead of "pl".
  const Lines want = {"lg0",      "ly0",    "pn1",    "pt 1 0",  "pt 2 0",
                      "pt 3 0",   "pt 4 0", "pt 6 0", "pt 7 0",  "pt 8 0",
                      "lc1",      "lt1",    "pl",     "0 0 1 0", "5 0 6 0",
                      "9 0 10 0", "#"};
  EXPECT_EQ(Written(jg), want);

  plain.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  const Lines wantPlain = {"lg0",     "ly0",    "lc1",    "lt1",    "0 0 1 0",
                           "pn1",     "pt 1 0", "pt 2 0", "pt 3 0", "pt 4 0",
                           "5 0 6 0", "pt 6 0", "pt 7 0", "pt 8 0", "9 0 10 0"};
  EXPECT_EQ(Written(plain), wantPlain);
}

TEST_F(Reemission, CurveGroupsByNumber) {
  AddCurveLine(jg, 3, 0, 0, 1, 0);
  AddCurveLine(jg, 1, 1, 0, 2, 0);
  jg.A_Line(2, 0, 3, 0);  // no curve: written in the first pass
  AddCurveLine(jg, 3, 3, 0, 4, 0);
  AddCurveLine(jg, 7, 4, 0, 5, 0);  // a curve of one line
  jg.A_Col(5, 0);
  AddCurveLine(jg, 1, 5, 0, 6, 0);  // a colour change inside curve 1
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  // Curve 1 starts in colour 1, already in force, and its change to 5 falls inside the group.
  // Curve 3 then needs colour 1 again, and that is written before its "pl". Curve 7 gets a group
  // of its own although it has one line.
  const Lines want = {"lg0",     "ly0",     "lc1",     "lt1", "2 0 3 0", "pl",
                      "1 0 2 0", "lc5",     "5 0 6 0", "#",   "lc1",     "pl",
                      "0 0 1 0", "3 0 4 0", "#",       "pl",  "4 0 5 0", "#"};
  EXPECT_EQ(Written(jg), want);
}

// Many curves laid out in shuffled order: every curve comes out as one
// group, in increasing curve number, its lines in index order.
TEST_F(Reemission, ShuffledCurvesKeepTheirOrder) {
  std::vector<int> curves;
  // Curve numbers run from 3 to 120 in steps of 3, with one to four lines each, 100 lines in all.
  for (int c = 1; c <= 40; ++c)
    for (int k = 0; k < 1 + c % 4; ++k) curves.push_back(c * 3);
  // The seed is fixed, but std::shuffle may order differently from one standard library to
  // another, so the expected lines are built from the layout that results.
  std::mt19937 rng(7);
  std::shuffle(curves.begin(), curves.end(), rng);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // The start x equals the index position, so every written line tells which entity it came
    // from.
    const auto x = static_cast<double>(i);
    AddCurveLine(jg, curves[i], x, 0, x + 1, 0);
  }
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);

  Lines want = {"lg0", "ly0", "lc1", "lt1"};
  std::vector<int> sorted = curves;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Goes through the distinct numbers in rising order and picks out each curve's lines by
  // position, a slow but plain model to compare the writer with.
  for (int c : sorted) {
    want.push_back("pl");
    for (std::size_t i = 0; i < curves.size(); ++i)
      if (curves[i] == c)
        want.push_back(U8(ToStr(static_cast<int>(i)) + u" 0 " +
                          ToStr(static_cast<int>(i) + 1) + u" 0"));
    want.push_back("#");
  }
  EXPECT_EQ(Written(jg), want);
}

TEST_F(Reemission, HugeCurveNumber) {
  // Added first but written last, as groups go by number. A table with a slot for every number up
  // to this one would need two billion slots.
  AddCurveLine(jg, 2000000000, 0, 0, 1, 0);
  AddCurveLine(jg, 1, 1, 0, 2, 0);
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Written(jg), (Lines{"lg0", "ly0", "lc1", "lt1", "pl", "1 0 2 0",
                                "#", "pl", "0 0 1 0", "#"}));
}

// --- Escape ---------------------------------------------------------------

TEST(ReemissionEscape, HeldFromTheStart) {
  EscapeScope held(AlwaysHeld);
  for (const bool curves : {false, true}) {
    SCOPED_TRACE(curves);
    TJGdata jg;
    jg.Zusun = true;
    jg.CurLGrp = 1;
    jg.A_Ten(1, 1);
    AddCurveLine(jg, 1, 0, 0, 1, 0);
    jg.S_Init();
    if (curves)
      jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    else
      jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    // The stop comes before any entity, and "bz" is missing although Zusun is set. The closing
    // pair is still written, because no group or layer had been written before it.
    EXPECT_EQ(Written(jg), (Lines{"lg1", "ly0"}));
  }
}

TEST(ReemissionEscape, StopsAtThePollThatSeesTheKey) {
  TJGdata jg;
  for (int i = 0; i < 250; ++i) jg.A_Ten(i, 0);
  jg.S_Init();
  // The probe reads the drawing's line count, so this has to come before the run that polls it.
  ProbeLog::Reset(&jg, 3);
  EscapeScope scope(ProbeLog::Probe);
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  // Polls at positions 0, 100 and 200; the third stops the run with
  // positions 0..199 written: lg, ly, pn and 200 points.
  EXPECT_EQ(ProbeLog::calls, 3);
  EXPECT_EQ(ProbeLog::linesAtCall, (std::vector<int>{0, 103, 203}));
  // The 203 lines that existed at the third poll are dropped as well, so a stopped run leaves no
  // half-finished drawing behind.
  EXPECT_EQ(Written(jg), Lines{});  // the closing lg0/ly0 are suppressed
}

TEST(ReemissionEscape, SecondPassPollsOncePerUsedCurve) {
  TJGdata jg;
  AddCurveLine(jg, 1, 0, 0, 1, 0);
  AddCurveLine(jg, 4, 1, 0, 2, 0);
  AddCurveLine(jg, 9, 2, 0, 3, 0);
  jg.S_Init();
  ProbeLog::Reset(&jg, 4);
  {
    EscapeScope scope(ProbeLog::Probe);
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  }
  // One poll for the first pass, then curves 1, 4 and 9; the key is seen
  // before curve 9, after the groups of 1 and 4 (lg, ly, lc, lt, then
  // "pl", line, "#" twice).
  EXPECT_EQ(ProbeLog::calls, 4);
  // The second count is still 0 because all three entities belong to curves and the first pass
  // wrote nothing. The group of curve 1 brings 7 lines with its settings, and that of curve 4 adds
  // 3. The unused numbers between them cause no poll.
  EXPECT_EQ(ProbeLog::linesAtCall, (std::vector<int>{0, 0, 7, 10}));
  EXPECT_EQ(Written(jg), Lines{});
}

}  // namespace
