// The frontend: one entity at a time into primitives, every property resolved.
#include "Frontend.h"

#include <algorithm>  // std::clamp, std::max, std::minmax
#include <cmath>      // std::floor, std::atan2

#include "EntityBoxes.h"
#include "JwwEntities.h"

namespace jwwpicture::detail {

namespace {

// Sizes in pixels.
constexpr double kCrossHalf = 2.0;        // points and marks
constexpr double kBlockHalf = 3.0;        // the block insert's square
constexpr double kBlockNameHeight = 8.0;  // its name, where drawn
constexpr double kSmallestText = 3.0;     // below: a bar, in a thumbnail
constexpr int kBarCode = 100;             // fl of a segment-shaped solid
// Points, marks, texts, blocks and filled solids: a solid line of the
// thinnest width; a solid of two points is a stroke twice as wide.
constexpr int kSolidLine = 1;
constexpr int kThinWidth = 1;
constexpr int kBarWidth = 2;

}  // namespace

Frontend::Frontend(const TJGdata& data, const LayerSet& layers,
                   const DrawOptions& options, Picture& picture)
    : data_(data),
      layers_(layers),
      options_(options),
      picture_(picture),
      map_(picture.mapping),
      table_(data),
      tolerance_(std::max(options.tolerance, 0.01) * picture.mapping.pixel),
      coverage_(options.cull ? picture.target : Rect{}, picture.mapping.pixel) {
}

int Frontend::Finish(int rgb) const {
  if (options_.colour >= 0) return options_.colour;
  return options_.print ? PrintColour(rgb) : rgb;
}

int Frontend::Colour(int hostColour) const {
  return Finish(table_(hostColour));
}

int Frontend::SolidColour(const TJwwEntAttr& att, int rgb) const {
  return Finish(att.Col == kSolidColourPen ? (rgb & 0xFFFFFF)
                                           : table_(att.Col));
}

template <class Record>
void Frontend::Visit(const Record* r) {
  const unsigned g = static_cast<unsigned>(r->att.LGrp);
  const unsigned l = static_cast<unsigned>(r->att.Lay);
  if (g >= jwwgaibu::kGroupCount || l >= jwwgaibu::kLayersPerGroup) return;
  const unsigned layer = g * jwwgaibu::kLayersPerGroup + l;
  if (layerSink_ != nullptr)
    (*layerSink_)[static_cast<std::size_t>(entity_)] =
        static_cast<short>(layer);
  if (!layers_.test(layer)) return;
  // A curve whose whole circle falls on pixels drawn on already is not
  // flattened at all.
  if constexpr (requires { r->cr; }) {
    if (options_.cull) {
      double reach = std::fabs(r->cr) * map_.scale;
      if constexpr (requires { r->he; })
        reach *= std::max(1.0, std::fabs(r->he));
      const Point c = map_(r->cx, r->cy);
      if (coverage_.Covered(c.x - reach, c.y - reach, c.x + reach, c.y + reach))
        return;
    }
  }
  // An entity with a NaN or infinite value maps to points that are not
  // finite, which Commit and Text leave out.
  current_ = Primitive{};
  current_.kind = static_cast<std::uint8_t>(kind_);
  current_.entity = entity_;
  current_.layer = static_cast<std::uint16_t>(layer);
  Draw(*r);
}

void Frontend::Entity(int position) {
  const TJwwEntNo e = data_.EntNo[static_cast<std::size_t>(position)];
  entity_ = position;
  kind_ = e.yn;
  jwwgaibu::VisitEntity(data_, e, [this](const auto& r) { Visit(&r); });
}

void Frontend::Begin(int colour, int lineType, int wid) {
  current_.colour = colour;
  current_.lineType = lineType;
  if (options_.pixelMm > 0) {
    // On paper: the host's width in tenths of a millimetre.
    const double mm = std::clamp(wid * 0.1, kThinnestMm, kThickestMm);
    current_.width = static_cast<float>(mm / options_.pixelMm * map_.pixel);
  } else {
    current_.width = static_cast<float>(map_.pixel * std::clamp(wid, 1, 4));
  }
  start_ = picture_.points.size();
}

void Frontend::Add(double x, double y) { AddMapped(map_(x, y)); }

void Frontend::Commit(Shape shape) {
  auto& points = picture_.points;
  const std::size_t end = points.size();
  if (end == start_) return;
  double minX = points[start_].x, maxX = minX;
  double minY = points[start_].y, maxY = minY;
  for (std::size_t i = start_; i < end; ++i) {
    const Point p = points[i];
    if (!Finite(p.x, p.y)) {  // mapped beyond what a double holds
      points.resize(start_);
      return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (options_.cull) {
    const double px = map_.pixel;
    const Rect& t = picture_.target;
    if (maxX < t.left - px || minX > t.left + t.width + px ||
        maxY < t.top - px || minY > t.top + t.height + px) {
      points.resize(start_);  // off the picture
      return;
    }
    if (coverage_.Covered(minX, minY, maxX, maxY)) {
      points.resize(start_);
      return;
    }
    if (std::floor(minX / px) == std::floor(maxX / px) &&
        std::floor(minY / px) == std::floor(maxY / px)) {
      shape = Shape::Dot;  // within one pixel: that pixel
      points.resize(start_ + 1);
      points[start_] = {(std::floor(minX / px) + 0.5) * px,
                        (std::floor(minY / px) + 0.5) * px};
    }
    // Nothing that would draw on no new pixel.
    if (!coverage_.Paint(&points[start_], points.size() - start_, shape)) {
      points.resize(start_);
      return;
    }
  }
  current_.shape = shape;
  current_.first = static_cast<std::uint32_t>(start_);
  current_.count = static_cast<std::uint32_t>(points.size() - start_);
  picture_.primitives.push_back(current_);
  start_ = points.size();
}

// The longer diameter in output units against one pixel: semi-axes 3 and 1 at scale 0.1 give 0.6,
// tiny for a pixel of 1. Without culling nothing is tiny.
bool Frontend::Tiny(const EllipseArc& e) const {
  return options_.cull && 2.0 * std::max(e.a, e.b) * map_.scale < map_.pixel;
}

// Adds n + 1 points, both ends included, but neither begins nor commits, so that callers can join
// curves and single points into one outline. Reversed, it runs from the arc's end back to its
// start. A tiny ellipse gives its centre alone, which callers must allow for before they add more.
void Frontend::Curve(const EllipseArc& e, bool reverse) {
  if (Tiny(e)) {
    Add(e.cx, e.cy);
    return;
  }
  // The longer semi-axis serves as the circle's radius: the ellipse is that circle pressed along
  // one axis, so its chord error is no larger.
  const int n =
      SegmentCount(std::max(e.a, e.b) * map_.scale, e.sweep, tolerance_);
  // The parameter turns by a fixed step: rotate (cos t, sin t) by it rather
  // than ask the trigonometric functions at every point.
  const double step = (reverse ? -e.sweep : e.sweep) / n;
  const double t0 = reverse ? e.start + e.sweep : e.start;
  const double cs = std::cos(step), sn = std::sin(step);
  const double ck = std::cos(e.tilt), sk = std::sin(e.tilt);
  double c = std::cos(t0), s = std::sin(t0);
  for (int i = 0; i <= n; ++i) {
    // Rounding errors of the repeated rotation add up, so the last point is computed afresh.
    if (i == n) {  // the end exactly where the arc ends
      c = std::cos(t0 + step * n);
      s = std::sin(t0 + step * n);
    }
    const double u = e.a * c, v = e.b * s;
    Add(e.cx + u * ck - v * sk, e.cy + u * sk + v * ck);
    // The addition formulas for cosine and sine; the new cosine waits in next because the sine
    // still needs the old one.
    const double next = c * cs - s * sn;
    s = s * cs + c * sn;
    c = next;
  }
}

jwwpicture::Curve Frontend::Seen(const EllipseArc& e, bool reverse) const {
  jwwpicture::Curve c;
  c.centre = map_(e.cx, e.cy);
  c.rx = e.a * map_.scale;
  c.ry = e.b * map_.scale;
  // y turns down: an angle counter-clockwise in the drawing is clockwise in
  // output coordinates, and a counter-clockwise arc still looks so.
  c.rotation = -e.tilt / kDegree;
  c.closed = e.sweep >= 2 * kPi;
  c.large = e.sweep > kPi;
  c.clockwise = reverse;
  double x = 0, y = 0;
  ArcPoint(e, reverse ? e.start + e.sweep : e.start, x, y);
  c.from = map_(x, y);
  ArcPoint(e, reverse ? e.start : e.start + e.sweep, x, y);
  c.to = map_(x, y);
  return c;
}

void Frontend::Commit(Shape shape,
                      std::initializer_list<jwwpicture::Curve> curves) {
  for (const jwwpicture::Curve& c : curves) {
    if (!Finite(c.centre.x, c.centre.y, c.rx, c.ry, c.rotation) ||
        !Finite(c.from.x, c.from.y, c.to.x, c.to.y))
      return;
  }
  current_.shape = shape;
  current_.first = static_cast<std::uint32_t>(picture_.curves.size());
  current_.count = static_cast<std::uint32_t>(curves.size());
  picture_.curves.insert(picture_.curves.end(), curves);
  picture_.primitives.push_back(current_);
}

// half is in output units, so the cross keeps its size at any scale. At angle 0 and half 2 the
// strokes reach 2 to the left and right, then 2 up and down.
void Frontend::Cross(double x, double y, double angleDeg, double half) {
  const Point c = map_(x, y);
  const double a = angleDeg * kDegree;
  const double dx = std::cos(a) * half, dy = std::sin(a) * half;
  // y down on the output: the angle turns the other way.
  AddMapped({c.x - dx, c.y + dy});
  AddMapped({c.x + dx, c.y - dy});
  AddMapped({c.x - dy, c.y - dx});
  AddMapped({c.x + dy, c.y + dx});
  // Segments pairs the points, first with second and third with fourth, so their order above
  // matters.
  Commit(Shape::Segments);
}

void Frontend::Text(const TJwwEntText& t, int colour) {
  const TextFrame f = MakeTextFrame(data_, t);
  const double height = f.height * map_.scale;
  if (options_.cull && height < kSmallestText * map_.pixel) {
    // Glyphs too small to read: a bar along the middle of the text.
    const double mx = -f.uy * f.height / 2, my = f.ux * f.height / 2;
    Add(f.x + mx, f.y + my);
    Add(f.x + mx + f.ux * f.length, f.y + my + f.uy * f.length);
    Commit(Shape::Polyline);
    return;
  }
  TextRun run;
  run.anchor = map_(f.x, f.y);
  run.height = height;
  run.width = f.length * map_.scale;
  run.angle = std::atan2(f.uy, f.ux) / kDegree;
  run.colour = colour;
  run.text = t.st;
  run.font = FontFamily(t.fo);
  if (!Finite(run.anchor.x, run.anchor.y, run.height, run.width, run.angle))
    return;
  current_.shape = Shape::Text;
  current_.colour = colour;
  current_.first = static_cast<std::uint32_t>(picture_.texts.size());
  current_.count = 0;
  picture_.texts.push_back(run);
  picture_.primitives.push_back(current_);
}

void Frontend::Draw(const TJwwEntLine& e) {
  Begin(Colour(e.att.Col), e.att.Ltp, e.att.Wid);
  Add(e.x1, e.y1);
  Add(e.x2, e.y2);
  Commit(Shape::Polyline);
}

void Frontend::Draw(const TJwwEntCircle& e) {
  Begin(Colour(e.att.Col), e.att.Ltp, e.att.Wid);
  const EllipseArc circle = WholeEllipse(e.cx, e.cy, e.cr, 1.0, 0.0);
  if (options_.curves) return Commit(Shape::Ellipse, {Seen(circle, false)});
  Curve(circle, false);
  Commit(Shape::Polyline);
}

void Frontend::Draw(const TJwwEntArc& e) {
  Begin(Colour(e.att.Col), e.att.Ltp, e.att.Wid);
  const EllipseArc arc = MakeArc(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea);
  if (options_.curves) {
    const jwwpicture::Curve c = Seen(arc, false);
    return Commit(c.closed ? Shape::Ellipse : Shape::Arc, {c});
  }
  Curve(arc, false);
  Commit(Shape::Polyline);
}

void Frontend::Draw(const TJwwEntText& e) {
  Begin(Colour(e.att.Col), kSolidLine, kThinWidth);
  Text(e, current_.colour);
}

void Frontend::Draw(const TJwwEntPnt& e) {
  Begin(Colour(e.att.Col), kSolidLine, kThinWidth);
  Cross(e.px, e.py, 0.0, kCrossHalf * map_.pixel);
}

void Frontend::Draw(const TJwwEntMark& e) {
  Begin(Colour(e.att.Col), kSolidLine, kThinWidth);
  const double bai = Finite(e.bai) ? std::clamp(std::fabs(e.bai), 0.5, 3.0) : 1;
  Cross(e.px, e.py, (Finite(e.ang) ? std::fmod(e.ang, 360.0) : 0.0) + 45.0,
        kCrossHalf * bai * map_.pixel);
}

void Frontend::Draw(const TJwwEntDim& e) {
  Box box;  // the whole dimension or nothing
  if (!BoxOf(data_, e, box)) return;
  Begin(Colour(e.lin.att.Col), e.lin.att.Ltp, e.lin.att.Wid);
  Add(e.lin.x1, e.lin.y1);
  Add(e.lin.x2, e.lin.y2);
  Commit(Shape::Polyline);
  Begin(Colour(e.txt.att.Col), kSolidLine, kThinWidth);
  Text(e.txt, current_.colour);
}

void Frontend::Draw(const TJwwEntBlk& e) {
  Begin(Colour(e.att.Col), kSolidLine, kThinWidth);
  const Point c = map_(e.px, e.py);
  const double h = kBlockHalf * map_.pixel;
  for (const auto& [sx, sy] :
       {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}})
    AddMapped({c.x + sx * h, c.y + sy * h});
  Commit(Shape::Polyline);
  if (options_.cull || e.nam.empty() || !Finite(c.x, c.y)) return;
  TextRun run;
  run.anchor = {c.x + 2 * h, c.y};
  run.height = kBlockNameHeight * map_.pixel;
  run.colour = current_.colour;
  run.text = e.nam;
  current_.shape = Shape::Text;
  current_.first = static_cast<std::uint32_t>(picture_.texts.size());
  current_.count = 0;
  picture_.texts.push_back(run);
  picture_.primitives.push_back(current_);
}

void Frontend::Draw(const TJwwEntSld2& e) {
  // A solid of two points is a thick stroke.
  Begin(SolidColour(e.att, e.Color), kSolidLine, kBarWidth);
  Add(e.x1, e.y1);
  Add(e.x2, e.y2);
  Commit(Shape::Polyline);
}

void Frontend::Draw(const TJwwEntSld3& e) {
  Begin(SolidColour(e.att, e.Color), kSolidLine, kThinWidth);
  Add(e.x1, e.y1);
  Add(e.x2, e.y2);
  Add(e.x3, e.y3);
  Commit(Shape::Polygon);
}

void Frontend::Draw(const TJwwEntSld4& e) {
  Begin(SolidColour(e.att, e.Color), kSolidLine, kThinWidth);
  Add(e.x1, e.y1);
  Add(e.x2, e.y2);
  Add(e.x3, e.y3);
  Add(e.x4, e.y4);
  Commit(Shape::Polygon);
}

// A filled ellipse, or for part of one a sector (a segment for the code
// 100).
void Frontend::Draw(const TJwwEntSldC& e) {
  Begin(SolidColour(e.att, e.Color), kSolidLine, kThinWidth);
  const EllipseArc arc = MakeArc(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da);
  if (options_.curves) {
    const jwwpicture::Curve c = Seen(arc, false);
    if (c.closed || e.fl == kBarCode) return Commit(Shape::Region, {c});
    jwwpicture::Curve centre;  // the straight line back to the centre
    centre.centre = centre.to = map_(e.cx, e.cy);
    return Commit(Shape::Region, {c, centre});
  }
  Curve(arc, false);
  if (arc.sweep < 2 * kPi && e.fl != kBarCode && !Tiny(arc)) Add(e.cx, e.cy);
  Commit(Shape::Polygon);
}

// A ring, or part of one: the outer arc out, the inner arc back.
void Frontend::Draw(const TJwwEntSldD& e) {
  Begin(SolidColour(e.att, e.Color), kSolidLine, kThinWidth);
  const EllipseArc outer = MakeArc(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da);
  if (options_.curves) {
    EllipseArc inner = outer;
    inner.a = std::fabs(e.ri);
    inner.b = std::fabs(e.ri * e.he);
    return Commit(Shape::Region, {Seen(outer, false), Seen(inner, true)});
  }
  Curve(outer, false);
  if (!Tiny(outer)) {
    EllipseArc inner = outer;
    inner.a = std::fabs(e.ri);
    inner.b = std::fabs(e.ri * e.he);
    Curve(inner, true);
  }
  Commit(Shape::Polygon);
}

}  // namespace jwwpicture::detail
