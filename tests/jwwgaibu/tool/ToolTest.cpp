// What every tool needs: layers by name, where names repeat.
#include <gtest/gtest.h>

#include "JwwGaibu.h"
#include "JwwTool.h"
#include "TestSupport.h"

namespace {

TEST(LayersNamed, GivesEveryLayerOfTheNameInNumberOrder) {
  TJGdata d;
  ASSERT_TRUE(d.OpenTempFile(T318_SAMPLE_TEMP_FILE));
  const auto walls = jwwgaibu::LayersNamed(d, testsupport::U16("壁"));
  ASSERT_EQ(walls.size(), 7u);
  for (std::size_t i = 0; i < walls.size(); ++i) {
    EXPECT_EQ(d.LayName[static_cast<std::size_t>(walls[i].Index())],
              testsupport::U16("壁"));
    if (i > 0) {
      EXPECT_LT(walls[i - 1].Index(), walls[i].Index());
    }
  }
  EXPECT_EQ(walls[0], (jwwgaibu::LayerRef{0, 4}));
  // A name is the whole name: neither a part nor one with a blank more.
  EXPECT_TRUE(jwwgaibu::LayersNamed(d, u"Wall").empty());
  EXPECT_TRUE(jwwgaibu::LayersNamed(d, testsupport::U16("壁 ")).empty());
}

TEST(LayersNamed, UnnamedLayersAreNamedByTheEmptyName) {
  TJGdata d;  // nothing read: every layer unnamed
  EXPECT_EQ(jwwgaibu::LayersNamed(d, u"").size(), 256u);
  d.LayName[0x1F] = u"x";
  const auto x = jwwgaibu::LayersNamed(d, u"x");
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(x[0].group, 1);
  EXPECT_EQ(x[0].layer, 15);
}

}  // namespace
