// The census: counts by kind and boxes per layer, group and drawing; the
// count categories of the tooltips; the node labels.
#include <gtest/gtest.h>

#include <cmath>   // NaN and infinity
#include <limits>  // std::numeric_limits

#include "JwwCensus.h"
#include "PictureTestSupport.h"

namespace {

using jwwpicture::Box;
using jwwpicture::Census;
using jwwpicture::TakeCensus;

// Group 1 layer 2: two lines, a circle, an arc and a text; group 1 layer 3:
// a point and a dimension; group 0 layer 0: a solid. Group 1's scale is 1,
// so the text's height is its size.
constexpr std::string_view kFixture =
    "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
    "lg1\r\nly2\r\n"
    "0 0 10 0\r\n"
    "0 0 0 -5\r\n"
    "ci 20 0 3\r\n"
    "ci 0 10 2 0 90 1 0\r\n"
    "cn0 4 2 0 1\r\n"
    "ch 30 30 8 0 \"ab\r\n"
    "ly3\r\n"
    "pt -7 1\r\n"
    "msg\r\n100 0 110 0\r\ncs 100 1 10 0 \"10\r\n"
    "lg0\r\nly0\r\n"
    "sl -50 -50 -40 -50 -40 -45 -50 -45\r\n";

void ExpectBox(const Box& box, double x1, double y1, double x2, double y2) {
  EXPECT_DOUBLE_EQ(box.minX, x1);
  EXPECT_DOUBLE_EQ(box.minY, y1);
  EXPECT_DOUBLE_EQ(box.maxX, x2);
  EXPECT_DOUBLE_EQ(box.maxY, y2);
}

TEST(Census, CountsAndBoxesPerLayerGroupAndDrawing) {
  const auto data = picturetest::Read(kFixture);
  ASSERT_EQ(data->EntN, 8);
  const Census c = TakeCensus(*data);

  const auto& l12 = c.Layer(1, 2);
  EXPECT_EQ(l12.kinds[1], 2);
  EXPECT_EQ(l12.kinds[2], 1);
  EXPECT_EQ(l12.kinds[3], 1);
  EXPECT_EQ(l12.kinds[4], 1);
  EXPECT_EQ(l12.total, 5);
  // Lines, the circle to x 23, the quarter arc from (2, 10) to (0, 12), the
  // text from (30, 30) along 8 and 2 high.
  ExpectBox(l12.box, 0, -5, 38, 32);

  const auto& l13 = c.Layer(1, 3);
  EXPECT_EQ(l13.kinds[5], 1);
  EXPECT_EQ(l13.kinds[7], 1);
  EXPECT_EQ(l13.total, 2);
  EXPECT_DOUBLE_EQ(l13.box.minX, -7);
  EXPECT_DOUBLE_EQ(l13.box.maxX, 110);

  EXPECT_EQ(c.Layer(0, 0).kinds[11], 1);
  ExpectBox(c.Layer(0, 0).box, -50, -50, -40, -45);

  EXPECT_EQ(c.groups[1].total, 7);
  EXPECT_EQ(c.groups[0].total, 1);
  EXPECT_EQ(c.drawing.total, 8);
  EXPECT_DOUBLE_EQ(c.drawing.box.minX, -50);
  EXPECT_DOUBLE_EQ(c.drawing.box.maxX, 110);
  for (int l = 4; l < 16; ++l) EXPECT_TRUE(c.Layer(1, l).box.Empty()) << l;
}

TEST(Census, NonFiniteEntitiesAreCountedButWidenNoBox) {
  const auto data = picturetest::Read(kFixture);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  data->EntLine[0].x2 = nan;
  data->EntCirc[0].cr = inf;
  data->EntArc[0].sa = nan;
  // Finite values widen the box however far out they lie.
  data->EntDim[0].lin.x2 = std::numeric_limits<double>::max();
  data->EntDim[0].lin.x1 = -std::numeric_limits<double>::max();
  data->EntPnt[0].px = -inf;
  const Census c = TakeCensus(*data);
  EXPECT_EQ(c.Layer(1, 2).total, 5);
  EXPECT_EQ(c.Layer(1, 2).nonFinite, 3);
  ExpectBox(c.Layer(1, 2).box, 0, -5, 38, 32);
  EXPECT_EQ(c.Layer(1, 3).nonFinite, 1);  // the point
  EXPECT_EQ(c.drawing.nonFinite, 4);
  EXPECT_EQ(c.drawing.box.maxX, std::numeric_limits<double>::max());
}

// A dimension whose line is finite and whose text is not: counted as not
// finite, and its line widens no box either.
TEST(Census, APartlyNonFiniteEntityWidensNoBox) {
  const auto data = picturetest::Read(kFixture);
  data->EntDim[0].txt.mh = std::numeric_limits<double>::quiet_NaN();
  const Census c = TakeCensus(*data);
  EXPECT_EQ(c.Layer(1, 3).total, 2);
  EXPECT_EQ(c.Layer(1, 3).nonFinite, 1);
  ExpectBox(c.Layer(1, 3).box, -7, 1, -7, 1);  // the point alone
  EXPECT_EQ(c.drawing.nonFinite, 1);
  EXPECT_TRUE(jwwpicture::EntityBox(*data, {7, 0}).Empty());
}

TEST(Census, EntityBoxOfOneEntity) {
  const auto data = picturetest::Read(kFixture);
  ExpectBox(jwwpicture::EntityBox(*data, {2, 0}), 17, -3, 23, 3);
  EXPECT_TRUE(jwwpicture::EntityBox(*data, {2, 5}).Empty());  // no such
  EXPECT_TRUE(jwwpicture::EntityBox(*data, {99, 0}).Empty());
}

TEST(Categories, EveryKindHasACategoryAndCountLinesLeaveOutEmptyOnes) {
  const auto data = picturetest::Read(kFixture);
  const Census c = TakeCensus(*data);
  const auto lines = jwwpicture::CountLines(c.groups[1]);
  const std::vector<std::pair<std::u16string_view, int>> expected = {
      {u"線", 2},   {u"円・弧", 2}, {u"点", 1},
      {u"文字", 1}, {u"寸法", 1},   {u"合計", 7}};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(jwwpicture::CountLines(c.Layer(9, 9)).empty());

  // Solids: all seven kinds count as ソリッド.
  jwwpicture::Tally solids;
  for (int k = 9; k <= 15; ++k) solids.kinds[static_cast<std::size_t>(k)] = 1;
  solids.total = 7;
  const auto counts = jwwpicture::CountByCategory(solids);
  EXPECT_EQ(counts[static_cast<std::size_t>(jwwpicture::Category::Solid)], 7);
  EXPECT_EQ(jwwpicture::CategoryLabel(jwwpicture::Category::Solid),
            u"ソリッド");
}

// The viewer's rule for its node texts.
TEST(NodeLabels, AreTheViewersNodeTexts) {
  const std::u16string digits = u"0123456789ABCDEF";
  for (int n = 0; n < 16; ++n) {
    for (std::u16string name : {u"", u"壁", u"Doors Windows"}) {
      EXPECT_EQ(
          jwwpicture::GroupLabel(n, name),
          u"[" + digits.substr(static_cast<std::size_t>(n), 1) + u"] " + name);
      EXPECT_EQ(
          jwwpicture::LayerLabel(n, name),
          u"(" + digits.substr(static_cast<std::size_t>(n), 1) + u") " + name);
    }
  }
}

}  // namespace
