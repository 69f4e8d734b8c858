/// \file JwwCensus.h
/// \brief What is on each layer of a drawing: entity counts by kind and
/// bounding boxes, per layer, per layer group and for the whole drawing.
#pragma once

#include <array>        // per-kind counts, per-layer tallies
#include <limits>       // the empty box
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view
#include <utility>      // std::pair
#include <vector>       // count lines

#include "JwwEntities.h"
#include "JwwGaibu.h"

/// The picture library JwwPicture: what is on each layer (the census), the
/// layers as toolkit-neutral primitives, thumbnails and SVG, on the public
/// interface of TJGdata.
namespace jwwpicture {

/// An axis-aligned box in drawing coordinates; empty until a point is added.
struct Box {
  double minX = std::numeric_limits<double>::infinity();   ///< left edge
  double minY = std::numeric_limits<double>::infinity();   ///< bottom edge
  double maxX = -std::numeric_limits<double>::infinity();  ///< right edge
  double maxY = -std::numeric_limits<double>::infinity();  ///< top edge

  /// True until a point has been added.
  bool Empty() const { return !(minX <= maxX && minY <= maxY); }
  /// Widens the box to hold (x, y).
  void Add(double x, double y) {
    minX = x < minX ? x : minX;
    minY = y < minY ? y : minY;
    maxX = x > maxX ? x : maxX;
    maxY = y > maxY ? y : maxY;
  }
  /// Widens the box to hold `b`; an empty `b` changes nothing.
  void Add(const Box& b) {
    if (b.Empty()) return;
    Add(b.minX, b.minY);
    Add(b.maxX, b.maxY);
  }
};

/// Tables by entity kind code as TJwwEntNo::yn has them (1 line .. 15 "sg"
/// solid), slot 0 unused: jwwgaibu::kKindSlots.
using jwwgaibu::kKindSlots;

/// The entities of one layer, one group or the whole drawing.
struct Tally {
  std::array<int, kKindSlots> kinds{};  ///< by kind code
  int total = 0;                        ///< all kinds together
  /// Entities with a NaN or infinite coordinate or size: counted in kinds and
  /// total, never in box.
  int nonFinite = 0;
  Box box;  ///< where the finite entities lie

  /// Adds the counts and the box of `t`.
  void Add(const Tally& t);
};

/// What is on each layer, each group and the whole drawing (TakeCensus).
struct Census {
  std::array<Tally, jwwgaibu::kLayerCount> layers;  ///< group * 16 + layer
  std::array<Tally, jwwgaibu::kGroupCount> groups;  ///< by group
  Tally drawing;  ///< every entity of the drawing
  /// Entities whose group or layer lies outside 0..15 (only entity building
  /// can make them): counted in drawing alone.
  int unplaced = 0;

  /// The tally of layer `layer` (0..15) of group `group` (0..15).
  const Tally& Layer(int group, int layer) const {
    return layers[static_cast<std::size_t>(group * jwwgaibu::kLayersPerGroup +
                                           layer)];
  }
};

/// One pass over the entity lists.
Census TakeCensus(const TJGdata& data);

/// The box of one entity, in drawing coordinates (a text's box from its
/// height, its direction and its group's scale). Empty when the entity has a
/// NaN or infinite value.
Box EntityBox(const TJGdata& data, TJwwEntNo entity);

// --- Count categories of the viewer's tooltips -------------------------------

/// The kinds of entity counted together in the viewer's tooltips.
enum class Category : unsigned char {
  Line,       ///< 線: lines
  CircleArc,  ///< 円・弧: circles and arcs
  Point,      ///< 点: points and marks
  Text,       ///< 文字: texts
  Dimension,  ///< 寸法: dimensions
  Block,      ///< ブロック: block inserts
  Solid,      ///< ソリッド: the seven kinds of solid
};
/// The number of categories.
inline constexpr int kCategoryCount = 7;

/// The tooltip's label of each category, in the order of Category.
inline constexpr std::array<std::u16string_view, kCategoryCount>
    kCategoryLabels = {u"線",   u"円・弧",   u"点",      u"文字",
                       u"寸法", u"ブロック", u"ソリッド"};
/// The label of the total.
inline constexpr std::u16string_view kTotalLabel = u"合計";
/// What a tooltip says of a node without entities.
inline constexpr std::u16string_view kEmptyLabel = u"要素なし";

/// \cond INTERNAL
namespace detail {
// Not constexpr: reaching it while the table below is made stops the build.
inline void KindWithoutCategory() {}
}  // namespace detail
/// \endcond

/// Category of each kind code; slot 0 is never used. A kind without a case
/// below stops the build.
inline constexpr std::array<Category, kKindSlots> kCategoryOfKind = [] {
  using namespace jwwgaibu;
  std::array<Category, kKindSlots> c{};
  ForEachKind([&](auto kind) {
    Category& slot = c[kind.value];
    switch (static_cast<EntKind>(kind.value)) {
      case kEntLine:
        slot = Category::Line;
        return;
      case kEntCirc:
      case kEntArc:
        slot = Category::CircleArc;
        return;
      case kEntText:
        slot = Category::Text;
        return;
      case kEntPnt:
      case kEntMark:
        slot = Category::Point;
        return;
      case kEntDim:
        slot = Category::Dimension;
        return;
      case kEntBlk:
        slot = Category::Block;
        return;
      case kEntSld2:
      case kEntSld3:
      case kEntSld4:
      case kEntSldC:
      case kEntSldE:
      case kEntSldO:
      case kEntSldG:
        slot = Category::Solid;
        return;
    }
    detail::KindWithoutCategory();
  });
  return c;
}();

/// The label of a category.
inline std::u16string_view CategoryLabel(Category c) {
  return kCategoryLabels[static_cast<std::size_t>(c)];
}

/// The tally's counts by category.
std::array<int, kCategoryCount> CountByCategory(const Tally& tally);

/// The categories with entities, in the order above, then kTotalLabel with the
/// total; empty when the tally holds nothing.
std::vector<std::pair<std::u16string_view, int>> CountLines(const Tally& tally);

/// The viewer's node texts: "[G] name" for a group, "(L) name" for a layer,
/// with G and L one upper-case hexadecimal digit.
std::u16string GroupLabel(int group, std::u16string_view name);
/// The node text of a layer, "(L) name" (see GroupLabel).
std::u16string LayerLabel(int layer, std::u16string_view name);

}  // namespace jwwpicture
