// Entities by kind: the walk in the order of the index with typed records,
// entries that name nothing, and the attributes and layer of an entry.
#include <gtest/gtest.h>

#include <string>  // std::string
#include <vector>  // std::vector

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "support/EveryKind.h"

namespace {

using jwwgaibu::EntityEntry;

// One entity of every kind, a row of the kind table each, on layers 0x10..
// in the table's order; a block is appended by hand, as only the reader
// makes them.
TJGdata EveryKind() {
  TJGdata d;
  int layer = 0;
  for (const testsupport::KindRow& row : testsupport::kEveryKind) {
    d.A_LGrp(1);
    d.A_Lay(layer++);
    if (row.add != nullptr) {
      row.add(d);
      continue;
    }
    EXPECT_EQ(row.kind, jwwgaibu::kEntBlk) << row.name << " has no adder";
    d.EntBlk.resize(1);
    d.EntBlk[0].att.LGrp = 1;
    d.EntBlk[0].att.Lay = layer - 1;
    d.EntBlkN = 1;
    d.SetEntNo(jwwgaibu::kEntBlk, 0);
  }
  return d;
}

TEST(Entities, WalkGivesEveryKindInIndexOrderWithItsRecordType) {
  const TJGdata d = EveryKind();
  ASSERT_EQ(d.EntN, jwwgaibu::kEntKindCount);
  std::vector<int> kinds, layers;
  std::string names;
  int texts = 0;
  jwwgaibu::ForEachEntity(d, [&](const EntityEntry& e, const auto& record) {
    EXPECT_EQ(e.position, static_cast<int>(kinds.size()));
    kinds.push_back(e.kind);
    layers.push_back(record.att.Lay);
    names += std::string(jwwgaibu::KindName(e.kind)) + " ";
  });
  jwwgaibu::ForEachEntity(d, jwwgaibu::Overloaded{[&](const TJwwEntText& t) {
                                                    texts += t.st == u"abc";
                                                  },
                                                  [](const auto&) {}});
  for (int k = 1; k <= jwwgaibu::kEntKindCount; ++k) {
    EXPECT_EQ(kinds[static_cast<std::size_t>(k - 1)], k);
    EXPECT_EQ(layers[static_cast<std::size_t>(k - 1)], k - 1);
  }
  EXPECT_EQ(names,
            "line circle arc text point mark dimension block solid2 solid3 "
            "solid4 solidC solidE solidO solidG ");
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(jwwgaibu::KindName(0), "");
  EXPECT_EQ(jwwgaibu::KindName(16), "");
}

TEST(Entities, EntriesThatNameNothingAreSkippedAndCountsNeverReadPastALine) {
  TJGdata d = EveryKind();
  d.EntNo[1] = TJwwEntNo{0, 0};                    // no kind
  d.EntNo[2] = TJwwEntNo{99, 0};                   // no kind
  d.EntNo[3] = TJwwEntNo{jwwgaibu::kEntLine, 1};   // past the count
  d.EntNo[4] = TJwwEntNo{jwwgaibu::kEntLine, -1};  // negative
  d.EntCircN = 1000;                               // past the list's size
  d.EntN = 1000;                                   // past the index's size
  std::vector<int> positions;
  jwwgaibu::ForEachEntity(d, [&](const EntityEntry& e, const auto&) {
    positions.push_back(e.position);
  });
  // The index grows in blocks: its entries past the fifteen name no kind.
  EXPECT_EQ(positions.size(), 11u);
  EXPECT_EQ(positions.front(), 0);
  EXPECT_EQ(positions[1], 5);
  EXPECT_EQ(jwwgaibu::Entities<jwwgaibu::kEntCirc>(d).size(), d.EntCirc.size());
  EXPECT_EQ(jwwgaibu::EntityOrder(d).size(), d.EntNo.size());
  d.EntN = -3;
  d.EntLineN = -1;
  EXPECT_TRUE(jwwgaibu::EntityOrder(d).empty());
  EXPECT_TRUE(jwwgaibu::Entities<jwwgaibu::kEntLine>(d).empty());
}

TEST(Entities, AttributesGroupAndLayerOfAnEntryAndChangingThroughTheWalk) {
  TJGdata d = EveryKind();
  const TJwwEntNo dim{jwwgaibu::kEntDim, 0};
  ASSERT_NE(jwwgaibu::EntityAttr(d, dim), nullptr);
  EXPECT_EQ(jwwgaibu::EntityGroup(d, dim), 1);
  EXPECT_EQ(jwwgaibu::EntityLayer(d, dim), 6);
  EXPECT_EQ(jwwgaibu::EntityLayerIndex(d, dim), 0x16);
  const TJwwEntNo none{jwwgaibu::kEntDim, 1};
  EXPECT_EQ(jwwgaibu::EntityAttr(d, none), nullptr);
  EXPECT_EQ(jwwgaibu::EntityGroup(d, none), -1);
  EXPECT_EQ(jwwgaibu::EntityLayerIndex(d, none), -1);
  d.EntDim[0].att.Lay = 16;  // outside a group
  EXPECT_EQ(jwwgaibu::EntityLayerIndex(d, dim), -1);

  // A walk over a TJGdata that is not const may change the records.
  jwwgaibu::ForEachEntity(d, [](auto& record) { record.att.LGrp = 3; });
  for (const TJwwEntNo& e : jwwgaibu::EntityOrder(d))
    EXPECT_EQ(jwwgaibu::EntityGroup(d, e), 3) << e.yn;
  bool visited =
      jwwgaibu::VisitEntity(d, TJwwEntNo{jwwgaibu::kEntSldE, 0},
                            [](const EntityEntry& e, TJwwEntSldC& s) {
                              EXPECT_EQ(e.kind, jwwgaibu::kEntSldE);
                              EXPECT_EQ(e.position, -1);
                              s.fl = 50;
                            });
  EXPECT_TRUE(visited);
  EXPECT_EQ(d.EntSldE[0].fl, 50);
}

TEST(Entities, ACallableThatAddsEntitiesVisitsOnlyThoseThereWere) {
  TJGdata d;
  for (int k = 0; k < 999; ++k) d.A_Line(0, 0, 1, k + 1);
  int visits = 0;
  // The lists and the index grow past their blocks while being walked.
  jwwgaibu::ForEachEntity(d, [&](const TJwwEntLine& line) {
    ++visits;
    const double y = line.y2;  // `line` goes with the first append
    for (int k = 0; k < 3; ++k) d.A_Line(0, 0, 2, y + k);
  });
  EXPECT_EQ(visits, 999);
  EXPECT_EQ(d.EntLineN, 999 * 4);
}

}  // namespace
