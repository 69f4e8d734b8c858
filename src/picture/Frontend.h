// Turns one entity at a time into primitives with every property resolved:
// colour, line type, width, curves (flattened or true), text placement and
// font family, so that a backend only draws.
#pragma once

#include <cstddef>           // std::size_t
#include <initializer_list>  // the curves of a primitive
#include <string_view>       // font families
#include <vector>            // the layers recorded

#include "EntityGeometry.h"
#include "JwwGaibu.h"
#include "JwwPicture.h"
#include "PixelCull.h"

namespace jwwpicture::detail {

// The font family of a drawing's font name: without the angle brackets the
// host may put around it.
inline std::u16string_view FontFamily(std::u16string_view font) {
  if (font.size() >= 2 && font.front() == u'<' && font.back() == u'>')
    font = font.substr(1, font.size() - 2);
  return font;
}

class Frontend {
 public:
  Frontend(const TJGdata& data, const LayerSet& layers,
           const DrawOptions& options, Picture& picture);
  // The entity at `position` in EntNo, when it lies on one of the layers.
  void Entity(int position);
  // While drawing, the layer (group * 16 + layer) of each entity visited is
  // written to (*sink)[position]; an entity on no layer leaves its entry.
  void RecordLayers(std::vector<short>* sink) { layerSink_ = sink; }

 private:
  void Draw(const TJwwEntLine& e);
  void Draw(const TJwwEntCircle& e);
  void Draw(const TJwwEntArc& e);
  void Draw(const TJwwEntText& e);
  void Draw(const TJwwEntPnt& e);
  void Draw(const TJwwEntMark& e);
  void Draw(const TJwwEntDim& e);
  void Draw(const TJwwEntBlk& e);
  void Draw(const TJwwEntSld2& e);
  void Draw(const TJwwEntSld3& e);
  void Draw(const TJwwEntSld4& e);
  void Draw(const TJwwEntSldC& e);
  void Draw(const TJwwEntSldD& e);

  template <class Record>
  void Visit(const Record* r);

  // The primitive being made: its resolved properties and first point.
  void Begin(int colour, int lineType, int wid);
  void Add(double x, double y);  // drawing coordinates
  void AddMapped(Point p) { picture_.points.push_back(p); }
  void Commit(Shape shape);
  void Text(const TJwwEntText& t, int colour);
  void Curve(const EllipseArc& e, bool reverse);
  // With DrawOptions::curves: the arc as seen, and its primitive.
  jwwpicture::Curve Seen(const EllipseArc& e, bool reverse) const;
  void Commit(Shape shape, std::initializer_list<jwwpicture::Curve> curves);
  bool Tiny(const EllipseArc& e) const;
  void Cross(double x, double y, double angleDeg, double half);
  int Colour(int hostColour) const;
  int Finish(int rgb) const;  // print or one colour for all
  int SolidColour(const TJwwEntAttr& att, int rgb) const;

  const TJGdata& data_;
  const LayerSet& layers_;
  const DrawOptions options_;
  Picture& picture_;
  Mapping map_;
  ColourTable table_;
  double tolerance_;   // output units
  Coverage coverage_;  // thumbnails only

  std::vector<short>* layerSink_ = nullptr;
  int entity_ = 0;  // position in EntNo of the entity being drawn
  int kind_ = 0;
  Primitive current_;
  std::size_t start_ = 0;
};

}  // namespace jwwpicture::detail
