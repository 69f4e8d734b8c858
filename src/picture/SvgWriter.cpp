// The SVG writer: the chosen layers as Inkscape layers, one element per
// entity, in drawing units on paper at a scale.
#include <algorithm>      // std::max, std::clamp
#include <array>          // class names
#include <charconv>       // std::to_chars
#include <cmath>          // std::isfinite
#include <cstdio>         // std::FILE
#include <limits>         // the largest double
#include <string>         // the output buffer
#include <unordered_map>  // font classes
#include <vector>         // primitives by layer

#include "EntityGeometry.h"
#include "Frontend.h"
#include "JwwEntities.h"
#include "JwwSvg.h"
#include "SvgOut.h"
#include "XmlText.h"

namespace jwwpicture {

namespace {

using detail::kHexDigits;
using detail::SvgOut;

// On paper a pixel of the frontend (crosses, block marks, dash patterns) is
// a quarter of a millimetre, whatever the drawing's extents.
constexpr double kPixelMm = 0.25;
constexpr double kMarginMm = 1.0;  // around the drawing, on paper

// Families tried after the drawing's font: Japanese serif and sans faces
// where the font is a mincho (serif) one, sans faces otherwise.
constexpr const char* kSerifFallback =
    "'Noto Serif CJK JP','Source Han Serif JP','IPAexMincho','IPAMincho',"
    "'Yu Mincho','MS Mincho',serif";
constexpr const char* kSansFallback =
    "'Noto Sans CJK JP','Source Han Sans JP','IPAexGothic','IPAGothic',"
    "'Yu Gothic','MS Gothic',sans-serif";

bool Serif(std::u16string_view font) {
  return font.find(u"明朝") != std::u16string_view::npos ||
         font.find(u"Mincho") != std::u16string_view::npos ||
         font.find(u"mincho") != std::u16string_view::npos;
}

// A family name that a quote or backslash would break is left out.
bool Quotable(std::u16string_view font) {
  return !font.empty() && font.find(u'\'') == std::u16string_view::npos &&
         font.find(u'\\') == std::u16string_view::npos;
}

// The class of a kind's elements; no default, so a kind without a case is
// a warning (an error where warnings are) and a null class that stops the
// build of the table below.
constexpr const char* ClassOf(jwwgaibu::EntKind kind) {
  switch (kind) {
    case jwwgaibu::kEntLine:
      return "line";
    case jwwgaibu::kEntCirc:
      return "circle";
    case jwwgaibu::kEntArc:
      return "arc";
    case jwwgaibu::kEntText:
      return "text";
    case jwwgaibu::kEntPnt:
      return "point";
    case jwwgaibu::kEntMark:
      return "mark";
    case jwwgaibu::kEntDim:
      return "dim";
    case jwwgaibu::kEntBlk:
      return "block";
    case jwwgaibu::kEntSld2:
    case jwwgaibu::kEntSld3:
    case jwwgaibu::kEntSld4:
    case jwwgaibu::kEntSldC:
    case jwwgaibu::kEntSldE:
    case jwwgaibu::kEntSldO:
    case jwwgaibu::kEntSldG:
      return "solid";
  }
  return nullptr;
}

// The class of each kind's elements, by kind code (slot 0: none).
constexpr std::array<const char*, kKindSlots> kClassOfKind = [] {
  std::array<const char*, kKindSlots> c{};
  c[0] = "";
  jwwgaibu::ForEachKind([&](auto kind) {
    c[kind.value] = ClassOf(static_cast<jwwgaibu::EntKind>(kind.value));
    if (c[kind.value] == nullptr) throw "a kind without a class";
  });
  return c;
}();

// The drawing's box with y turned down and a margin on paper, never of zero
// or infinite size; the paper scale 1:scale.
struct ViewBox {
  double x = 0, y = 0, w = 1, h = 1, scale = 1;
};

ViewBox MakeViewBox(const Box& extents, double scale) {
  ViewBox v;
  v.scale = scale;
  if (extents.Empty()) return v;
  // Quarters of the largest double at most, so that sums stay finite.
  const double big = std::numeric_limits<double>::max() / 4;
  v.x = std::clamp(extents.minX, -big, big);
  v.y = std::clamp(-extents.maxY, -big, big);
  v.w = std::min(extents.maxX / 2 - extents.minX / 2, big / 2) * 2;
  v.h = std::min(extents.maxY / 2 - extents.minY / 2, big / 2) * 2;
  const double side = std::max(v.w, v.h) > 0 ? std::max(v.w, v.h) : 1.0;
  if (!(v.w > 0)) {  // all at one x: centred in a square
    v.x -= side / 2;
    v.w = side;
  }
  if (!(v.h > 0)) {
    v.y -= side / 2;
    v.h = side;
  }
  const double margin = std::min(kMarginMm * scale, big / 4);
  v.x -= margin;
  v.y -= margin;
  v.w += 2 * margin;
  v.h += 2 * margin;
  return v;
}

class SvgWriter {
 public:
  SvgWriter(const TJGdata& data, Picture& picture, const DrawOptions& options,
            std::FILE* file)
      : data_(data),
        picture_(picture),
        drawOptions_(options),
        thinnest_(static_cast<float>(kThinnestMm / options.pixelMm *
                                     picture.mapping.pixel)),
        out_(file) {}

  bool Write(const ViewBox& view, const LayerSet& layers);

 private:
  void Header(const ViewBox& view);
  void Background(const ViewBox& view);
  void Curve(const jwwpicture::Curve& c, bool first);
  void Shapes(const Primitive& p, const char* cls);
  void Layers(const LayerSet& layers);
  void Entity();
  void Open(const char* id, int g, int l, std::u16string_view label);
  void Element(const Primitive& p, const char* cls);
  void Points(const Primitive& p, bool path);
  void Stroke(const Primitive& p);
  void TextElement(const Primitive& p, const char* cls);
  void FontClasses();
  int FontClass(std::u16string_view family);
  void Class(const char* cls);

  const TJGdata& data_;
  Picture& picture_;  // one entity's primitives at a time
  const DrawOptions drawOptions_;
  const float thinnest_;  // the width of the thinnest line
  int stroke_ = 0;        // the open layer's stroke colour
  float width_ = 0;       // and stroke width
  // The drawing's font families, each a class of the style sheet: a text
  // names its class rather than repeat the family and its fallbacks.
  std::unordered_map<std::u16string_view, int> fontClass_;
  std::vector<std::u16string_view> families_;
  SvgOut out_;
};

bool SvgWriter::Write(const ViewBox& view, const LayerSet& layers) {
  Header(view);
  Background(view);
  Layers(layers);
  out_.Text("</svg>\n");
  return out_.Finish();
}

void SvgWriter::Header(const ViewBox& view) {
  const double x = view.x, y = view.y, w = view.w, h = view.h;
  out_.Text(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- Coordinates in drawing units (y down), to 0.01 of a unit; on "
      "paper at 1:");
  out_.Number(view.scale);
  out_.Text(
      ", a millimetre of paper being that many units. -->\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
      "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/"
      "sodipodi-0.dtd\" version=\"1.1\" xml:space=\"preserve\" width=\"");
  out_.Number(w / view.scale);
  out_.Text("mm\" height=\"");
  out_.Number(h / view.scale);
  out_.Text("mm\" viewBox=\"");
  for (double v : {x, y, w}) {
    out_.Number(v);
    out_.Text(" ");
  }
  out_.Number(h);
  out_.Text(
      "\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
      "stroke-width=\"");
  out_.Number(thinnest_);
  out_.Text("\">\n");
  FontClasses();
}

int SvgWriter::FontClass(std::u16string_view family) {
  const auto [at, added] =
      fontClass_.emplace(family, static_cast<int>(families_.size()));
  if (added) families_.push_back(family);
  return at->second;
}

// Every font family of the drawing's texts, and the blocks' names (no
// family of their own), as a class of the style sheet.
void SvgWriter::FontClasses() {
  FontClass({});
  for (const TJwwEntText& t : jwwgaibu::Entities<jwwgaibu::kEntText>(data_))
    FontClass(detail::FontFamily(t.fo));
  for (const TJwwEntDim& d : jwwgaibu::Entities<jwwgaibu::kEntDim>(data_))
    FontClass(detail::FontFamily(d.txt.fo));
  // Texts are filled only, whatever stroke their layer gives its lines.
  out_.Text("<style type=\"text/css\">\ntext{stroke:none}\n");
  char digits[16];
  for (std::size_t i = 0; i < families_.size(); ++i) {
    const std::u16string_view font = families_[i];
    out_.Text(".f");
    out_.Text({digits, std::to_chars(digits, digits + 16, i).ptr});
    out_.Text("{font-family:");
    if (Quotable(font)) {
      out_.Text("'");
      detail::AppendXmlText(out_.buffer(), font);
      out_.Text("',");
    }
    out_.Text(Serif(font) ? kSerifFallback : kSansFallback);
    out_.Text("}\n");
  }
  out_.Text("</style>\n");
}

// White paper, in a locked layer of its own below the drawing's layers.
void SvgWriter::Background(const ViewBox& view) {
  out_.Text(
      "<g id=\"background\" inkscape:groupmode=\"layer\" "
      "inkscape:label=\"background\" sodipodi:insensitive=\"true\">"
      "<rect x=\"");
  out_.Number(view.x);
  out_.Text("\" y=\"");
  out_.Number(view.y);
  out_.Text("\" width=\"");
  out_.Number(view.w);
  out_.Text("\" height=\"");
  out_.Number(view.h);
  out_.Text("\" fill=\"#FFFFFF\" stroke=\"none\"/></g>\n");
}

void SvgWriter::Open(const char* id, int g, int l, std::u16string_view label) {
  out_.Text("<g id=\"");
  out_.Text(id);
  out_.buffer() += kHexDigits[g];
  if (l >= 0) {
    out_.buffer() += '-';
    out_.buffer() += kHexDigits[l];
  }
  out_.Text("\" inkscape:groupmode=\"layer\" inkscape:label=\"");
  // The node text of a layer without a name ends in a space.
  while (!label.empty() && label.back() == u' ') label.remove_suffix(1);
  detail::AppendXmlText(out_.buffer(), label);
  if (l >= 0) {
    out_.Text("\" stroke=\"");
    out_.Colour(stroke_);
    if (width_ != thinnest_) {
      out_.Text("\" stroke-width=\"");
      out_.Number(width_);
    }
  }
  out_.Text("\">\n");
}

// Layer by layer, entity by entity: each entity's primitives are written as
// soon as they are made. A group or layer is opened when its first element
// comes, so that one without any stays out.
void SvgWriter::Layers(const LayerSet& layers) {
  const LayerIndex index = IndexLayers(data_);
  detail::Frontend frontend(data_, layers, drawOptions_, picture_);
  for (int g = 0; g < jwwgaibu::kGroupCount; ++g) {
    bool groupOpen = false;
    for (int l = 0; l < jwwgaibu::kLayersPerGroup; ++l) {
      const std::size_t layer =
          static_cast<std::size_t>(g * jwwgaibu::kLayersPerGroup + l);
      if (!layers.test(layer)) continue;
      bool layerOpen = false;
      for (int i = index.start[layer]; i < index.start[layer + 1]; ++i) {
        picture_.primitives.clear();
        picture_.points.clear();
        picture_.texts.clear();
        picture_.curves.clear();
        frontend.Entity(index.entities[static_cast<std::size_t>(i)]);
        if (picture_.primitives.empty()) continue;
        if (!groupOpen) {
          Open("group-", g, -1,
               GroupLabel(g, data_.LGrpName[static_cast<std::size_t>(g)]));
          groupOpen = true;
        }
        if (!layerOpen) {
          // The layer's stroke is that of its first entity: its elements
          // of the same colour and width leave theirs out.
          const Primitive& first = picture_.primitives.front();
          stroke_ = first.colour;
          width_ = first.width;
          Open("layer-", g, l, LayerLabel(l, data_.LayName[layer]));
          layerOpen = true;
        }
        Entity();
        out_.Flush();
      }
      if (layerOpen) out_.Text("</g>\n");
    }
    if (groupOpen) out_.Text("</g>\n");
  }
}

// One element: the primitive itself, or a group of its primitives.
void SvgWriter::Entity() {
  // Layers skips entities without primitives, so front() has an element to return.
  const auto& primitives = picture_.primitives;
  const Primitive& first = primitives.front();
  const char* cls = kClassOfKind[first.kind < kKindSlots ? first.kind : 0];
  if (primitives.size() == 1) {
    Element(first, cls);
    return;
  }
  out_.Text("<g");
  Class(cls);
  out_.Text(">");
  // The class stands on the enclosing group, so the single elements go without one.
  for (const Primitive& p : primitives) Element(p, nullptr);
  out_.Text("</g>\n");
}

void SvgWriter::Class(const char* cls) {
  if (cls == nullptr) return;
  out_.Text(" class=\"");
  out_.Text(cls);
  out_.Text("\"");
}

// Path form starts a new subpath at each even point, giving "M0 0 L5 0 M5 5 L9 5" for two
// segments. List form gives "0,0 5,0" for polylines and polygons.
void SvgWriter::Points(const Primitive& p, bool path) {
  for (std::uint32_t i = 0; i < p.count; ++i) {
    const Point q = picture_.points[p.first + i];
    if (path)
      out_.Text(i % 2 == 0 ? (i == 0 ? "M" : " M") : " L");
    else if (i != 0)
      out_.Text(" ");
    out_.Number(q.x);
    out_.Text(path ? " " : ",");
    out_.Number(q.y);
  }
}

void SvgWriter::Stroke(const Primitive& p) {
  if (p.colour != stroke_) {
    out_.Text(" stroke=\"");
    out_.Colour(p.colour);
    out_.Text("\"");
  }
  const double pixel = picture_.mapping.pixel;
  if (p.width != width_) {
    out_.Text(" stroke-width=\"");
    out_.Number(p.width);
    out_.Text("\"");
  }
  const auto dashes = DashPattern(p.lineType);
  if (dashes.empty()) return;
  // Round caps would lengthen every dash.
  out_.Text(" stroke-linecap=\"butt\" stroke-dasharray=\"");
  for (std::size_t i = 0; i < dashes.size(); ++i) {
    if (i != 0) out_.Text(",");
    out_.Number(dashes[i] * pixel);
  }
  out_.Text("\"");
}

void SvgWriter::Element(const Primitive& p, const char* cls) {
  switch (p.shape) {
    case Shape::Polyline:
      out_.Text("<polyline");
      Class(cls);
      out_.Text(" points=\"");
      Points(p, false);
      out_.Text("\"");
      Stroke(p);
      out_.Text("/>\n");
      break;
    case Shape::Polygon:
      out_.Text("<polygon");
      Class(cls);
      out_.Text(" points=\"");
      Points(p, false);
      out_.Text("\" fill=\"");
      out_.Colour(p.colour);
      out_.Text("\" stroke=\"none\"/>\n");
      break;
    case Shape::Segments:
      out_.Text("<path");
      Class(cls);
      out_.Text(" d=\"");
      Points(p, true);
      out_.Text("\"");
      Stroke(p);
      out_.Text("/>\n");
      break;
    case Shape::Dot: {
      const Point q = picture_.points[p.first];
      out_.Text("<rect");
      Class(cls);
      out_.Text(" x=\"");
      out_.Number(q.x);
      out_.Text("\" y=\"");
      out_.Number(q.y);
      out_.Text("\" width=\"");
      out_.Number(picture_.mapping.pixel);
      out_.Text("\" height=\"");
      out_.Number(picture_.mapping.pixel);
      out_.Text("\" fill=\"");
      out_.Colour(p.colour);
      out_.Text("\"/>\n");
      break;
    }
    case Shape::Text:
      TextElement(p, cls);
      break;
    case Shape::Ellipse:
    case Shape::Arc:
    case Shape::Region:
      Shapes(p, cls);
      break;
  }
}

// A circle or ellipse as itself, an arc or a region as a path of arcs.
void SvgWriter::Shapes(const Primitive& p, const char* cls) {
  const auto curves = CurvesOf(picture_, p);
  if (curves.empty()) return;
  const jwwpicture::Curve& c = curves.front();
  if (p.shape == Shape::Ellipse) {
    const bool circle = c.rx == c.ry;
    out_.Text(circle ? "<circle" : "<ellipse");
    Class(cls);
    out_.Text(" cx=\"");
    out_.Number(c.centre.x);
    out_.Text("\" cy=\"");
    out_.Number(c.centre.y);
    out_.Text(circle ? "\" r=\"" : "\" rx=\"");
    out_.Number(c.rx);
    if (!circle) {
      out_.Text("\" ry=\"");
      out_.Number(c.ry);
    }
    out_.Text("\"");
    if (!circle && c.rotation != 0) {
      out_.Text(" transform=\"rotate(");
      out_.Number(c.rotation);
      out_.Text(" ");
      out_.Number(c.centre.x);
      out_.Text(" ");
      out_.Number(c.centre.y);
      out_.Text(")\"");
    }
    Stroke(p);
    out_.Text("/>\n");
    return;
  }
  out_.Text("<path");
  Class(cls);
  out_.Text(" d=\"");
  bool first = true;
  for (const jwwpicture::Curve& step : curves) {
    Curve(step, first);
    first = false;
  }
  if (p.shape == Shape::Arc) {
    out_.Text("\"");
    Stroke(p);
  } else {
    out_.Text(" Z\" fill=\"");
    out_.Colour(p.colour);
    out_.Text("\" fill-rule=\"evenodd\" stroke=\"none\"");
  }
  out_.Text("/>\n");
}

// One step of a path: a closed ellipse as two half arcs of its own, an arc
// from where the last step ended (a line to its start first), a line.
void SvgWriter::Curve(const jwwpicture::Curve& c, bool first) {
  const auto arcTo = [&](bool large, bool clockwise, Point to) {
    out_.Text(" A");
    out_.Number(c.rx);
    out_.Text(" ");
    out_.Number(c.ry);
    out_.Text(" ");
    out_.Number(c.rotation);
    out_.Text(large ? " 1" : " 0");
    out_.Text(clockwise ? " 1 " : " 0 ");
    out_.Number(to.x);
    out_.Text(" ");
    out_.Number(to.y);
  };
  const auto moveOrLine = [&](const char* verb, Point at) {
    out_.Text(verb);
    out_.Number(at.x);
    out_.Text(" ");
    out_.Number(at.y);
  };
  if (c.rx == 0 && c.ry == 0 && !c.closed) return moveOrLine(" L", c.to);
  if (c.closed) {
    const double a = c.rotation * detail::kDegree;
    const double dx = std::cos(a) * c.rx, dy = std::sin(a) * c.rx;
    const Point east{c.centre.x + dx, c.centre.y + dy};
    const Point west{c.centre.x - dx, c.centre.y - dy};
    if (!first) out_.Text(" Z");
    moveOrLine(first ? "M" : " M", east);
    arcTo(false, !c.clockwise, west);
    arcTo(false, !c.clockwise, east);
    return;
  }
  moveOrLine(first ? "M" : " L", c.from);
  arcTo(c.large, c.clockwise, c.to);
}

void SvgWriter::TextElement(const Primitive& p, const char* cls) {
  const TextRun& t = picture_.texts[p.first];
  // The family's class: the drawing's family, then Japanese faces of its
  // style (a family met only now, from a changed drawing, has the
  // fallbacks alone).
  const auto found = fontClass_.find(t.font);
  const int font = found != fontClass_.end() ? found->second : 0;
  char digits[16];
  out_.Text("<text class=\"");
  if (cls != nullptr) {
    out_.Text(cls);
    out_.Text(" ");
  }
  out_.Text("f");
  out_.Text({digits, std::to_chars(digits, digits + 16, font).ptr});
  out_.Text("\" x=\"");
  out_.Number(t.anchor.x);
  out_.Text("\" y=\"");
  out_.Number(t.anchor.y);
  out_.Text("\" font-size=\"");
  out_.Number(t.height > 0 ? t.height : picture_.mapping.pixel);
  out_.Text("\"");
  if (t.width > 0 && !t.text.empty()) {
    // Glyphs spread over the text's length in the drawing.
    out_.Text(" textLength=\"");
    out_.Number(t.width);
    out_.Text("\" lengthAdjust=\"spacingAndGlyphs\"");
  }
  if (t.angle != 0) {
    out_.Text(" transform=\"rotate(");
    out_.Number(-t.angle);
    out_.Text(" ");
    out_.Number(t.anchor.x);
    out_.Text(" ");
    out_.Number(t.anchor.y);
    out_.Text(")\"");
  }
  out_.Text(" fill=\"");
  out_.Colour(t.colour);
  out_.Text("\">");
  detail::AppendXmlText(out_.buffer(), t.text);
  out_.Text("</text>\n");
}

}  // namespace

namespace {

double ScaleOf(const TJGdata& data, const LayerSet& layers,
               const SvgOptions& options, const Census& census) {
  if (options.scale > 0 && std::isfinite(options.scale)) return options.scale;
  for (int g = 0; g < jwwgaibu::kGroupCount; ++g) {
    bool shown = false;
    for (int l = 0; l < jwwgaibu::kLayersPerGroup; ++l)
      shown |= layers.test(static_cast<std::size_t>(
                   g * jwwgaibu::kLayersPerGroup + l)) &&
               census.Layer(g, l).total > 0;
    const double s = data.LGrpScale[static_cast<std::size_t>(g)];
    if (shown) return s > 0 && std::isfinite(s) ? s : 1.0;
  }
  return 1.0;
}

}  // namespace

double SvgScale(const TJGdata& data, const LayerSet& layers,
                const SvgOptions& options) {
  return ScaleOf(data, layers, options, TakeCensus(data));
}

bool WriteSvg(const TJGdata& data, const LayerSet& layers, std::FILE* out,
              const SvgOptions& options) {
  const Census census = TakeCensus(data);
  const double scale = ScaleOf(data, layers, options, census);
  const ViewBox view = MakeViewBox(census.drawing.box, scale);
  Picture picture;
  // Drawing units with y turned down; a frontend pixel a quarter of a
  // millimetre on paper.
  picture.mapping = Mapping{1.0, 0.0, 0.0, kPixelMm * scale};
  DrawOptions draw;
  draw.curves = true;
  draw.pixelMm = kPixelMm;
  draw.print = options.print;
  if (options.mono) draw.colour = 0;
  SvgWriter writer(data, picture, draw, out);
  return writer.Write(view, layers);
}

bool WriteSvg(const TJGdata& data, const LayerSet& layers, std::FILE* out) {
  return WriteSvg(data, layers, out, SvgOptions{});
}

}  // namespace jwwpicture
