// A drawing's entities as toolkit-neutral primitives (polylines, filled
// polygons, crosses, dots and anchored texts) with every property resolved,
// for any set of layers, mapped into a target rectangle.
#pragma once

#include <bitset>       // LayerSet
#include <cstdint>      // primitive fields
#include <span>         // dash patterns
#include <string_view>  // texts point into the drawing
#include <vector>       // primitives and points

#include "JwwCensus.h"
#include "JwwGaibu.h"

namespace jwwpicture {

/// Layers by group * 16 + layer.
using LayerSet = std::bitset<jwwgaibu::kLayerCount>;
LayerSet AllLayers();                     ///< all 256 layers
LayerSet GroupLayers(int group);          ///< the 16 layers of a group
LayerSet OneLayer(int group, int layer);  ///< one layer of a group

/// A point in output coordinates (y down).
struct Point {
  double x = 0.0;  ///< to the right
  double y = 0.0;  ///< downwards
};

/// A rectangle in output coordinates (y down).
struct Rect {
  double left = 0.0;    ///< left edge
  double top = 0.0;     ///< top edge
  double width = 0.0;   ///< width
  double height = 0.0;  ///< height
};

/// Drawing coordinates (y up) to output coordinates (y down):
/// (offsetX + x * scale, offsetY - y * scale). `pixel` is the size of one
/// output pixel in output units: crosses, dots, stroke widths and dash
/// patterns are measured in it.
struct Mapping {
  double scale = 1.0;    ///< output units per drawing unit
  double offsetX = 0.0;  ///< output x of drawing x 0
  double offsetY = 0.0;  ///< output y of drawing y 0
  double pixel = 1.0;    ///< one output pixel, in output units

  /// The output point of drawing point (x, y).
  Point operator()(double x, double y) const {
    return {offsetX + x * scale, offsetY - y * scale};
  }
};

/// The mapping that fits `box` into `target`, aspect ratio kept, centred. An
/// empty box, a box of one point and a box of any finite size give a finite
/// mapping; a box of zero width or height is fitted by its other side.
Mapping FitMapping(const Box& box, const Rect& target);

/// The packed RGB screen colour (red + green * 256 + blue * 65536) of a host
/// colour number, as TJGdata::GetColorDisp gives it.
int ScreenColour(int hostColour);

/// The dash pattern of a host line type, in pixels: dash, gap, dash, gap ...;
/// empty for a solid line, and for every line type without a pattern.
std::span<const double> DashPattern(int hostLineType);

enum class Shape : std::uint8_t {
  Polyline,  ///< open; a closed curve repeats its first point at the end
  Polygon,   ///< filled, closed implicitly
  Segments,  ///< pairs of points, each pair one stroke (crosses)
  Dot,       ///< one pixel at the point (what is smaller than a pixel)
  Text,      ///< texts[first]
};

/// One thing to draw, every property resolved.
struct Primitive {
  Shape shape = Shape::Polyline;  ///< what the points make
  std::uint8_t kind = 0;          ///< entity kind code, as TJwwEntNo::yn
  std::uint16_t layer = 0;        ///< group * 16 + layer
  int colour = 0;                 ///< packed RGB
  int lineType = 1;               ///< host line type; see DashPattern
  float width = 1.0f;             ///< stroke width, output units
  int entity = 0;                 ///< position of the entity in TJGdata::EntNo
  std::uint32_t first = 0;  ///< first point in Picture::points, or the text
  std::uint32_t count = 0;  ///< number of points
};

/// An anchored string: the toolkit draws the glyphs.
struct TextRun {
  Point anchor;         ///< start of the baseline, output coordinates
  double height = 0.0;  ///< character height, output units
  double width = 0.0;   ///< length of the whole text, output units; 0 unknown
  double angle = 0.0;   ///< degrees, counter-clockwise as seen
  int colour = 0;       ///< packed RGB
  /// Both point into the TJGdata the picture was drawn from.
  std::u16string_view text;
  std::u16string_view font;  ///< font name, as the drawing gives it
};

/// Primitives with their points and texts, and how they were mapped.
struct Picture {
  Mapping mapping;                    ///< drawing to output coordinates
  Rect target;                        ///< the rectangle drawn into
  std::vector<Primitive> primitives;  ///< in drawing order
  std::vector<Point> points;          ///< the primitives' points
  std::vector<TextRun> texts;         ///< the primitives' texts
};

/// How Draw turns entities into primitives.
struct DrawOptions {
  /// Largest distance between a flattened curve and the true one, in pixels.
  double tolerance = 0.25;
  /// Thumbnail mode (needs Picture::target): what is smaller than a pixel
  /// becomes a dot, a primitive that would draw on no pixel not drawn on
  /// before in this picture is left out (a pixel keeps the colour drawn
  /// first), texts under 3 pixels high become a bar and block names are left
  /// out. Off, every finite entity gives its primitives.
  bool cull = false;
  /// A packed RGB colour for everything drawn, or -1 for the entities' own.
  int colour = -1;
};

/// The positions in TJGdata::EntNo of each layer's entities, in order: a
/// picture of a few layers then visits only their entities.
struct LayerIndex {
  std::vector<int> start;     ///< layer L's entries: [start[L], start[L + 1])
  std::vector<int> entities;  ///< positions in EntNo
};
LayerIndex IndexLayers(const TJGdata& data);

/// Appends the primitives of the finite entities on `layers`, in the order of
/// TJGdata::EntNo, mapped by picture.mapping. Entities with a NaN or infinite
/// value are left out. With an index, only the chosen layers' entities are
/// visited.
void Draw(const TJGdata& data, const LayerSet& layers,
          const DrawOptions& options, Picture& picture,
          const LayerIndex* index = nullptr);

/// A picture of `layers` with `extents` fitted into `target`.
Picture DrawLayers(const TJGdata& data, const Box& extents,
                   const LayerSet& layers, const Rect& target,
                   DrawOptions options = {});

/// The tooltips' pictures of one drawing: the whole drawing in light grey
/// (drawn once), and for any set of layers their entities in their colours,
/// to be drawn on top of it. Both keep pointing into `data`.
inline constexpr int kThumbnailGrey = 0xC8C8C8;
/// The pictures behind a drawing's tooltips.
class Thumbnails {
 public:
  /// Draws the backdrop of `data`, whose extents `census` gives, into
  /// `target`; `data` must outlive this object.
  Thumbnails(const TJGdata& data, const Census& census, const Rect& target);
  /// The whole drawing in kThumbnailGrey.
  const Picture& Backdrop() const { return backdrop_; }
  /// The entities of `chosen` in their colours, mapped as the backdrop.
  Picture Overlay(const LayerSet& chosen) const;

 private:
  const TJGdata& data_;
  LayerIndex index_;
  Picture backdrop_;
};

/// Backdrop and overlay in one picture (about 240 x 180 for a tooltip).
Picture DrawThumbnail(const TJGdata& data, const Census& census,
                      const LayerSet& chosen, const Rect& target);

}  // namespace jwwpicture
