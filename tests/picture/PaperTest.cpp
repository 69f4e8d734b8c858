// Colours as the drawing gives them and as paper needs them; thumbnails that
// a stray cannot shrink; culling that leaves out only what paints no new
// pixel.
#include <gtest/gtest.h>

#include <cmath>   // std::floor, std::atan2
#include <random>  // the dense drawing
#include <set>     // pixels
#include <string>  // temp-file text

#include "JwwPicture.h"
#include "JwwSvg.h"
#include "PictureTestSupport.h"

namespace {

using jwwpicture::Picture;
using jwwpicture::Rect;
using jwwpicture::Shape;

constexpr int kRed = 0x0000FF, kBlack = 0;

// Lines in colours 2, 9 and 102; the table, where given, sets entry 2 red.
std::unique_ptr<TJGdata> ColourLines(const std::string& table) {
  return picturetest::Read(table +
                           "lc2\r\n0 0 100 0\r\n"
                           "lc9\r\n0 10 100 10\r\n"
                           "lc102\r\n0 20 100 20\r\n");
}

std::vector<int> Colours(const TJGdata& d, jwwpicture::DrawOptions o = {}) {
  const Picture p =
      jwwpicture::DrawLayers(d, jwwpicture::TakeCensus(d).drawing.box,
                             jwwpicture::AllLayers(), {0, 0, 100, 100}, o);
  std::vector<int> c;
  for (const auto& q : p.primitives) c.push_back(q.colour);
  return c;
}

TEST(Colours, TheDrawingsOwnTableElseTheScreenColours) {
  const int colour9 = jwwpicture::ScreenColour(9);
  EXPECT_EQ(Colours(*ColourLines("")),
            (std::vector<int>{kBlack, colour9, kRed}));
  // Entry 2 red, entry 9 green, entry 11 (colour 102) blue.
  std::string table = "hrgb 1 255 3 4 5 6 7 8 65280 0 16711680\r\n";
  EXPECT_EQ(Colours(*ColourLines(table)),
            (std::vector<int>{kRed, 0x00FF00, 0xFF0000}));
  // A value that is no colour falls back to the screen colour.
  EXPECT_EQ(Colours(*ColourLines("hrgb 1 255 3 4 5 6 7 8 -5 0 16777216\r\n")),
            (std::vector<int>{kRed, colour9, kRed}));
  jwwpicture::DrawOptions mono;
  mono.colour = 0;
  EXPECT_EQ(Colours(*ColourLines(table), mono), (std::vector<int>{0, 0, 0}));
}

TEST(Colours, PrintDarkensWhatHardlyShowsOnWhite) {
  const auto brightness = [](int c) {
    return 0.299 * (c & 0xFF) + 0.587 * (c >> 8 & 0xFF) +
           0.114 * (c >> 16 & 0xFF);
  };
  for (const int light : {0x00FFFF, 0xCCFFFF, 0xFFFF00, 0xC0C0C0, 0xFFFFFF}) {
    const int dark = jwwpicture::PrintColour(light);
    EXPECT_LE(brightness(dark), 140.5) << std::hex << light;
    // The hue stays: the components keep their order.
    EXPECT_EQ((light & 0xFF) >= (light >> 8 & 0xFF),
              (dark & 0xFF) >= (dark >> 8 & 0xFF));
  }
  for (const int dark : {0x000000, 0x0000FF, 0x800000, 0x008000})
    EXPECT_EQ(jwwpicture::PrintColour(dark), dark);
}

// The pixels a picture paints, as a plain rasteriser sees them: every
// stroke sampled finely, each dot its pixel.
std::set<std::pair<int, int>> Pixels(const Picture& p) {
  std::set<std::pair<int, int>> pixels;
  const auto mark = [&](double x, double y) {
    if (x >= 0 && y >= 0 && x < p.target.width && y < p.target.height)
      pixels.insert({static_cast<int>(x), static_cast<int>(y)});
  };
  for (const auto& q : p.primitives) {
    const auto points = jwwpicture::PointsOf(p, q);
    if (q.shape == Shape::Dot || points.size() == 1) {
      mark(points[0].x, points[0].y);
      continue;
    }
    const std::size_t step = q.shape == Shape::Segments ? 2 : 1;
    for (std::size_t i = 0; i + 1 < points.size(); i += step) {
      const auto a = points[i], b = points[i + 1];
      const int n = 64;
      for (int k = 0; k <= n; ++k)
        mark(a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n);
    }
  }
  return pixels;
}

// Thousands of lines shorter than a pixel, along x or y, crowded into a
// small picture: culled, the thumbnail paints exactly the pixels of all of
// them drawn one by one.
TEST(Culling, PaintsTheSamePixelsAsEveryEntity) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> at(0, 600), len(0, 0.9);
  std::string text = "lc2\r\n0 0 1 0\r\n600 400 601 400\r\n";
  for (int i = 0; i < 60000; ++i) {
    const double x = at(random), y = at(random) * 2 / 3, d = len(random);
    const bool along = i % 2 == 0;
    text += std::to_string(x) + " " + std::to_string(y) + " " +
            std::to_string(along ? x + d : x) + " " +
            std::to_string(along ? y : y + d) + "\r\n";
  }
  const auto data = picturetest::Read(text);
  ASSERT_EQ(data->EntLineN, 60002);
  const Rect target{0, 0, 120, 80};  // five drawing units a pixel
  const jwwpicture::Box box = jwwpicture::TakeCensus(*data).drawing.box;
  jwwpicture::DrawOptions culled;
  culled.cull = true;
  const Picture every =
      jwwpicture::DrawLayers(*data, box, jwwpicture::AllLayers(), target);
  const Picture few = jwwpicture::DrawLayers(
      *data, box, jwwpicture::AllLayers(), target, culled);
  EXPECT_LT(few.primitives.size(), every.primitives.size() / 4);
  const auto want = Pixels(every), got = Pixels(few);
  EXPECT_GT(want.size(), 9000u);  // most of the picture, not all of it
  EXPECT_LT(want.size(), 9600u);
  EXPECT_EQ(got, want);
}

// A point 1,000 km off the sample: the thumbnail fits the plan as before,
// with a mark at the edge towards the point; the census keeps the true box.
TEST(Thumbnail, AStrayPointCannotShrinkTheDrawing) {
  TJGdata plain;
  ASSERT_TRUE(plain.OpenTempFile(picturetest::SamplePath()));
  const auto far = picturetest::Read(
      testsupport::ReadFile(picturetest::SamplePath()) + "pt 1000000000 0\r\n");
  ASSERT_EQ(far->EntPntN, plain.EntPntN + 1);
  const Rect target{0, 0, 240, 180};
  const auto plainCensus = jwwpicture::TakeCensus(plain);
  const auto farCensus = jwwpicture::TakeCensus(*far);
  EXPECT_EQ(farCensus.drawing.box.maxX, 1000000000.0);
  const jwwpicture::Thumbnails a(plain, plainCensus, target);
  const jwwpicture::Thumbnails b(*far, farCensus, target);
  EXPECT_EQ(a.Region().outside, 0);
  EXPECT_EQ(b.Region().outside, 1);
  EXPECT_EQ(b.Backdrop().mapping.scale, a.Backdrop().mapping.scale);
  EXPECT_EQ(b.Backdrop().mapping.offsetX, a.Backdrop().mapping.offsetX);
  // One mark, at the right edge, half way down.
  int marks = 0;
  for (const auto& p : b.Backdrop().primitives) {
    if (p.colour != jwwpicture::kStrayMarkColour) continue;
    ++marks;
    for (const auto& q : jwwpicture::PointsOf(b.Backdrop(), p)) {
      EXPECT_GT(q.x, target.width - 8);
      EXPECT_LE(q.x, target.width);
    }
  }
  EXPECT_EQ(marks, 1);
  for (const auto& p : a.Backdrop().primitives)
    EXPECT_NE(p.colour, jwwpicture::kStrayMarkColour);
  // The overlay of the plan's layers is as large as without the point.
  const auto plan = jwwpicture::GroupLayers(0);
  EXPECT_EQ(b.Overlay(plan).primitives.size(),
            a.Overlay(plan).primitives.size());
}

// A stray 1,000 km off in any direction, the diagonals among them: its
// mark lies wholly inside the thumbnail, on the line from the drawing's
// centre towards the stray.
TEST(Thumbnail, AStrayInAnyDirectionIsMarkedAtTheEdgeTowardsIt) {
  const std::string sample = testsupport::ReadFile(picturetest::SamplePath());
  const Rect target{0, 0, 240, 180};
  for (const double degrees :
       {0.0, 20.0, 45.0, 70.0, 135.0, 160.0, 200.0, 250.0, 315.0, 340.0}) {
    SCOPED_TRACE(std::to_string(degrees) + " degrees");
    const double a = degrees * std::acos(-1.0) / 180;
    const jwwpicture::Box plan =
        jwwpicture::TakeCensus(*picturetest::Read(sample)).drawing.box;
    const double cx = plan.minX / 2 + plan.maxX / 2;
    const double cy = plan.minY / 2 + plan.maxY / 2;
    const auto far = picturetest::Read(
        sample + "pt " + std::to_string(cx + 1e9 * std::cos(a)) + " " +
        std::to_string(cy + 1e9 * std::sin(a)) + "\r\n");
    const jwwpicture::Thumbnails t(*far, jwwpicture::TakeCensus(*far), target);
    ASSERT_EQ(t.Region().outside, 1);
    const jwwpicture::Box& box = t.Region().box;
    const jwwpicture::Point centre = t.Backdrop().mapping(
        box.minX / 2 + box.maxX / 2, box.minY / 2 + box.maxY / 2);
    int marks = 0;
    for (const auto& p : t.Backdrop().primitives) {
      if (p.colour != jwwpicture::kStrayMarkColour) continue;
      ++marks;
      double x = 0, y = 0;
      for (const auto& q : jwwpicture::PointsOf(t.Backdrop(), p)) {
        EXPECT_GE(q.x, target.left);
        EXPECT_LE(q.x, target.left + target.width);
        EXPECT_GE(q.y, target.top);
        EXPECT_LE(q.y, target.top + target.height);
        x += q.x / 3;
        y += q.y / 3;
      }
      // y turned down on the screen.
      const double seen = std::atan2(centre.y - y, x - centre.x);
      const double off = std::remainder(seen - a, 2 * std::acos(-1.0));
      EXPECT_LT(std::fabs(off), 0.05)
          << "mark towards " << seen * 180 / std::acos(-1.0);
    }
    EXPECT_EQ(marks, 1);
  }
}

}  // namespace
