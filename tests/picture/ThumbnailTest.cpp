// Thumbnails: the whole drawing grey beneath, the chosen layers in their
// colours on top, inside the target; culling keeps big drawings small; bad
// drawings still give a picture of the rest.
#include <gtest/gtest.h>

#include <cmath>   // std::isfinite
#include <string>  // generated temp files

#include "BadDrawings.h"
#include "JwwPicture.h"
#include "PictureTestSupport.h"

namespace {

using jwwpicture::Picture;
using jwwpicture::Rect;
using jwwpicture::Shape;

constexpr Rect kTarget{0, 0, 240, 180};

// Every point finite and within the target, but for the few pixels that
// crosses and markers reach beyond an entity at its edge.
void ExpectInside(const Picture& p, const Rect& target) {
  const double slack = 8;
  for (const auto& q : p.points) {
    ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    EXPECT_GE(q.x, target.left - slack);
    EXPECT_LE(q.x, target.left + target.width + slack);
    EXPECT_GE(q.y, target.top - slack);
    EXPECT_LE(q.y, target.top + target.height + slack);
  }
}

TEST(Thumbnail, GreyDrawingBeneathChosenLayerInItsColours) {
  TJGdata data;
  ASSERT_TRUE(data.OpenTempFile(picturetest::SamplePath()));
  const auto census = jwwpicture::TakeCensus(data);
  const Rect target{5, 5, 240, 180};
  const jwwpicture::Thumbnails thumbnails(data, census, target);

  const Picture& backdrop = thumbnails.Backdrop();
  EXPECT_GT(backdrop.primitives.size(), 200u);
  for (const auto& p : backdrop.primitives)
    EXPECT_EQ(p.colour, jwwpicture::kThumbnailGrey);
  ExpectInside(backdrop, target);

  // The walls of the floor plan: black, and nothing of other layers.
  const Picture walls = thumbnails.Overlay(jwwpicture::OneLayer(0, 4));
  ASSERT_FALSE(walls.primitives.empty());
  int black = 0;
  for (const auto& p : walls.primitives) {
    EXPECT_EQ(p.layer, 4);
    EXPECT_NE(p.colour, jwwpicture::kThumbnailGrey);
    black += p.colour == 0;
  }
  EXPECT_GE(black, 10);
  ExpectInside(walls, target);

  // A group: all its layers, and the combined picture holds both.
  const Picture group = thumbnails.Overlay(jwwpicture::GroupLayers(0));
  EXPECT_GT(group.primitives.size(), walls.primitives.size());
  const Picture both = jwwpicture::DrawThumbnail(
      data, census, jwwpicture::OneLayer(0, 4), target);
  EXPECT_EQ(both.primitives.size(),
            backdrop.primitives.size() + walls.primitives.size());
  for (const auto& p : both.primitives) {
    const std::size_t end = p.first + (p.shape == Shape::Text ? 1 : p.count);
    EXPECT_LE(end,
              p.shape == Shape::Text ? both.texts.size() : both.points.size());
  }
}

TEST(Thumbnail, EmptyLayerHasNoOverlay) {
  TJGdata data;
  ASSERT_TRUE(data.OpenTempFile(picturetest::SamplePath()));
  const auto census = jwwpicture::TakeCensus(data);
  ASSERT_EQ(census.Layer(15, 15).total, 0);
  const jwwpicture::Thumbnails thumbnails(data, census, kTarget);
  EXPECT_TRUE(
      thumbnails.Overlay(jwwpicture::OneLayer(15, 15)).primitives.empty());
}

// Many entities smaller than a pixel cost a pixel each at most, and many on
// one spot one primitive.
TEST(Thumbnail, SubPixelEntitiesCostAtMostAPixelEach) {
  std::string text = "0 0 10000 7500\r\n";
  for (long long i = 0; i < 100000; ++i) {
    const long long x = (i * 7919) % 10000, y = (i * 104729) % 7500;
    text += std::to_string(x) + " " + std::to_string(y) + " " +
            std::to_string(x) + ".25 " + std::to_string(y) + ".25\r\n";
  }
  text += "lg1\r\n";
  for (int i = 0; i < 100000; ++i) text += "ch 500 500 2000 0 \"same\r\n";
  const auto data = picturetest::Read(text);
  ASSERT_EQ(data->EntN, 200001);
  const auto census = jwwpicture::TakeCensus(*data);
  const jwwpicture::Thumbnails thumbnails(*data, census, kTarget);

  const Picture lines = thumbnails.Overlay(jwwpicture::OneLayer(0, 0));
  // A few lines cross from one pixel into the next.
  EXPECT_LE(lines.primitives.size(), 241u * 181u + 2000u);
  EXPECT_GT(lines.primitives.size(), 5000u);  // still spread over the picture
  const Picture texts = thumbnails.Overlay(jwwpicture::GroupLayers(1));
  EXPECT_EQ(texts.primitives.size(), 1u);
  EXPECT_LE(thumbnails.Backdrop().primitives.size(),
            lines.primitives.size() + 1);
}

TEST(Thumbnail, BadDrawingsStillShowTheRest) {
  for (const auto& bad : picturetest::kBadDrawings) {
    SCOPED_TRACE(bad.name);
    const auto data = picturetest::Spoilt(bad);
    const auto census = jwwpicture::TakeCensus(*data);
    EXPECT_EQ(census.drawing.total, data->EntN);
    const auto picture = jwwpicture::DrawThumbnail(
        *data, census, jwwpicture::AllLayers(), kTarget);
    EXPECT_FALSE(picture.primitives.empty());
    ExpectInside(picture, kTarget);
    for (const auto& t : picture.texts) {
      EXPECT_TRUE(std::isfinite(t.height) && std::isfinite(t.width) &&
                  std::isfinite(t.angle));
    }
  }
}

}  // namespace
