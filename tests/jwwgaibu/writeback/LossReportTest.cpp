// What a write-back loses: every reason the writer has, found on an entry
// that has it and on no twin without it, and the report held against what
// the command file, read back, really holds.
#include <gtest/gtest.h>

#include <cstddef>     // std::size_t
#include <functional>  // one case's entity
#include <string>      // std::u16string

#include "JwwCodePage.h"
#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "JwwWriteBack.h"
#include "TestSupport.h"
#include "support/EscapeScope.h"

namespace {

using jwwgaibu::LossReason;
using testsupport::U16;

// Stores `record` as the next entity of kind Kind, as the reader does, so
// that geometry the adders refuse can be held too.
template <int Kind, class Record>
void Store(TJGdata& d, const Record& record) {
  // The caller names Kind apart from the record's type, since one record type can serve several
  // kinds: a TJwwEntSldC is stored below as kEntSldE. The counts, not the list sizes, say where
  // the next record goes: with a count of 2 the list is sized to 3 and the record lands at index
  // 2.
  auto& list = jwwgaibu::KindList<Kind>(d);
  int& count = jwwgaibu::KindCount<Kind>(d);
  list.resize(static_cast<std::size_t>(count) + 1);
  list[static_cast<std::size_t>(count)] = record;
  d.EntNo.resize(static_cast<std::size_t>(d.EntN) + 1);
  // The entry stores the record's index in its own kind's list, so it must be made before `count`,
  // a reference into the drawing, goes up.
  d.EntNo[static_cast<std::size_t>(d.EntN)] = TJwwEntNo{Kind, count};
  ++count;
  ++d.EntN;
}

// Colour 2 and line type 1 are plain values that no case depends on; `bits` goes to Attr as it is,
// and the other fields keep their defaults.
TJwwEntAttr OnLayer(int group, int layer, int bits = 0) {
  TJwwEntAttr a;
  a.LGrp = group;
  a.Lay = layer;
  a.Col = 2;
  a.Ltp = 1;
  a.Attr = bits;
  return a;
}

// x2 and y2 are the run from the start point, not a second point: the defaults run 5 to the right
// of (1, 2), and 0, 0 leaves the text without a direction.
TJwwEntText Text(std::u16string st, double x2 = 5.0, double y2 = 0.0) {
  TJwwEntText t;
  t.att = OnLayer(0, 1);
  t.mw = t.mh = 2.5;
  t.x1 = 1.0;
  t.y1 = 2.0;
  t.x2 = x2;
  t.y2 = y2;
  t.st = std::move(st);
  return t;
}

// The line goes from the origin to (lx2, 0), so its default length is 10 and lx2 = 0 makes it a
// single point; tx2 is the run of the text. The dimension and its line are on layer 0-2, while the
// text keeps the layer 0-1 that Text gives it.
TJwwEntDim Dim(std::u16string st, double lx2 = 10.0, double tx2 = 4.0) {
  TJwwEntDim m;
  m.att = OnLayer(0, 2);
  m.lin.att = m.att;
  m.lin.x2 = lx2;
  m.txt = Text(std::move(st), tx2);
  return m;
}

// The first three corners are (0, 0), (4, 0) and (4, 4). With (0, 4) as the fourth it is a square;
// with (4, 4) the last corner repeats the third and a triangle is left.
TJwwEntSld4 Solid4(double x4, double y4) {
  TJwwEntSld4 s;
  s.att = OnLayer(0, 3);
  s.x2 = 4.0;
  s.x3 = 4.0;
  s.y3 = 4.0;
  s.x4 = x4;
  s.y4 = y4;
  return s;
}

// Bits of Attr: 8 and 16.
constexpr int kZ4 = 1 << 3, kZ5 = 1 << 4;

// One entity and what the report must say of it. `lost` and `written` are separate: an entry can
// be written altered (both true) or left out (`written` false).
struct Case {
  const char* name;
  std::function<void(TJGdata&)> add;
  bool lost;  // false: the twin without the fault, written as it is
  // Read only when `lost` is true; cases without a loss carry the default just to fill the place.
  LossReason reason = LossReason::BlockInsert;
  bool written = true;  // false: left out
  bool utf8 = false;    // the temp file came in UTF-8
};

// Other tests pick cases out of this table: by name, which must therefore stay unique and
// unchanged, and by kCases[0], which must stay the block insert.
const Case kCases[] = {
    {"block insert",
     [](TJGdata& d) {
       TJwwEntBlk b;
       b.px = 3.0;
       Store<jwwgaibu::kEntBlk>(d, b);
     },
     true, LossReason::BlockInsert, false},
    {"line",
     [](TJGdata& d) {
       TJwwEntLine l;
       l.att = OnLayer(0, 0);
       l.x2 = 1.0;
       Store<jwwgaibu::kEntLine>(d, l);
     },
     false},
    {"line of one point",
     [](TJGdata& d) {
       TJwwEntLine l;
       l.att = OnLayer(0, 0);
       // Not zero but 1e-11: the writer judges a line's length with a tolerance, so ends this
       // close already count as one point.
       l.x2 = 1e-11;
       Store<jwwgaibu::kEntLine>(d, l);
     },
     true, LossReason::Degenerate, false},
    {"z4 beside z5",
     [](TJGdata& d) {
       TJwwEntLine l;
       // Both bits, 8 + 16 = 24. The entry is still written, with a bit less.
       l.att = OnLayer(0, 0, kZ4 | kZ5);
       l.x2 = 1.0;
       Store<jwwgaibu::kEntLine>(d, l);
     },
     true, LossReason::Z4BesideZ5},
    {"z4 alone",
     [](TJGdata& d) {
       TJwwEntPnt p;
       // Bits 8 + 1 = 9: z4 is kept when z5 is absent, whatever the other bits are here.
       p.att = OnLayer(0, 0, kZ4 | 1);
       Store<jwwgaibu::kEntPnt>(d, p);
     },
     false},
    {"numbered point",
     [](TJGdata& d) {
       TJwwEntLine l;
       l.att = OnLayer(0, 0, kZ4 | kZ5);
       // The line has z4 beside z5 as well, yet the test allows a single lost entry with the
       // reason PointNumber: the number takes precedence and the entry is not reported twice.
       l.att.IPNo = 15;
       l.x2 = 1.0;
       Store<jwwgaibu::kEntLine>(d, l);
     },
     true, LossReason::PointNumber},
    {"circle of no radius",
     [](TJGdata& d) {
       // The radius stays at its default of 0.
       TJwwEntCircle c;
       c.att = OnLayer(0, 0);
       Store<jwwgaibu::kEntCirc>(d, c);
     },
     true, LossReason::Degenerate, false},
    {"flat arc",
     [](TJGdata& d) {
       // `he` is left at 0, which squashes the arc to nothing; the next case differs only in
       // setting it to 1.
       TJwwEntArc a;
       a.att = OnLayer(0, 0);
       a.cr = 3.0;
       a.ea = 1.0;
       Store<jwwgaibu::kEntArc>(d, a);
     },
     true, LossReason::Degenerate, false},
    {"arc",
     [](TJGdata& d) {
       TJwwEntArc a;
       a.att = OnLayer(0, 0);
       a.cr = 3.0;
       a.ea = 1.0;
       a.he = 1.0;
       Store<jwwgaibu::kEntArc>(d, a);
     },
     false},
    {"empty text",
     [](TJGdata& d) { Store<jwwgaibu::kEntText>(d, Text(u" \u3000 ")); }, true,
     LossReason::EmptyText, false},
    {"text without a run",
     [](TJGdata& d) { Store<jwwgaibu::kEntText>(d, Text(u"A", 0.0, 0.0)); },
     true, LossReason::ZeroRun, false},
    {"Japanese text in code page 932",
     [](TJGdata& d) { Store<jwwgaibu::kEntText>(d, Text(U16("洋室 Ⅰ"))); },
     false},
    {"emoji in code page 932",
     [](TJGdata& d) { Store<jwwgaibu::kEntText>(d, Text(U16("Ⅻ 😀"))); }, true,
     LossReason::Unencodable},
    {"emoji in UTF-8",
     [](TJGdata& d) { Store<jwwgaibu::kEntText>(d, Text(U16("Ⅻ 😀"))); }, false,
     LossReason::BlockInsert, true, true},
    {"lone surrogate in UTF-8",
     [](TJGdata& d) {
       // Half of a surrogate pair is no character, so even UTF-8 has no bytes for it; this is the
       // one loss of this reason expected in that encoding.
       Store<jwwgaibu::kEntText>(d, Text(std::u16string(u"a") + u'\xD800'));
     },
     true, LossReason::Unencodable, true, true},
    {"euro sign in a font name",
     [](TJGdata& d) {
       // The text itself can be written, so the loss found here can only come from the font name.
       TJwwEntText t = Text(u"A");
       t.fo = U16("€ gothic");
       Store<jwwgaibu::kEntText>(d, t);
     },
     true, LossReason::Unencodable},
    {"line feed in a text",
     [](TJGdata& d) { Store<jwwgaibu::kEntText>(d, Text(u"one\ntwo")); }, true,
     LossReason::Unencodable},
    {"carriage return in a text",
     [](TJGdata& d) { Store<jwwgaibu::kEntText>(d, Text(u"one\rtwo")); }, true,
     LossReason::Unencodable},
    {"dimension", [](TJGdata& d) { Store<jwwgaibu::kEntDim>(d, Dim(u"10")); },
     false},
    {"dimension without a text",
     [](TJGdata& d) { Store<jwwgaibu::kEntDim>(d, Dim(u"")); }, true,
     LossReason::EmptyText},
    {"dimension line of one point",
     [](TJGdata& d) { Store<jwwgaibu::kEntDim>(d, Dim(u"0", 0.0)); }, true,
     LossReason::Degenerate, false},
    {"dimension text without a run",
     [](TJGdata& d) { Store<jwwgaibu::kEntDim>(d, Dim(u"10", 10.0, 0.0)); },
     true, LossReason::ZeroRun, false},
    {"mark of scale 0",
     [](TJGdata& d) {
       // The scale `bai` stays at 0. Unlike the other degenerate cases above, the mark is still
       // written and counts as altered.
       TJwwEntMark m;
       m.att = OnLayer(0, 0);
       m.cod = 1;
       Store<jwwgaibu::kEntMark>(d, m);
     },
     true, LossReason::Degenerate},
    {"mark",
     [](TJGdata& d) {
       TJwwEntMark m;
       m.att = OnLayer(0, 0);
       m.bai = 2.0;
       m.cod = 1;
       Store<jwwgaibu::kEntMark>(d, m);
     },
     false},
    {"solid of four corners",
     [](TJGdata& d) { Store<jwwgaibu::kEntSld4>(d, Solid4(0.0, 4.0)); }, false},
    {"solid of four corners, two the same",
     [](TJGdata& d) { Store<jwwgaibu::kEntSld4>(d, Solid4(4.0, 4.0)); }, true,
     LossReason::Degenerate},
    {"circular solid of an unknown code",
     [](TJGdata& d) {
       // The record has sound geometry; only its code is out of range for the kind it is stored
       // under.
       TJwwEntSldC s;
       s.att = OnLayer(0, 0);
       s.cr = 2.0;
       s.he = 1.0;
       s.fl = 5;  // an "sc" code, none of "se"
       Store<jwwgaibu::kEntSldE>(d, s);
     },
     true, LossReason::Degenerate, false},
    {"ring wider than itself",
     [](TJGdata& d) {
       TJwwEntSldD s;
       s.att = OnLayer(0, 0);
       s.cr = 2.0;
       s.he = 1.0;
       // `ri` 3 exceeds `cr` 2.
       s.ri = 3.0;
       Store<jwwgaibu::kEntSldO>(d, s);
     },
     true, LossReason::Degenerate, false},
};

// The losses depend on state outside the drawing, the code page and the Escape key, so the fixture
// fixes both for every test.
class LossReport : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetFileCodePage gives an error when it fails, hence ASSERT_FALSE for success. Without the
    // host's code page the Unencodable cases would mean nothing.
    ASSERT_FALSE(jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage));
  }
  void TearDown() override {
    // The setting outlives the drawing, so it is put back for the tests that run after this one.
    jwwgaibu::SetFileCodePage(jwwgaibu::kDesktopCodePage);
  }

 private:
  // A member, so that it covers the whole test: a key held down on the machine running the tests
  // cannot stop the writing.
  testsupport::EscapeScope escape_{testsupport::NeverHeld};
};

TEST_F(LossReport, EachReasonIsFoundWhereTheWriterHasItAndAgreesWithTheFile) {
  // Each case gets its own drawing with a single entity, so every count below is 0 or 1.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TJGdata d;
    // Set before the writer judges the entry: the same emoji text is lost in code page 932 and
    // kept in UTF-8.
    d.MojiCode = c.utf8;
    c.add(d);
    d.S_Init();
    jwwgaibu::LossReport report;
    ASSERT_TRUE(jwwgaibu::Reemit(d, jwwgaibu::EntryChoice{}, {},
                                 jwwgaibu::Curves::AsLines, report));
    // An entry that is then left out still counts as chosen.
    EXPECT_EQ(report.chosen, 1u);
    EXPECT_EQ(report.Lossless(), !c.lost) << jwwgaibu::DescribeLosses(report);
    if (c.lost) {
      // With one loss counted and one entry kept in `first`, a second reason reported for the same
      // entity would show up.
      EXPECT_EQ(report.Count(c.reason), 1u) << jwwgaibu::DescribeLosses(report);
      ASSERT_EQ(report.first.size(), 1u);
      EXPECT_EQ(report.first[0].reason, c.reason);
      EXPECT_EQ(report.first[0].entry.position, 0);
    }
    EXPECT_EQ(report.written, c.written ? 1u : 0u);

    // What the host will find: the file read back holds the written entry.
    testsupport::ScratchDir dir;
    const auto file = dir.path() / "JWC_TEMP_OUT.TXT";
    ASSERT_TRUE(jwwgaibu::SaveCommandFile(d, file));
    TJGdata back;
    back.OpenTempFile(file);
    // The result of OpenTempFile is not checked because the count decides: 1 for an entry written,
    // altered or not, and 0 for one left out.
    EXPECT_EQ(back.EntN, static_cast<int>(report.written));
  }
}

TEST_F(LossReport, TheAlteredEntitiesComeBackAsTheReportSays) {
  // The outer loop runs over the names, so the entities get the order of this list and not that of
  // the table: z4 is at position 0, the block insert at 4 and the line at 5.
  TJGdata d;
  for (const char* name :
       {"z4 beside z5", "emoji in code page 932", "dimension without a text",
        "solid of four corners, two the same", "block insert", "line"})
    for (const Case& c : kCases)
      if (std::string_view(c.name) == name) c.add(d);
  d.S_Init();
  const jwwgaibu::LossReport report = jwwgaibu::WhatReemitLoses(d);
  EXPECT_EQ(report.chosen, 6u);
  // Only the block insert is left out. Four others are written altered and the line is intact,
  // which makes five losses among six chosen entries.
  EXPECT_EQ(report.written, 5u);
  EXPECT_EQ(report.Lost(), 5u);
  ASSERT_EQ(report.first.size(), 5u);
  EXPECT_EQ(report.first[4].entry.position, 4);  // in the order of EntNo

  jwwgaibu::Reemit(d, jwwgaibu::EntryChoice{});
  testsupport::ScratchDir dir;
  ASSERT_TRUE(jwwgaibu::SaveCommandFile(d, dir.path() / "out.txt"));
  TJGdata back;
  back.OpenTempFile(dir.path() / "out.txt");
  ASSERT_EQ(back.EntN, 5);
  // 24 went in, 16 comes back.
  EXPECT_EQ(back.EntLine[0].att.Attr, kZ5);  // z4 is gone
  EXPECT_EQ(back.EntText[0].st, u"? ?");     // Ⅻ and 😀 as "?"
  // The line runs from 0 to 10, and the host's measure replaces the missing text.
  EXPECT_EQ(back.EntDim[0].txt.st, u"10");   // measured
  EXPECT_EQ(back.EntSld3N, 1);               // a triangle
  EXPECT_EQ(back.EntSld4N, 0);
  EXPECT_EQ(back.EntBlkN, 0);
}

TEST_F(LossReport, TheChoiceDecidesWhatIsJudged) {
  TJGdata d;
  kCases[0].add(d);  // a block on layer 0-0
  TJwwEntText t = Text(u"");
  // Moved off the layer Text gives it, so that a layer choice can part the text from the block.
  t.att = OnLayer(2, 5);
  Store<jwwgaibu::kEntText>(d, t);
  d.S_Init();

  jwwgaibu::LayerSet layer25;
  // Layers are numbered group * 16 + layer, here 37.
  layer25.set(2 * 16 + 5);
  const auto byLayer = jwwgaibu::WhatReemitLoses(d, layer25);
  EXPECT_EQ(byLayer.chosen, 1u);
  EXPECT_EQ(byLayer.Count(LossReason::EmptyText), 1u);
  // The block would be lost if it were written, but an entry that was not chosen is no loss.
  EXPECT_EQ(byLayer.Count(LossReason::BlockInsert), 0u);
  EXPECT_EQ(byLayer.first[0].group, 2);
  EXPECT_EQ(byLayer.first[0].layer, 5);

  const auto byKind =
      jwwgaibu::WhatReemitLoses(d, jwwgaibu::OfKinds({jwwgaibu::kEntBlk}));
  EXPECT_EQ(byKind.Count(LossReason::BlockInsert), 1u);
  EXPECT_EQ(byKind.Lost(), 1u);

  // The plan answers with a pointer, so `same` has to outlive the ReemitEach call. An empty
  // Overrides changes nothing, and a null pointer leaves the entry out.
  const jwwgaibu::Overrides same{};
  const jwwgaibu::EntryPlan blocksOut =
      [&](const jwwgaibu::EntityEntry& e,
          const TJwwEntAttr&) -> const jwwgaibu::Overrides* {
    return e.kind == jwwgaibu::kEntBlk ? nullptr : &same;
  };
  jwwgaibu::LossReport each;
  ASSERT_TRUE(
      jwwgaibu::ReemitEach(d, blocksOut, jwwgaibu::Curves::AsPolylines, each));
  // Entries the plan turns down are not counted as chosen, so leaving the block out on purpose is
  // not reported.
  EXPECT_EQ(each.chosen, 1u);
  EXPECT_EQ(each.Count(LossReason::EmptyText), 1u);
  EXPECT_EQ(each.Count(LossReason::BlockInsert), 0u);
}

// A tool counts in its choice or plan (move_layer counts what it moves):
// with the report, each entry is still asked once, and the writing follows
// the same answers.
TEST_F(LossReport, AChoiceOrPlanIsAskedOncePerEntry) {
  TJGdata d;
  ASSERT_TRUE(d.OpenTempFile(T318_SAMPLE_TEMP_FILE));
  d.S_Init();
  const jwwgaibu::Overrides same{};
  int asked = 0;
  jwwgaibu::LossReport report;
  ASSERT_TRUE(jwwgaibu::ReemitEach(
      d,
      [&](const jwwgaibu::EntityEntry&, const TJwwEntAttr&) {
        ++asked;
        return &same;
      },
      jwwgaibu::Curves::AsPolylines, report));
  // More than EntN would mean that judging and writing each ask the plan for themselves.
  EXPECT_EQ(asked, d.EntN);
  const auto planned = d.t_Mem;

  // Empties the command list, so that the second run is compared from a fresh start with the copy
  // in `planned`.
  d.StopJwwGaibu();
  asked = 0;
  ASSERT_TRUE(jwwgaibu::Reemit(
      d,
      [&](const jwwgaibu::EntityEntry&, const TJwwEntAttr&) {
        // Takes every second entry: of five, the second and the fourth, which is EntN / 2 rounded
        // down.
        return ++asked % 2 == 0;  // answers differ if asked again
      },
      {}, jwwgaibu::Curves::AsLines, report));
  EXPECT_EQ(asked, d.EntN);
  EXPECT_EQ(report.chosen, static_cast<std::size_t>(d.EntN / 2));
  EXPECT_NE(d.t_Mem, planned);
}

TEST_F(LossReport, TheSampleLosesItsBlockInsertsAndPointNumbers) {
  TJGdata d;
  ASSERT_TRUE(d.OpenTempFile(T318_SAMPLE_TEMP_FILE));
  d.S_Init();
  const jwwgaibu::LossReport report = jwwgaibu::WhatReemitLoses(d);
  EXPECT_EQ(report.Count(LossReason::BlockInsert), 11u);
  EXPECT_EQ(report.Count(LossReason::PointNumber), 2u);
  EXPECT_EQ(report.Count(LossReason::Z4BesideZ5), 1u);
  // 11 + 2 + 1: no other reason occurs in the sample.
  EXPECT_EQ(report.Lost(), 14u) << jwwgaibu::DescribeLosses(report);
  EXPECT_EQ(report.chosen, static_cast<std::size_t>(d.EntN));
  // Only the block inserts are left out; the other three losses are written altered.
  EXPECT_EQ(report.written, report.chosen - 11);
  // `first` is capped: it holds the first losses up to the limit, while the counts go on to 14.
  EXPECT_EQ(report.first.size(), jwwgaibu::kLostEntriesKept);
  const std::string text = jwwgaibu::DescribeLosses(report);
  EXPECT_NE(text.find("block insert: 11"), std::string::npos) << text;
  EXPECT_NE(text.find("point number: 2"), std::string::npos) << text;

  // Escape: nothing written, whatever would have been.
  testsupport::EscapeScope held(testsupport::AlwaysHeld);
  // From here the inner scope overrides the fixture's NeverHeld. The report is a new one, so its 0
  // is not left over from the run above.
  jwwgaibu::LossReport stopped;
  EXPECT_FALSE(jwwgaibu::Reemit(d, jwwgaibu::EntryChoice{}, {},
                                jwwgaibu::Curves::AsLines, stopped));
  EXPECT_EQ(stopped.written, 0u);
}

TEST(LossReasons, EveryReasonHasItsOwnName) {
  // Walks the enum by number up to kLossReasonCount and compares each name with the earlier ones,
  // so a reason added without a name of its own fails here.
  for (std::size_t i = 0; i < jwwgaibu::kLossReasonCount; ++i) {
    const auto name = jwwgaibu::LossReasonName(static_cast<LossReason>(i));
    EXPECT_FALSE(name.empty());
    for (std::size_t k = 0; k < i; ++k)
      EXPECT_NE(name, jwwgaibu::LossReasonName(static_cast<LossReason>(k)));
  }
  // An empty report gives this whole line, newline included.
  EXPECT_EQ(jwwgaibu::DescribeLosses({}),
            "nothing is lost: 0 chosen entries, all written as they are\n");
}

}  // namespace
