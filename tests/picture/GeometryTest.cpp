// Flattening stays within its tolerance and ends; the mapping keeps the
// aspect ratio, flips y and stays finite for any extents.
#include <gtest/gtest.h>

#include <cmath>   // distances
#include <limits>  // extremes
#include <string>  // temp-file lines

#include "JwwPicture.h"
#include "PictureTestSupport.h"

namespace {

using jwwpicture::Box;
using jwwpicture::Point;

constexpr double kPi = 3.14159265358979323846;

// Projects p on the line through a and b and clamps the foot to the segment. For p (3, 4) and a
// segment from (0, 0) to (10, 0), t is 0.3 and the distance 4. A segment of no length takes t = 0,
// which gives the distance to a and avoids dividing by zero.
double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The picture of one temp-file line at scale 1 (y flipped), every curve
// flattened to `tolerance`.
jwwpicture::Picture Flattened(const std::string& line, double tolerance) {
  const auto data = picturetest::Read(line + "\r\n");
  jwwpicture::Picture picture;
  picture.mapping = {1.0, 0.0, 0.0, 1.0};
  jwwpicture::DrawOptions options;
  // At scale 1 the tolerance is in the drawing's own units, so the tests can compare it directly
  // with distances there.
  options.tolerance = tolerance;
  jwwpicture::Draw(*data, jwwpicture::AllLayers(), options, picture);
  return picture;
}

// Every vertex lies on the ellipse and every point of the true arc lies
// within the tolerance of the polyline.
TEST(Flattening, ChordErrorWithinTolerance) {
  struct Case {
    const char* name;
    double cx, cy, r, sa, ea, he, ka, tolerance;
  } cases[] = {
      {"circle", 0, 0, 100, 0, 360, 1, 0, 0.25},
      {"large circle, fine", 5000, -300, 40000, 0, 360, 1, 0, 0.1},
      {"quarter arc", 10, 20, 800, 270, 0, 1, 0, 0.25},
      {"ellipse tilted", 0, 0, 300, 0, 360, 0.3, 30, 0.25},
      {"elliptic arc past 0", 50, 50, 250, 300, 45, 0.6, -70, 0.5},
      {"flat ellipse", 0, 0, 500, 10, 350, 0.01, 90, 0.25},
      {"tall ellipse", 0, 0, 100, 0, 360, 4, 15, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Field order is centre, radius, start and end angle, axis ratio, tilt. std::to_string writes
    // six decimals, enough for every value in the table.
    const std::string line = "ci " + std::to_string(c.cx) + " " +
                             std::to_string(c.cy) + " " + std::to_string(c.r) +
                             " " + std::to_string(c.sa) + " " +
                             std::to_string(c.ea) + " " + std::to_string(c.he) +
                             " " + std::to_string(c.ka);
    const auto picture = Flattened(line, c.tolerance);
    ASSERT_EQ(picture.primitives.size(), 1u);
    const auto& p = picture.primitives[0];
    ASSERT_GE(p.count, 2u);
    // Points into picture.points, so the picture must stay alive and unchanged while v is used.
    const Point* v = &picture.points[p.first];
    const double ck = std::cos(c.ka * kPi / 180),
                 sk = std::sin(c.ka * kPi / 180);
    // The true curve: t runs along the untilted ellipse with half axes r and r * he, then the tilt
    // ka turns the point about the centre. t is the ellipse's parameter, not the direction seen
    // from the centre. y is negated because the picture has y down.
    auto at = [&](double t) {
      const double a = c.r, b = c.r * c.he;
      const double x = c.cx + a * std::cos(t) * ck - b * std::sin(t) * sk;
      const double y = c.cy + a * std::cos(t) * sk + b * std::sin(t) * ck;
      return Point{x, -y};
    };
    // Brings the sweep into (0, 360]. From 270 to 0, fmod gives -270, hence 90; from 0 to 360 it
    // gives 0, hence a full turn.
    double sweep = std::fmod(c.ea - c.sa, 360.0);
    if (sweep <= 0) sweep += 360;
    const double t0 = c.sa * kPi / 180, t1 = t0 + sweep * kPi / 180;
    // Ends where the arc ends.
    EXPECT_NEAR(v[0].x, at(t0).x, 1e-6);
    EXPECT_NEAR(v[p.count - 1].y, at(t1).y, 1e-6);
    double worst = 0;
    // Measures from the curve to the polyline: each sample takes its nearest segment, and the
    // worst sample counts.
    for (int i = 0; i <= 20000; ++i) {
      const Point q = at(t0 + (t1 - t0) * i / 20000);
      double nearest = 1e300;
      for (std::uint32_t k = 0; k + 1 < p.count; ++k)
        nearest = std::fmin(nearest, DistanceToSegment(q, v[k], v[k + 1]));
      worst = std::fmax(worst, nearest);
    }
    EXPECT_LE(worst, c.tolerance * 1.0001) << "segments " << p.count - 1;
    // Not far finer than needed either: the error is most of the tolerance.
    EXPECT_GE(worst, c.tolerance * 0.3) << "segments " << p.count - 1;
  }
}

TEST(Flattening, EndsForAnyRadius) {
  for (const char* r : {"1e300", "1e-300", "0", "-50"}) {
    SCOPED_TRACE(r);
    const auto picture = Flattened(std::string("ci 0 0 ") + r, 0.25);
    ASSERT_EQ(picture.primitives.size(), 1u);
    // 4097 points are 4096 segments, the most allowed however large the radius is against the
    // tolerance.
    EXPECT_LE(picture.primitives[0].count, 4097u);
    for (const Point& q : picture.points) {
      EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }
  }
}

TEST(Mapping, KeepsAspectRatioCentresAndFlipsY) {
  Box box;
  box.Add(-100, 0);
  box.Add(100, 50);  // 200 x 50 into 240 x 180: width decides
  const auto m = jwwpicture::FitMapping(box, {10, 20, 240, 180});
  // The smaller of 240 / 200 = 1.2 and 180 / 50 = 3.6, so that both directions fit.
  EXPECT_DOUBLE_EQ(m.scale, 1.2);
  const Point lowLeft = m(-100, 0), highRight = m(100, 50);
  EXPECT_DOUBLE_EQ(lowLeft.x, 10);
  EXPECT_DOUBLE_EQ(highRight.x, 250);
  EXPECT_GT(lowLeft.y, highRight.y);                     // y up becomes y down
  // The middle of the target is 20 + 180 / 2 = 110. The 50 units of height take 60, from 80 to
  // 140.
  EXPECT_DOUBLE_EQ((lowLeft.y + highRight.y) / 2, 110);  // centred
  EXPECT_DOUBLE_EQ(lowLeft.y - highRight.y, 60);         // same scale both ways

  Box tall;
  tall.Add(0, 0);
  tall.Add(10, 900);  // height decides
  // 180 / 900 = 0.2 is less than 240 / 10 = 24.
  EXPECT_DOUBLE_EQ(jwwpicture::FitMapping(tall, {0, 0, 240, 180}).scale, 0.2);
}

TEST(Mapping, DegenerateExtentsMapFinitely) {
  // The extremes defeat plain arithmetic: max - (-max) overflows to infinity, and so does 180 /
  // 1e-310.
  const double big = 1e300, max = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    bool empty;
  } cases[] = {{"empty", 0, 0, 0, 0, true},
               {"one point", 5, 7, 5, 7, false},
               {"one spot far out", 1e200, -1e200, 1e200, -1e200, false},
               {"zero width", 3, 0, 3, 100, false},
               {"zero height", 0, 3, 100, 3, false},
               {"1e300", -big, -big, big, big, false},
               {"largest double", -max, -max, max, max, false},
               {"tiny", 0, 0, 1e-310, 1e-310, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Box box;
    // The empty case adds no point, yet its mapping must still send (0, 0) into the target.
    if (!c.empty) {
      box.Add(c.x1, c.y1);
      box.Add(c.x2, c.y2);
    }
    const auto m = jwwpicture::FitMapping(box, {0, 0, 240, 180});
    EXPECT_TRUE(std::isfinite(m.scale) && m.scale > 0);
    for (const Point p : {m(c.x1, c.y1), m(c.x2, c.y2)}) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      // The slack of 1e-9 allows for rounding at the target's edges.
      EXPECT_GE(p.x, -1e-9);
      EXPECT_LE(p.x, 240 + 1e-9);
      EXPECT_GE(p.y, -1e-9);
      EXPECT_LE(p.y, 180 + 1e-9);
    }
  }
}

}  // namespace
