/*
 * Streams a drawing to an open C file as an SVG document whose elements are nested in groups and
 * layers. WriteSvg frames the drawing, puts the pixel size into a Picture and gives that Picture
 * to the writer, which shares it with the frontend. For one entity at a time the frontend refills
 * the Picture and the writer turns its primitives into markup in Out's buffer, which goes to the
 * file in large pieces. The pixel size must be in the Picture before the header is written,
 * because the header derives the precision of the numbers from it.
 */
#include <algorithm>  // std::max, std::clamp
#include <array>      // class names
#include <charconv>   // std::to_chars
#include <cmath>      // std::isfinite
#include <cstdio>     // std::fwrite
#include <limits>     // the largest double
#include <string>     // the output buffer
#include <vector>     // primitives by layer

#include "Frontend.h"
#include "JwwSvg.h"
#include "XmlText.h"

namespace jwwpicture {

namespace {

// The picture is drawn as if this many pixels wide: widths, crosses and
// dashes are measured in such pixels of the drawing's extents.
constexpr double kPixelsAcross = 1000.0;
// Affects only the displayed size; coordinates follow the view box, so changing this leaves the
// geometry as it is.
constexpr double kShownWidth = 1200.0;  // the width attribute, in px

// Indexed by a primitive's kind; slots 9 to 15 share one class. Slot 0 also serves kinds beyond
// the table and gives an empty class attribute.
constexpr std::array<const char*, kKindSlots> kClassOfKind = {
    "",      "line",  "circle", "arc",   "text",  "point", "mark",  "dim",
    "block", "solid", "solid",  "solid", "solid", "solid", "solid", "solid"};

// Also supplies the digit of a group or layer in an id, so those numbers must stay below 16.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Output buffered in large pieces.
class Out {
 public:
  explicit Out(std::FILE* file) : file_(file) {
    // Layers calls Flush after each entity, so the buffer can run past kChunk before it is
    // emptied; the extra room lets a small overshoot fit without a reallocation.
    buffer_.reserve(kChunk + 4096);
  }
  std::string& buffer() { return buffer_; }
  void Text(std::string_view s) { buffer_ += s; }
  // Numbers to a hundredth of a pixel: fixed decimals, written from an
  // integer where the value allows; otherwise the shortest general form.
  void Resolution(double pixel) {
    // A pixel of 0.5 gives a step of 0.005, whose -log10 is about 2.3, so three decimals are kept.
    // At most nine are used, and a step that is zero or not finite falls back to whole numbers.
    const double step = pixel / 100;
    decimals_ = step > 0 && std::isfinite(step)
                    ? static_cast<int>(
                          std::clamp(std::ceil(-std::log10(step)), 0.0, 9.0))
                    : 0;
    factor_ = std::pow(10.0, decimals_);
  }
  void Number(double v) {
    char digits[32];
    // With three decimals, 12.05 becomes 12050: whole is 12 and part is 50. Stripping the zero
    // leaves part 5 and width 2, so one zero is put back before the 5. The bound of 1e15 keeps
    // llround within range.
    const double scaled = v * factor_;
    if (std::fabs(scaled) < 1e15) {
      long long m = std::llround(scaled);
      // The sign is taken after rounding, so a tiny negative value comes out as 0 and not as -0.
      if (m < 0) {
        buffer_ += '-';
        m = -m;
      }
      const long long whole = m / static_cast<long long>(factor_);
      long long part = m % static_cast<long long>(factor_);
      buffer_.append(digits, std::to_chars(digits, digits + 32, whole).ptr);
      if (part == 0) return;
      int width = decimals_;
      while (part % 10 == 0) {  // no trailing zeros
        part /= 10;
        --width;
      }
      const auto end = std::to_chars(digits, digits + 32, part).ptr;
      buffer_ += '.';
      buffer_.append(static_cast<std::size_t>(width - (end - digits)), '0');
      buffer_.append(digits, end);
      return;
    }
    const auto r = std::to_chars(digits, digits + sizeof digits, v,
                                 std::chars_format::general, 10);
    buffer_.append(digits, r.ptr);
  }
  void Colour(int rgb) {
    buffer_ += '#';
    for (int shift : {0, 8, 16}) {  // red is the lowest byte
      // The value 0x0000FF therefore comes out as #FF0000.
      const int c = (rgb >> shift) & 0xFF;
      buffer_ += kHexDigits[c >> 4];
      buffer_ += kHexDigits[c & 0xF];
    }
  }
  void Flush(bool all = false) {
    if (buffer_.size() < kChunk && !all) return;
    // A short write is remembered in failed_ and the buffer is emptied all the same, so that later
    // output cannot pile up in memory. Finish reports the failure.
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      failed_ = true;
    buffer_.clear();
  }
  bool Finish() {
    Flush(true);
    // Flushing brings out errors that the C library's own buffer still held back. The file stays
    // open for the caller.
    return !failed_ && std::fflush(file_) == 0 && !std::ferror(file_);
  }

 private:
  static constexpr std::size_t kChunk = 1 << 20;
  std::FILE* file_;
  std::string buffer_;
  bool failed_ = false;
  int decimals_ = 0;
  double factor_ = 1.0;
};

// The drawing's box with y turned down and a margin of a few pixels, never
// of zero or infinite size, and the size of a pixel in it.
struct ViewBox {
  double x = 0, y = 0, w = 1, h = 1, pixel = 1 / kPixelsAcross;
};

ViewBox MakeViewBox(const Box& extents) {
  ViewBox v;
  if (extents.Empty()) return v;
  // Quarters of the largest double at most, so that sums stay finite.
  const double big = std::numeric_limits<double>::max() / 4;
  v.x = std::clamp(extents.minX, -big, big);
  // With y turned down, the drawing's top edge has the smallest y, so the box starts at -maxY.
  v.y = std::clamp(-extents.maxY, -big, big);
  // Halving before subtracting avoids overflow: from -1e308 to 1e308 the plain difference would be
  // infinite, while the halves differ by 1e308 and are then capped.
  v.w = std::min(extents.maxX / 2 - extents.minX / 2, big / 2) * 2;
  v.h = std::min(extents.maxY / 2 - extents.minY / 2, big / 2) * 2;
  const double side = std::max(v.w, v.h) > 0 ? std::max(v.w, v.h) : 1.0;
  // A vertical line at x = 10 that is 20 long has side 20, so x becomes 0 and w becomes 20. A
  // single point gets a side of 1.
  if (!(v.w > 0)) {  // all at one x: centred in a square
    v.x -= side / 2;
    v.w = side;
  }
  if (!(v.h > 0)) {
    v.y -= side / 2;
    v.h = side;
  }
  // Taken from the longer side before the margin is added, so that side ends up 1008 pixels long.
  v.pixel = side / kPixelsAcross;
  const double margin = 4 * v.pixel;
  v.x -= margin;
  v.y -= margin;
  v.w += 2 * margin;
  v.h += 2 * margin;
  return v;
}

class SvgWriter {
 public:
  SvgWriter(const TJGdata& data, Picture& picture, std::FILE* file)
      : data_(data), picture_(picture), out_(file) {}

  bool Write(const ViewBox& view, const LayerSet& layers);

 private:
  void Header(const ViewBox& view);
  void Layers(const LayerSet& layers);
  void Entity();
  void Open(const char* id, int g, int l, std::u16string_view label);
  void Element(const Primitive& p, const char* cls);
  void Points(const Primitive& p, bool path);
  void Stroke(const Primitive& p);
  void TextElement(const Primitive& p, const char* cls);
  void Class(const char* cls);

  const TJGdata& data_;
  Picture& picture_;  // one entity's primitives at a time
  Out out_;
};

bool SvgWriter::Write(const ViewBox& view, const LayerSet& layers) {
  Header(view);
  Layers(layers);
  out_.Text("</svg>\n");
  return out_.Finish();
}

void SvgWriter::Header(const ViewBox& view) {
  const double x = view.x, y = view.y, w = view.w, h = view.h;
  const double pixel = picture_.mapping.pixel;
  out_.Resolution(pixel);
  // MakeViewBox keeps w above zero, so the division is defined. The clamp limits only the height
  // attribute of very long or flat drawings; the viewBox keeps their proportions.
  const double shownHeight = std::clamp(kShownWidth * (h / w), 1.0, 1e5);
  out_.Text(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
      "version=\"1.1\" width=\"");
  out_.Number(kShownWidth);
  out_.Text("\" height=\"");
  out_.Number(shownHeight);
  out_.Text("\" viewBox=\"");
  for (double v : {x, y, w}) {
    out_.Number(v);
    out_.Text(" ");
  }
  out_.Number(h);
  out_.Text(
      "\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
      "stroke-width=\"");
  // Every element inherits this width of one pixel, which is why Stroke can leave out a width
  // equal to it.
  out_.Number(pixel);
  // A white background over the whole view box; it comes first because SVG paints later elements
  // on top.
  out_.Text("\">\n<rect x=\"");
  out_.Number(x);
  out_.Text("\" y=\"");
  out_.Number(y);
  out_.Text("\" width=\"");
  out_.Number(w);
  out_.Text("\" height=\"");
  out_.Number(h);
  out_.Text("\" fill=\"#FFFFFF\"/>\n");
}

// Starts a group that Inkscape shows as a layer; the caller writes the closing tag. A negative `l`
// means a whole group: g = 3 gives "group-3", while g = 3 with l = 10 gives "layer-3-A".
void SvgWriter::Open(const char* id, int g, int l, std::u16string_view label) {
  out_.Text("<g id=\"");
  out_.Text(id);
  out_.buffer() += kHexDigits[g];
  if (l >= 0) {
    out_.buffer() += '-';
    out_.buffer() += kHexDigits[l];
  }
  out_.Text("\" inkscape:groupmode=\"layer\" inkscape:label=\"");
  detail::AppendXmlText(out_.buffer(), label);
  out_.Text("\">\n");
}

// Layer by layer, entity by entity: each entity's primitives are written as
// soon as they are made. A group or layer is opened when its first element
// comes, so that one without any stays out.
void SvgWriter::Layers(const LayerSet& layers) {
  const LayerIndex index = IndexLayers(data_);
  detail::Frontend frontend(data_, layers, DrawOptions{}, picture_);
  for (int g = 0; g < jwwgaibu::kGroupCount; ++g) {
    bool groupOpen = false;
    for (int l = 0; l < jwwgaibu::kLayersPerGroup; ++l) {
      const std::size_t layer =
          static_cast<std::size_t>(g * jwwgaibu::kLayersPerGroup + l);
      if (!layers.test(layer)) continue;
      bool layerOpen = false;
      // A layer's entities are the run from start[layer] up to, but not including, start[layer +
      // 1]; equal starts mean an empty layer.
      for (int i = index.start[layer]; i < index.start[layer + 1]; ++i) {
        // Primitives refer to points and texts by index, so the three lists are emptied together.
        // The mapping must survive, since the writer goes on reading its pixel.
        picture_.primitives.clear();
        picture_.points.clear();
        picture_.texts.clear();
        frontend.Entity(index.entities[static_cast<std::size_t>(i)]);
        if (picture_.primitives.empty()) continue;
        if (!groupOpen) {
          Open("group-", g, -1,
               GroupLabel(g, data_.LGrpName[static_cast<std::size_t>(g)]));
          groupOpen = true;
        }
        if (!layerOpen) {
          Open("layer-", g, l, LayerLabel(l, data_.LayName[layer]));
          layerOpen = true;
        }
        Entity();
        out_.Flush();
      }
      // The layer is closed before its group, and each only if it was opened, which keeps the tags
      // balanced.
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
  out_.Text(" stroke=\"");
  out_.Colour(p.colour);
  out_.Text("\"");
  const double pixel = picture_.mapping.pixel;
  // The pixel is narrowed to float first; otherwise a width stored as float could differ from the
  // double in its last digits and be written needlessly.
  if (p.width != static_cast<float>(pixel)) {
    out_.Text(" stroke-width=\"");
    out_.Number(p.width);
    out_.Text("\"");
  }
  // An empty pattern means a solid line. Otherwise the lengths count pixels and are scaled to
  // drawing units.
  const auto dashes = DashPattern(p.lineType);
  if (dashes.empty()) return;
  out_.Text(" stroke-dasharray=\"");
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
      // The point becomes the top-left corner of a square one pixel wide.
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
  }
}

void SvgWriter::TextElement(const Primitive& p, const char* cls) {
  // For text, `first` is an index into the texts, not the points; the colour is also taken from
  // the run.
  const TextRun& t = picture_.texts[p.first];
  out_.Text("<text");
  Class(cls);
  out_.Text(" x=\"");
  out_.Number(t.anchor.x);
  out_.Text("\" y=\"");
  out_.Number(t.anchor.y);
  out_.Text("\" font-size=\"");
  // A height that is not positive falls back to one pixel.
  out_.Number(t.height > 0 ? t.height : picture_.mapping.pixel);
  out_.Text("\"");
  // The host's font name, without the angle brackets it may carry; a quote
  // in it would end the family name.
  std::u16string_view font = t.font;
  if (font.size() >= 2 && font.front() == u'<' && font.back() == u'>')
    font = font.substr(1, font.size() - 2);
  out_.Text(" font-family=\"");
  // AppendXmlText leaves the single quote as it is, and a backslash starts an escape in CSS, so a
  // name with either is dropped and only sans-serif remains.
  if (!font.empty() && font.find(u'\'') == std::u16string_view::npos &&
      font.find(u'\\') == std::u16string_view::npos) {
    out_.Text("'");
    detail::AppendXmlText(out_.buffer(), font);
    out_.Text("', ");
  }
  out_.Text("sans-serif\"");
  if (t.width > 0 && !t.text.empty()) {
    // Glyphs spread over the text's length in the drawing.
    out_.Text(" textLength=\"");
    out_.Number(t.width);
    out_.Text("\" lengthAdjust=\"spacingAndGlyphs\"");
  }
  if (t.angle != 0) {
    out_.Text(" transform=\"rotate(");
    // Positive SVG angles turn clockwise when y points down, so the sign is flipped: an angle of
    // 90 is written as -90, turning about the anchor.
    out_.Number(-t.angle);
    out_.Text(" ");
    out_.Number(t.anchor.x);
    out_.Text(" ");
    out_.Number(t.anchor.y);
    out_.Text(")\"");
  }
  out_.Text(" fill=\"");
  out_.Colour(t.colour);
  // Without this, runs of blanks in the text would collapse into one.
  out_.Text("\" xml:space=\"preserve\">");
  detail::AppendXmlText(out_.buffer(), t.text);
  out_.Text("</text>\n");
}

}  // namespace

bool WriteSvg(const TJGdata& data, const LayerSet& layers, std::FILE* out) {
  // The frame comes from the census of the whole data, not from `layers`, so different selections
  // of layers share one view.
  const ViewBox view = MakeViewBox(TakeCensus(data).drawing.box);
  Picture picture;
  // Drawing units with y turned down.
  picture.mapping = Mapping{1.0, 0.0, 0.0, view.pixel};
  SvgWriter writer(data, picture, out);
  return writer.Write(view, layers);
}

}  // namespace jwwpicture
