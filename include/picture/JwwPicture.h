/// \file JwwPicture.h
/// \brief A drawing's entities as toolkit-neutral primitives (polylines, filled
/// polygons, crosses, dots and anchored texts) with every property resolved,
/// for any set of layers, mapped into a target rectangle.
#pragma once

#include <array>        // the colour table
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

/// The pen colour of a solid drawn in its own RGB colour (its field Color).
inline constexpr int kSolidColourPen = 10;

/// The packed RGB colour of a host colour number in the drawing's own colour
/// table (TJGdata::RGB, from the "hrgb" line), or ScreenColour where the
/// drawing has none. The table counts in the gap-free numbering: entries 1
/// to 9 are the colours 1 to 9, entry 10 on the colours 101 on. A drawing
/// has a table when any entry is not 0; an entry that is no packed RGB value
/// falls back to the screen colour.
class ColourTable {
 public:
  /// The table of `data` (copied: the object may outlive it).
  explicit ColourTable(const TJGdata& data);
  /// The packed RGB colour of a host colour number.
  int operator()(int hostColour) const;
  bool Own() const { return own_; }  ///< the drawing brought its table

 private:
  bool own_ = false;
  std::array<int, 357> rgb_{};  // by entry, 1..356
};

/// A colour that would hardly show on white paper (light yellow, pale
/// cyan, light grey) darkened until it does, its hue kept; darker colours
/// unchanged.
int PrintColour(int rgb);

/// The dash pattern of a host line type, in pixels (in a picture on paper,
/// DrawOptions::pixelMm each): dash, gap, dash, gap ...; empty for a solid
/// line, and for every line type without a pattern.
std::span<const double> DashPattern(int hostLineType);

/// What the points of a primitive make.
enum class Shape : std::uint8_t {
  Polyline,  ///< open; a closed curve repeats its first point at the end
  Polygon,   ///< filled, closed implicitly
  Segments,  ///< pairs of points, each pair one stroke (crosses)
  Dot,       ///< one pixel at the point (what is smaller than a pixel)
  Text,      ///< texts[first]
  /// Only with DrawOptions::curves:
  Ellipse,  ///< curves[first], its whole outline stroked
  Arc,      ///< curves[first], from its `from` to its `to`, stroked
  /// A filled region outlined by curves[first] .. curves[first + count - 1],
  /// each joined to the one before by a straight line (a closed ellipse
  /// starts an outline of its own; regions inside others are holes).
  Region,
};

/// One thing to draw, every property resolved.
struct Primitive {
  Shape shape = Shape::Polyline;  ///< what the points make
  std::uint8_t kind = 0;          ///< entity kind code, as TJwwEntNo::yn
  std::uint16_t layer = 0;        ///< group * 16 + layer
  int colour = 0;                 ///< packed RGB
  int lineType = 1;               ///< host line type; see DashPattern
  float width = 1.0f;             ///< stroke width, output units
  int entity = 0;  ///< position of the entity in TJGdata::EntNo; -1 none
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
  /// The font family: the drawing's font name without the angle brackets
  /// the host may put around it.
  std::u16string_view font;
};

/// An ellipse, or an arc of one, as seen (output coordinates, y down), in the
/// terms of an SVG path's arc: for Shape::Ellipse, Shape::Arc and
/// Shape::Region. A curve with rx and ry 0 is the straight line to `to`.
struct Curve {
  Point centre;            ///< the ellipse's centre
  double rx = 0.0;         ///< semi-axis along `rotation`
  double ry = 0.0;         ///< the other semi-axis
  double rotation = 0.0;   ///< degrees of the rx axis, clockwise as seen
  Point from;              ///< start of an arc
  Point to;                ///< end of an arc
  bool closed = false;     ///< the whole ellipse: `from` and `to` unused
  bool large = false;      ///< the arc sweeps more than half a turn
  bool clockwise = false;  ///< the arc runs clockwise as seen
};

/// Primitives with their points and texts, and how they were mapped.
struct Picture {
  Mapping mapping;                    ///< drawing to output coordinates
  Rect target;                        ///< the rectangle drawn into
  std::vector<Primitive> primitives;  ///< in drawing order
  std::vector<Point> points;          ///< the primitives' points
  std::vector<TextRun> texts;         ///< the primitives' texts
  std::vector<Curve> curves;          ///< the primitives' curves
};

/// The points of a primitive; none when its range lies outside the picture.
std::span<const Point> PointsOf(const Picture& picture, const Primitive& p);
/// The curves of a primitive; none when its range lies outside the picture.
std::span<const Curve> CurvesOf(const Picture& picture, const Primitive& p);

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
  /// A packed RGB colour for everything drawn, or -1 for the entities' own
  /// (ColourTable).
  int colour = -1;
  /// Colours too light for white paper darkened (PrintColour).
  bool print = false;
  /// Circles, ellipses, arcs and circular solids as curves (Shape::Ellipse,
  /// Shape::Arc, Shape::Region), not flattened.
  bool curves = false;
  /// A picture on paper: when above 0, one pixel of the mapping stands for
  /// this many millimetres on paper, and stroke widths follow the host's
  /// line widths: width n is n tenths of a millimetre, at least
  /// kThinnestMm and at most kThickestMm.
  double pixelMm = 0.0;
};
inline constexpr double kThinnestMm = 0.13;  ///< thinnest line on paper
inline constexpr double kThickestMm = 5.0;   ///< thickest line on paper

/// The positions in TJGdata::EntNo of each layer's entities, in order: a
/// picture of a few layers then visits only their entities.
struct LayerIndex {
  std::vector<int> start;     ///< layer L's entries: [start[L], start[L + 1])
  std::vector<int> entities;  ///< positions in EntNo
};
/// The entries of TJGdata::EntNo by layer.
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

/// The part of a drawing a thumbnail shows. A stray entity far from the
/// rest must not shrink the drawing to a few pixels, so: of up to 4096
/// entities spread evenly over TJGdata::EntNo, the centres of their boxes
/// between the 1st and the 99th percentile, in x and in y, make the core;
/// an entity whose box lies within the core widened on every side by the
/// core's larger side is shown, and `box` holds all of them. What lies
/// beyond is counted in `outside` and marked where the line from the
/// region's centre towards it leaves `box` (strays in about the same
/// direction share a mark). A drawing of fewer than 32 entities, or whose
/// core is a single point, shows everything. The census keeps the true box.
struct ThumbnailRegion {
  Box box;                   ///< what the thumbnail fits into its picture
  int outside = 0;           ///< finite entities not within box
  std::vector<Point> marks;  ///< drawing coordinates on the edge of box
};
/// The part of the drawing a thumbnail shows (see ThumbnailRegion).
ThumbnailRegion FindThumbnailRegion(const TJGdata& data, const Census& census);

/// The colour of the marks at a thumbnail's edge that point to strays.
inline constexpr int kStrayMarkColour = 0x404040;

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
  /// The whole drawing in kThumbnailGrey (its region, FindThumbnailRegion),
  /// with a mark in kStrayMarkColour at the edge towards each stray.
  const Picture& Backdrop() const { return backdrop_; }
  /// The region fitted into the picture.
  const ThumbnailRegion& Region() const { return region_; }
  /// The entities of `chosen` in their colours, mapped as the backdrop.
  Picture Overlay(const LayerSet& chosen) const;

 private:
  const TJGdata& data_;
  LayerIndex index_;
  ThumbnailRegion region_;
  Picture backdrop_;
};

/// Backdrop and overlay in one picture (about 240 x 180 for a tooltip).
Picture DrawThumbnail(const TJGdata& data, const Census& census,
                      const LayerSet& chosen, const Rect& target);

}  // namespace jwwpicture
