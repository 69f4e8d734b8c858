// Elliptic arcs, their points and boxes, segment counts and text frames.
#include "EntityGeometry.h"

#include <algorithm>  // std::clamp
#include <cmath>      // trigonometry

namespace jwwpicture::detail {

namespace {

constexpr double kTwoPi = 2.0 * kPi;

// The sweep from `start` to `end` degrees, in (0, 360].
double SweepDegrees(double start, double end) {
  // From 350 to 10 degrees, fmod gives -340 and the sweep is 20. Equal angles give 0 and so a full
  // turn.
  double sweep = std::fmod(end - start, 360.0);
  if (sweep <= 0.0) sweep += 360.0;
  return sweep;
}

bool WithinSweep(const EllipseArc& e, double t) {
  // fmod keeps the sign of its first argument, so a negative distance is moved up by one turn.
  double d = std::fmod(t - e.start, kTwoPi);
  if (d < 0.0) d += kTwoPi;
  return d <= e.sweep;
}

}  // namespace

EllipseArc MakeArc(double cx, double cy, double r, double flatness,
                   double tiltDeg, double startDeg, double endDeg) {
  EllipseArc e;
  e.cx = cx;
  e.cy = cy;
  e.a = std::fabs(r);
  e.b = std::fabs(r * flatness);
  e.tilt = std::fmod(tiltDeg, 360.0) * kDegree;
  e.start = std::fmod(startDeg, 360.0) * kDegree;
  e.sweep = Finite(startDeg, endDeg) ? SweepDegrees(startDeg, endDeg) * kDegree
                                     : startDeg + endDeg;  // stays non-finite
  return e;
}

// `t` is the ellipse's parameter before the tilt; it equals the visible angle from the centre only
// where `a` and `b` are equal.
void ArcPoint(const EllipseArc& e, double t, double& x, double& y) {
  const double c = std::cos(t), s = std::sin(t);
  const double ck = std::cos(e.tilt), sk = std::sin(e.tilt);
  x = e.cx + e.a * c * ck - e.b * s * sk;
  y = e.cy + e.a * c * sk + e.b * s * ck;
}

void AddArcBox(const EllipseArc& e, Box& box) {
  const double ck = std::cos(e.tilt), sk = std::sin(e.tilt);
  if (e.sweep >= kTwoPi) {
    // With a = 5, b = 3 and a tilt of 90 degrees, the half width is 3 and the half height 5.
    const double hx = std::hypot(e.a * ck, e.b * sk);
    const double hy = std::hypot(e.a * sk, e.b * ck);
    box.Add(e.cx - hx, e.cy - hy);
    box.Add(e.cx + hx, e.cy + hy);
    return;
  }
  double x = 0, y = 0;
  ArcPoint(e, e.start, x, y);
  box.Add(x, y);
  ArcPoint(e, e.start + e.sweep, x, y);
  box.Add(x, y);
  // Where x and where y turn: dx/dt = 0 and dy/dt = 0.
  const double tx = std::atan2(-e.b * sk, e.a * ck);
  const double ty = std::atan2(e.b * ck, e.a * sk);
  // Each tangent has two opposite points, hence the added kPi. An untilted half circle from 0 to
  // 180 degrees keeps the top point and drops the bottom one.
  for (double t : {tx, tx + kPi, ty, ty + kPi}) {
    if (!WithinSweep(e, t)) continue;
    ArcPoint(e, t, x, y);
    box.Add(x, y);
  }
}

int SegmentCount(double radius, double sweep, double tolerance) {
  if (!(radius > tolerance) || !(tolerance > 0.0) || !(sweep > 0.0)) {
    // Within the tolerance of its chord: a few segments keep its shape.
    return std::clamp(static_cast<int>(sweep / (kPi / 2.0)) + 1, 1, 4);
  }
  // A chord over the angle d lies at most radius * (1 - cos(d / 2)) off.
  const double step = 2.0 * std::acos(1.0 - tolerance / radius);
  // Radius 100 and tolerance 0.5 give a step of about 0.2, so a full turn takes 32 segments.
  const double n = std::ceil(sweep / step);
  // Compared before the cast: a step that rounds to 0 makes `n` infinite, which no int can hold.
  return n >= kMaxSegments ? kMaxSegments : std::max(1, static_cast<int>(n));
}

TextFrame MakeTextFrame(const TJGdata& data, const TJwwEntText& text) {
  double scale = 1.0;
  const int group = text.att.LGrp;
  if (group >= 0 && group < jwwgaibu::kGroupCount) {
    const double s = data.LGrpScale[static_cast<std::size_t>(group)];
    if (s > 0.0 && std::isfinite(s)) scale = s;
  }
  TextFrame f;
  f.x = text.x1;
  f.y = text.y1;
  f.height = std::fabs(text.mh) * scale;
  // A given vector sets the length as it stands; the group's scale applies to the height and to an
  // estimated length only.
  const double length = std::hypot(text.x2, text.y2);
  if (length > 0.0 && std::isfinite(length)) {
    f.ux = text.x2 / length;
    f.uy = text.y2 / length;
    f.length = length;
  } else if (length == 0.0) {
    // Half-width characters take half the character width.
    double units = 0;
    // Two half-width characters and one full-width make 2 units; with `mw` 3 and `md` 1 the length
    // is 8 before scaling.
    for (char16_t c : text.st)
      units += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 0.5 : 1.0;
    f.length = units * (std::fabs(text.mw) + std::fabs(text.md)) * scale;
  } else {
    f.length = length;  // not finite: the entity is left out
  }
  return f;
}

void AddTextBox(const TextFrame& f, Box& box) {
  const double vx = f.ux * f.length, vy = f.uy * f.length;
  // The height goes to the left of the direction: a text running straight up extends towards
  // smaller x.
  const double nx = -f.uy * f.height, ny = f.ux * f.height;
  box.Add(f.x, f.y);
  box.Add(f.x + vx, f.y + vy);
  box.Add(f.x + nx, f.y + ny);
  box.Add(f.x + vx + nx, f.y + vy + ny);
}

}  // namespace jwwpicture::detail
