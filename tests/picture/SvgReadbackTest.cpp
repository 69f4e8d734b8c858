// The SVG read back: every element mapped to drawing coordinates (y turned
// up again) and compared with the entity it stands for, to the stated
// hundredth of a unit; the dash pattern of every line type.
#include <gtest/gtest.h>

#include <algorithm>  // std::max
#include <cmath>      // trigonometry
#include <cstdio>     // std::tmpfile
#include <map>        // attributes
#include <regex>      // tags, attributes and numbers
#include <string>     // the SVG text
#include <vector>     // elements by entity

#include "JwwEntities.h"
#include "JwwSvg.h"
#include "PictureTestSupport.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

std::string Svg(const TJGdata& data, const jwwpicture::SvgOptions& options) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return {};
  EXPECT_TRUE(
      jwwpicture::WriteSvg(data, jwwpicture::AllLayers(), file, options));
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, n);
  std::fclose(file);
  return text;
}

struct Element {
  std::string tag;
  std::map<std::string, std::string> at;
  std::vector<double> Numbers(const std::string& name) const {
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)");
    std::vector<double> v;
    const auto it = at.find(name);
    if (it == at.end()) return v;
    for (std::sregex_iterator m(it->second.begin(), it->second.end(), number),
         end;
         m != end; ++m)
      v.push_back(std::stod(m->str()));
    return v;
  }
  double Number(const std::string& name) const {
    const auto v = Numbers(name);
    return v.empty() ? NAN : v.front();
  }
};

// The elements of each entity inside the layers, in order: one element, or
// the children of a <g class=...>.
std::vector<std::vector<Element>> EntitiesOf(const std::string& svg) {
  static const std::regex tag(
      R"(<(/?)([a-z]+)((?:\s+[a-zA-Z:-]+="[^"]*")*)\s*(/?)>)");
  static const std::regex attribute(R"re(([a-zA-Z:-]+)="([^"]*)")re");
  std::vector<std::vector<Element>> entities;
  bool inLayer = false, inEntity = false;
  for (std::sregex_iterator m(svg.begin(), svg.end(), tag), end; m != end;
       ++m) {
    const bool closing = (*m)[1] == "/";
    Element e;
    e.tag = (*m)[2];
    const std::string attrs = (*m)[3];
    for (std::sregex_iterator a(attrs.begin(), attrs.end(), attribute);
         a != std::sregex_iterator(); ++a)
      e.at[(*a)[1]] = (*a)[2];
    if (e.tag == "g") {
      if (closing) {
        if (inEntity)
          inEntity = false;
        else
          inLayer = false;
      } else if (e.at["id"].rfind("layer-", 0) == 0) {
        inLayer = true;
      } else if (inLayer && e.at.count("class")) {
        inEntity = true;
        entities.emplace_back();
      }
      continue;
    }
    if (closing || !inLayer) continue;
    if (!inEntity) entities.emplace_back();
    entities.back().push_back(e);
  }
  return entities;
}

// Drawing coordinates compared with what the SVG says, y turned up again.
constexpr double kPrecision = 0.005;  // half of the hundredth it is written to
#define EXPECT_AT(svgX, svgY, x, y)                               \
  do {                                                            \
    EXPECT_NEAR((svgX), (x), kPrecision + 1e-12 * std::fabs(x));  \
    EXPECT_NEAR(-(svgY), (y), kPrecision + 1e-12 * std::fabs(y)); \
  } while (false)

void ArcEnd(double cx, double cy, double r, double he, double ka, double t,
            double& x, double& y) {
  const double c = std::cos(t * kDeg), s = std::sin(t * kDeg);
  const double ck = std::cos(ka * kDeg), sk = std::sin(ka * kDeg);
  x = cx + r * c * ck - r * he * s * sk;
  y = cy + r * c * sk + r * he * s * ck;
}

void ExpectPoints(const Element& e, const char* attribute,
                  std::initializer_list<std::pair<double, double>> points) {
  const auto v = e.Numbers(attribute);
  ASSERT_EQ(v.size(), 2 * points.size()) << e.tag;
  std::size_t i = 0;
  for (const auto& [x, y] : points) {
    EXPECT_AT(v[i], v[i + 1], x, y);
    i += 2;
  }
}

// A cross or square centred on (x, y).
void ExpectCentred(const Element& e, const char* attribute, double x,
                   double y) {
  const auto v = e.Numbers(attribute);
  ASSERT_GE(v.size(), 4u);
  double minX = v[0], maxX = v[0], minY = v[1], maxY = v[1];
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    minX = std::min(minX, v[i]);
    maxX = std::max(maxX, v[i]);
    minY = std::min(minY, v[i + 1]);
    maxY = std::max(maxY, v[i + 1]);
  }
  EXPECT_AT((minX + maxX) / 2, (minY + maxY) / 2, x, y);
}

void ExpectText(const TJGdata& d, const Element& e, const TJwwEntText& t) {
  ASSERT_EQ(e.tag, "text");
  EXPECT_AT(e.Number("x"), e.Number("y"), t.x1, t.y1);
  EXPECT_NEAR(
      e.Number("font-size"),
      std::fabs(t.mh) * d.LGrpScale[static_cast<std::size_t>(t.att.LGrp)],
      kPrecision);
  if (std::hypot(t.x2, t.y2) > 0) {
    EXPECT_NEAR(e.Number("textLength"), std::hypot(t.x2, t.y2), kPrecision);
  }
}

struct SvgPoint {
  double x, y;
};

// The middle of an SVG arc from (x1, y1) to (x2, y2), found as SVG 1.1
// (appendix F.6.5) finds its centre and angles from the ends and flags.
SvgPoint SvgArcMiddle(double x1, double y1, double rx, double ry,
                      double degrees, bool large, bool sweep, double x2,
                      double y2) {
  const double phi = degrees * kDeg, c = std::cos(phi), s = std::sin(phi);
  const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
  const double x1p = c * dx + s * dy, y1p = -s * dx + c * dy;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  const double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num =
      rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  double k = std::sqrt(std::max(0.0, num / den));
  if (large == sweep) k = -k;
  const double cxp = k * rx * y1p / ry, cyp = -k * ry * x1p / rx;
  const double cx = c * cxp - s * cyp + (x1 + x2) / 2;
  const double cy = s * cxp + c * cyp + (y1 + y2) / 2;
  const double t1 = std::atan2((y1p - cyp) / ry, (x1p - cxp) / rx);
  const double t2 = std::atan2((-y1p - cyp) / ry, (-x1p - cxp) / rx);
  double dt = std::fmod(t2 - t1, 2 * kPi);
  if (!sweep && dt > 0) dt -= 2 * kPi;
  if (sweep && dt < 0) dt += 2 * kPi;
  const double t = t1 + dt / 2;
  return {c * rx * std::cos(t) - s * ry * std::sin(t) + cx,
          s * rx * std::cos(t) + c * ry * std::sin(t) + cy};
}

void ExpectArc(const Element& e, double cx, double cy, double r, double he,
               double ka, double sa, double ea) {
  if (std::fmod(ea - sa, 360.0) == 0) {  // a whole ellipse
    const bool circle = e.tag == "circle";
    ASSERT_TRUE(circle || e.tag == "ellipse") << e.tag;
    EXPECT_AT(e.Number("cx"), e.Number("cy"), cx, cy);
    EXPECT_NEAR(e.Number(circle ? "r" : "rx"), std::fabs(r), kPrecision);
    if (circle) return;
    // Points of the entity lie on the ellipse as the SVG turns it.
    const double rx = e.Number("rx"), ry = e.Number("ry");
    const auto turn = e.Numbers("transform");
    const double phi = (turn.empty() ? 0.0 : turn[0]) * kDeg;
    for (const double t : {0.0, 45.0, 90.0, 135.0}) {
      double x = 0, y = 0;
      ArcEnd(cx, cy, r, he, ka, t, x, y);
      const double dx = x - e.Number("cx"), dy = -y - e.Number("cy");
      const double u = std::cos(phi) * dx + std::sin(phi) * dy;
      const double w = -std::sin(phi) * dx + std::cos(phi) * dy;
      EXPECT_NEAR(std::hypot(u / rx, w / ry) * std::min(rx, ry),
                  std::min(rx, ry),
                  2 * kPrecision + 2 * kPrecision * kDeg * std::fabs(r))
          << "at " << t << " degrees";
    }
    return;
  }
  ASSERT_EQ(e.tag, "path");
  const auto v = e.Numbers("d");
  ASSERT_GE(v.size(), 9u);
  double x = 0, y = 0;
  ArcEnd(cx, cy, r, he, ka, sa, x, y);
  EXPECT_AT(v[0], v[1], x, y);
  EXPECT_NEAR(v[2], std::fabs(r), kPrecision);
  EXPECT_NEAR(v[3], std::fabs(r * he), kPrecision);
  // The rotation turns the other way with y; degrees to a hundredth too.
  const double turn = std::fabs(std::fmod(v[4] + ka, 360.0));
  EXPECT_NEAR(std::min(turn, 360 - turn), 0.0, kPrecision);
  ArcEnd(cx, cy, r, he, ka, ea, x, y);
  EXPECT_AT(v[7], v[8], x, y);
  // Its ends and radii say nothing of the side it bulges to: the middle of
  // the arc the flags choose (the SVG's own construction from the ends) is
  // the middle of the entity's arc, which runs anticlockwise from sa to ea.
  double span = std::fmod(ea - sa, 360.0);
  if (span < 0) span += 360;
  ArcEnd(cx, cy, r, he, ka, sa + span / 2, x, y);
  const SvgPoint mid = SvgArcMiddle(v[0], v[1], v[2], v[3], v[4], v[5] != 0,
                                    v[6] != 0, v[7], v[8]);
  const double chord = std::hypot(v[7] - v[0], v[8] - v[1]);
  // The ends' rounding moves the construction's centre more the shorter
  // the chord is against the radius; the rotation's, to a hundredth of a
  // degree, turns the far side of a large ellipse by a little more.
  const double within = kPrecision * (2 + 4 * std::fabs(r) / chord) +
                        2 * kPrecision * kDeg * std::fabs(r);
  EXPECT_NEAR(mid.x, x, within);
  EXPECT_NEAR(-mid.y, y, within);
}

TEST(SvgReadback, EveryElementLiesWhereItsEntityIs) {
  TJGdata data;
  ASSERT_TRUE(data.OpenTempFile(picturetest::SamplePath()));
  const auto entities = EntitiesOf(Svg(data, {}));
  const jwwpicture::LayerIndex index = jwwpicture::IndexLayers(data);
  ASSERT_EQ(entities.size(), index.entities.size());
  std::size_t next = 0;
  int seen = 0;
  for (const int position : index.entities) {
    const auto& elements = entities[next++];
    ASSERT_FALSE(elements.empty());
    const Element& e = elements.front();
    SCOPED_TRACE("entity " + std::to_string(position) + " <" + e.tag + ">");
    jwwgaibu::VisitEntity(
        data, data.EntNo[static_cast<std::size_t>(position)],
        jwwgaibu::Overloaded{
            [&](const TJwwEntLine& r) {
              ExpectPoints(e, "points", {{r.x1, r.y1}, {r.x2, r.y2}});
            },
            [&](const TJwwEntCircle& r) {
              ExpectArc(e, r.cx, r.cy, r.cr, 1, 0, 0, 360);
            },
            [&](const TJwwEntArc& r) {
              ExpectArc(e, r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.ea);
            },
            [&](const TJwwEntText& r) { ExpectText(data, e, r); },
            [&](const TJwwEntPnt& r) { ExpectCentred(e, "d", r.px, r.py); },
            [&](const TJwwEntMark& r) { ExpectCentred(e, "d", r.px, r.py); },
            [&](const TJwwEntBlk& r) {
              ExpectCentred(e, "points", r.px, r.py);
            },
            [&](const TJwwEntDim& r) {
              ASSERT_EQ(elements.size(), 2u);
              ExpectPoints(e, "points",
                           {{r.lin.x1, r.lin.y1}, {r.lin.x2, r.lin.y2}});
              ExpectText(data, elements[1], r.txt);
            },
            [&](const TJwwEntSld2& r) {
              ExpectPoints(e, "points", {{r.x1, r.y1}, {r.x2, r.y2}});
            },
            [&](const TJwwEntSld3& r) {
              ExpectPoints(e, "points",
                           {{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}});
            },
            [&](const TJwwEntSld4& r) {
              ExpectPoints(
                  e, "points",
                  {{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}, {r.x4, r.y4}});
            },
            [&](const TJwwEntSldC& r) {
              const auto v = e.Numbers("d");
              ASSERT_GE(v.size(), 9u);
              double x = 0, y = 0;
              ArcEnd(r.cx, r.cy, r.cr, r.he, r.ka,
                     std::fmod(r.da - r.sa, 360.0) == 0 ? 0 : r.sa, x, y);
              EXPECT_AT(v[0], v[1], x, y);
              EXPECT_NEAR(v[2], std::fabs(r.cr), kPrecision);
            },
            [&](const TJwwEntSldD& r) {
              const auto v = e.Numbers("d");
              ASSERT_GE(v.size(), 9u);
              double x = 0, y = 0;
              ArcEnd(r.cx, r.cy, r.cr, r.he, r.ka,
                     std::fmod(r.da - r.sa, 360.0) == 0 ? 0 : r.sa, x, y);
              EXPECT_AT(v[0], v[1], x, y);
              EXPECT_NEAR(v[2], std::fabs(r.cr), kPrecision);
            }});
    ++seen;
  }
  EXPECT_EQ(seen, data.EntN);
}

// Tilted, flattened, whole or open, short or longer than half a turn: each
// curve's points lie on what the SVG draws.
TEST(SvgReadback, CurvesOfEveryShapeLieOnTheirEntities) {
  const char* const curves[] = {
      "ci 0 0 500 0 360 0.5 30",      "ci 2000 0 400 0 360 0.25 -60",
      "ci 0 2000 300 10 80 1 0",      "ci 2000 2000 300 10 300 1 0",
      "ci 4000 0 600 200 100 0.4 15", "ci 4000 2000 600 350 20 0.7 -100",
      "ci 0 4000 800 90 270 1 0",     "ci 2000 4000 800 45 225 0.5 70",
  };
  std::string text;
  for (const char* c : curves) text += std::string(c) + "\r\n";
  const auto data = picturetest::Read(text);
  ASSERT_EQ(data->EntArcN, 8);
  const auto entities = EntitiesOf(Svg(*data, {}));
  ASSERT_EQ(entities.size(), 8u);
  for (std::size_t i = 0; i < entities.size(); ++i) {
    SCOPED_TRACE(curves[i]);
    const TJwwEntArc& a = data->EntArc[i];
    ExpectArc(entities[i].front(), a.cx, a.cy, a.cr, a.he, a.ka, a.sa, a.ea);
  }
}

// Far-off extents change neither the numbers' precision nor anything on
// paper: the same walls, of the same width, with a point 1,000 km away.
TEST(SvgReadback, AStrayPointChangesNothingElse) {
  TJGdata data;
  ASSERT_TRUE(data.OpenTempFile(picturetest::SamplePath()));
  const std::string plain = Svg(data, {});
  const std::string text = testsupport::ReadFile(picturetest::SamplePath());
  const auto stray = picturetest::Read(text + "pt 1000000000 0\r\n");
  const std::string far = Svg(*stray, {});
  // Everything after the header is the same but the point's own element.
  const auto body = [](const std::string& s) {
    return s.substr(s.find("<g id=\"group-"));
  };
  std::string b = body(far);
  const auto at = b.find("<path class=\"point\" d=\"M999999950 0 ");
  ASSERT_NE(at, std::string::npos);
  b.erase(at, b.find('\n', at) + 1 - at);
  EXPECT_TRUE(b == body(plain));
}

// Small, negative and huge coordinates alike to a hundredth (beyond what a
// hundredth can hold, as the double itself).
TEST(SvgReadback, NumbersKeepTheirHundredthsWhateverTheirSize) {
  const double values[][2] = {{-0.004, 0.005},        {-0.05, 0.995},
                              {-1.006, 123.456},      {1e-9, -0.0051},
                              {-123456789.125, 1e12}, {3.5e14, -2.75e15}};
  std::string text;
  for (const auto& v : values)
    text += "0 0 " + std::to_string(v[0]) + " " + std::to_string(v[1]) + "\r\n";
  const auto data = picturetest::Read(text);
  ASSERT_EQ(data->EntLineN, 6);
  const auto entities = EntitiesOf(Svg(*data, {}));
  ASSERT_EQ(entities.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& r = data->EntLine[i];
    SCOPED_TRACE(entities[i].front().at.at("points"));
    ExpectPoints(entities[i].front(), "points", {{0, 0}, {r.x2, r.y2}});
  }
}

// Every host line type keeps its pattern: in the primitives, in the SVG
// (a quarter of a millimetre on paper per pattern pixel), solid only for 1.
// The stroke width of each element in the layers, as a renderer finds it:
// its own, else its layer's, else the picture's.
std::vector<double> StrokeWidths(const std::string& svg) {
  static const std::regex tag(
      R"(<(/?)([a-z]+)((?:\s+[a-zA-Z:-]+="[^"]*")*)\s*(/?)>)");
  static const std::regex width(R"re(\sstroke-width="([^"]*)")re");
  std::vector<double> stack, widths;
  for (std::sregex_iterator m(svg.begin(), svg.end(), tag), end; m != end;
       ++m) {
    const std::string name = (*m)[2], attrs = (*m)[3];
    const bool closing = (*m)[1] == "/", empty = (*m)[4] == "/";
    if (closing) {
      if (name == "g" || name == "svg") stack.pop_back();
      continue;
    }
    std::smatch w;
    const double own = std::regex_search(attrs, w, width)
                           ? std::stod(w[1].str())
                           : (stack.empty() ? 1.0 : stack.back());
    if (name == "g" || name == "svg") {
      if (!empty) stack.push_back(own);
    } else if (name == "polyline" || name == "path" || name == "line") {
      if (stack.size() >= 3) widths.push_back(own);  // inside a layer
    }
  }
  return widths;
}

// Width n is n tenths of a millimetre on paper, never thinner than the
// thinnest line a printer draws: width 0, the host's thinnest, shows.
TEST(SvgReadback, StrokeWidthsAreTheHostsWidthsOnPaper) {
  const struct {
    int width;
    double mm;
  } cases[] = {{0, 0.13}, {1, 0.13}, {2, 0.2}, {5, 0.5}, {20, 2.0}, {80, 5.0}};
  std::string text = "hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
  int y = 0;
  for (const auto& c : cases) {
    const std::string at = std::to_string(y += 100);
    text +=
        "lw" + std::to_string(c.width) + "\r\n0 " + at + " 1000 " + at + "\r\n";
  }
  const auto data = picturetest::Read(text);
  ASSERT_EQ(data->EntLineN, 6);
  const auto widths = StrokeWidths(Svg(*data, {}));
  ASSERT_EQ(widths.size(), 6u);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    SCOPED_TRACE("width " + std::to_string(cases[i].width));
    // Drawing units at 1:100: a millimetre of paper is 100 units.
    EXPECT_NEAR(widths[i], cases[i].mm * 100, 0.01);
  }
}

TEST(SvgReadback, EveryLineTypeHasItsDashPattern) {
  std::string text = "hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
  for (int t = 1; t <= 9; ++t)
    text += "lt" + std::to_string(t) + "\r\n0 " + std::to_string(t * 100) +
            " 1000 " + std::to_string(t * 100) + "\r\n";
  const auto data = picturetest::Read(text);
  ASSERT_EQ(data->EntLineN, 9);
  const jwwpicture::Picture picture =
      jwwpicture::DrawLayers(*data, jwwpicture::TakeCensus(*data).drawing.box,
                             jwwpicture::AllLayers(), {0, 0, 400, 400});
  ASSERT_EQ(picture.primitives.size(), 9u);
  std::vector<std::vector<double>> patterns;
  for (int t = 1; t <= 9; ++t) {
    SCOPED_TRACE("line type " + std::to_string(t));
    EXPECT_EQ(picture.primitives[static_cast<std::size_t>(t - 1)].lineType, t);
    const auto p = jwwpicture::DashPattern(t);
    EXPECT_EQ(p.empty(), t == 1);
    for (const std::vector<double>& other : patterns)
      EXPECT_NE(std::vector<double>(p.begin(), p.end()), other);
    patterns.emplace_back(p.begin(), p.end());
  }
  const auto entities = EntitiesOf(Svg(*data, {}));
  ASSERT_EQ(entities.size(), 9u);
  for (int t = 1; t <= 9; ++t) {
    SCOPED_TRACE("line type " + std::to_string(t));
    const Element& e = entities[static_cast<std::size_t>(t - 1)].front();
    const auto dashes = e.Numbers("stroke-dasharray");
    const auto& want = patterns[static_cast<std::size_t>(t - 1)];
    ASSERT_EQ(dashes.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(dashes[i], want[i] * 0.25 * 100, kPrecision);
  }
}

}  // namespace
