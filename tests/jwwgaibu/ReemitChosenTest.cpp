// Re-emission of a chosen part: every entry chosen gives the very lines of
// S_EntAll and S_EntAllp, named overrides are the eight arguments, and a
// layer set and its complement together write each entity once.
#include <gtest/gtest.h>

#include <string>  // std::u16string
#include <vector>  // command lines

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "TestSupport.h"
#include "support/EscapeScope.h"
#include "support/KindCounts.h"

namespace {

using jwwgaibu::Curves;
using jwwgaibu::LayerSet;
using jwwgaibu::Overrides;

// The sample, read and prepared for writing.
TJGdata Sample() {
  TJGdata d;
  EXPECT_TRUE(d.OpenTempFile(T318_SAMPLE_TEMP_FILE));
  d.S_Init();
  return d;
}

std::vector<std::u16string> Written(const TJGdata& d) {
  return {d.t_Mem.begin(), d.t_Mem.begin() + d.t_MemN};
}

class ReemitChosen : public ::testing::Test {
 private:
  testsupport::EscapeScope escape_{testsupport::NeverHeld};
};

TEST_F(ReemitChosen, EveryEntryChosenWritesTheLinesOfTheEightIntegerMembers) {
  LayerSet all;
  all.set();
  struct {
    const char* name;
    Overrides overrides;
    int a[8];
  } const cases[] = {
      {"all kept", {}, {-1, -1, -1, -1, -1, -1, -1, 0}},
      {"every override",
       {.group = 3,
        .layer = 7,
        .colour = 10,
        .lineType = 2,
        .width = 5,
        .textColour = 4,
        .basePoint = 6,
        .solidRgb = 0x123456},
       {3, 7, 10, 2, 5, 4, 6, 0x123456}},
      {"group alone", {.group = 3}, {3, -1, -1, -1, -1, -1, -1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int* a = c.a;
    for (const Curves curves : {Curves::AsLines, Curves::AsPolylines}) {
      TJGdata members = Sample();
      if (curves == Curves::AsLines)
        members.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      else
        members.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      ASSERT_GT(members.t_MemN, 100);
      TJGdata byChoice = Sample();
      jwwgaibu::Reemit(byChoice, jwwgaibu::EntryChoice{}, c.overrides, curves);
      EXPECT_EQ(Written(byChoice), Written(members));
      TJGdata byLayers = Sample();
      jwwgaibu::Reemit(byLayers, all, c.overrides, curves);
      EXPECT_EQ(Written(byLayers), Written(members));
    }
  }
}

// The entities of `d` on each layer.
std::vector<int> PerLayer(const TJGdata& d) {
  std::vector<int> counts(jwwgaibu::kLayerCount);
  for (const TJwwEntNo& e : jwwgaibu::EntityOrder(d)) {
    const int layer = jwwgaibu::EntityLayerIndex(d, e);
    if (layer >= 0) ++counts[static_cast<std::size_t>(layer)];
  }
  return counts;
}

// The command file of `d` read back as a temp file.
TJGdata ReadBack(TJGdata& d) {
  const testsupport::ScratchDir dir;
  EXPECT_TRUE(d.SaveTempFile(dir.path() / "JWC_TEMP.TXT"));
  TJGdata back;
  EXPECT_TRUE(back.OpenTempFile(dir.path() / "JWC_TEMP.TXT"));
  return back;
}

TEST_F(ReemitChosen, ALayerAndTheRestWriteEveryEntityOnceAndOnlyTheirOwn) {
  // What the whole drawing written back holds (block inserts are never
  // written back).
  TJGdata whole = Sample();
  whole.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  const TJGdata reference = ReadBack(whole);
  const std::vector<int> before = PerLayer(reference);
  ASSERT_GT(before[0x01], 0);

  LayerSet wall;
  wall.set(0x01);
  TJGdata d = Sample();
  jwwgaibu::Reemit(d, wall, {.layer = 15});
  jwwgaibu::Reemit(d, ~wall);
  const TJGdata back = ReadBack(d);
  std::vector<int> after = PerLayer(back);
  EXPECT_EQ(back.EntN, reference.EntN);
  EXPECT_EQ(after[0x01], 0);
  EXPECT_EQ(after[0x0F], before[0x0F] + before[0x01]);
  after[0x01] = before[0x01];
  after[0x0F] = before[0x0F];
  EXPECT_EQ(after, before);
}

TEST_F(ReemitChosen, APlanChangesEntitiesInTheirPlacesAndEscapeStopsIt) {
  TJGdata whole = Sample();
  whole.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  const TJGdata reference = ReadBack(whole);

  const Overrides moved{.layer = 15}, same{};
  TJGdata d = Sample();
  EXPECT_TRUE(jwwgaibu::ReemitEach(
      d, [&](const jwwgaibu::EntityEntry&, const TJwwEntAttr& att) {
        return att.LGrp == 0 && att.Lay == 1 ? &moved : &same;
      }));
  const TJGdata back = ReadBack(d);
  ASSERT_EQ(back.EntN, reference.EntN);
  int changed = 0;
  for (int i = 0; i < back.EntN; ++i) {
    const TJwwEntNo was = reference.EntNo[static_cast<std::size_t>(i)];
    const TJwwEntNo now = back.EntNo[static_cast<std::size_t>(i)];
    ASSERT_EQ(now.yn, was.yn) << i;
    const int layer = jwwgaibu::EntityLayerIndex(reference, was);
    changed += layer == 0x01;
    EXPECT_EQ(jwwgaibu::EntityLayerIndex(back, now),
              layer == 0x01 ? 0x0F : layer)
        << i;
  }
  EXPECT_GT(changed, 0);

  const testsupport::EscapeScope held(testsupport::AlwaysHeld);
  TJGdata stopped = Sample();
  stopped.S_Comment(u"before");
  EXPECT_FALSE(jwwgaibu::ReemitEach(
      stopped, [&](const auto&, const TJwwEntAttr&) { return &same; }));
  EXPECT_FALSE(jwwgaibu::Reemit(stopped, jwwgaibu::OnLayers(~LayerSet{})));
  // Only the group and layer set back at the end remain.
  EXPECT_LE(stopped.t_MemN, 2);
}

// What the overrides do to the drawing: read back, every line and arc has
// the pen, line type and width the tool set, whatever it had before.
TEST_F(ReemitChosen, PenOverridesShowInTheDrawingReadBack) {
  TJGdata d = Sample();
  LayerSet all;
  all.set();
  jwwgaibu::Reemit(d, all, {.colour = 5, .lineType = 2, .width = 3});
  const TJGdata back = ReadBack(d);
  ASSERT_GT(back.EntLineN, 0);
  ASSERT_GT(back.EntArcN, 0);
  int seen = 0;
  const auto expect = [&](const TJwwEntAttr& att) {
    ++seen;
    EXPECT_EQ(att.Col, 5);
    EXPECT_EQ(att.Ltp, 2);
    EXPECT_EQ(att.Wid, 3);
  };
  jwwgaibu::ForEachEntity(
      back, jwwgaibu::Overloaded{[&](const TJwwEntLine& r) { expect(r.att); },
                                 [&](const TJwwEntArc& r) { expect(r.att); },
                                 [](const auto&) {}});
  EXPECT_EQ(seen, back.EntLineN + back.EntArcN);
}

// Each kind can be chosen on its own, the first and the last of the table
// among them: what the sample holds of it is written back, and nothing else.
TEST_F(ReemitChosen, EveryKindCanBeChosenAlone) {
  const testsupport::KindCounts sample = testsupport::CountsByKind(Sample());
  for (int kind = 1; kind <= jwwgaibu::kEntKindCount; ++kind) {
    if (kind == jwwgaibu::kEntBlk) continue;  // never written back
    SCOPED_TRACE("kind " + std::to_string(kind));
    const int had = sample[static_cast<std::size_t>(kind)];
    ASSERT_GT(had, 0);
    TJGdata d = Sample();
    jwwgaibu::Reemit(d, jwwgaibu::OfKinds({kind}));
    TJGdata only = Sample();
    jwwgaibu::Reemit(
        only, [kind](const jwwgaibu::EntityEntry& e, const TJwwEntAttr&) {
          return static_cast<int>(e.kind) == kind;
        });
    EXPECT_EQ(Written(d), Written(only));
    TJGdata none = Sample();
    jwwgaibu::Reemit(none, jwwgaibu::OfKinds({}));
    EXPECT_GE(Written(d).size(),
              Written(none).size() + static_cast<std::size_t>(had));
  }
}

TEST_F(ReemitChosen, KindsAndAnyCallable) {
  TJGdata d = Sample();
  jwwgaibu::Reemit(d, jwwgaibu::OfKinds({jwwgaibu::kEntText, 99}));
  const TJGdata back = ReadBack(d);
  EXPECT_EQ(back.EntN, back.EntTextN);
  EXPECT_GT(back.EntTextN, 0);

  // Nothing chosen: only the layer set back at the end, as after an empty
  // drawing.
  TJGdata none = Sample();
  jwwgaibu::Reemit(none, [](const jwwgaibu::EntityEntry&, const TJwwEntAttr&) {
    return false;
  });
  TJGdata empty;
  empty.S_Init();
  empty.CurLGrp = none.CurLGrp;
  empty.CurLay = none.CurLay;
  empty.Zusun = none.Zusun;
  empty.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Written(none), Written(empty));
}

}  // namespace
