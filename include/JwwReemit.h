/// \file JwwReemit.h
/// \brief Writing back a chosen part of the drawing: the entries that a
/// layer set, a set of kinds or any callable chooses, re-emitted as
/// TJGdata::S_EntAll and TJGdata::S_EntAllp do, with named overrides.
///
///     // Everything but layer 0-4, as it was: an eraser of that layer for a
///     // host that replaces the drawing with the command file.
///     jwwgaibu::LayerSet keep;
///     keep.set();
///     keep.reset(0x04);
///     jwwgaibu::Reemit(jg, keep);
///     // Layer 0-4 moved to layer 1-F in colour 5, the rest as it was.
///     jwwgaibu::LayerSet moved;
///     moved.set(0x04);
///     jwwgaibu::Reemit(jg, moved, {.group = 1, .layer = 15, .colour = 5});
///     jwwgaibu::Reemit(jg, ~moved);
///
/// Each call writes its entries in the order of EntNo, each after the
/// attribute commands it needs, "bz" first when Zusun is set and the layer
/// group and layer set back to CurLGrp and CurLay at the end, exactly as
/// S_EntAll: with every entry chosen and the overrides left as they are,
/// the command lines are those of S_EntAll (S_EntAllp with
/// Curves::AsPolylines). What S_EntAll skips is skipped here too (block
/// inserts, degenerate entities), and holding Escape stops the run and
/// discards the command list in the same way.
#pragma once

#include <functional>        // std::function
#include <initializer_list>  // OfKinds

#include "JwwEntities.h"
#include "JwwGaibu.h"

namespace jwwgaibu {

/// What every written entity takes instead of its own value, in the host's
/// numbering; a field left at its default keeps the entity's own. These are
/// the eight arguments of S_EntAll by name (a1 .. a8).
struct Overrides {
  int group = -1;  ///< layer group; outside 0..15 keeps the entity's own
  int layer = -1;  ///< layer; outside 0..15 keeps the entity's own
  /// Pen colour (point colour of points and marks); on solids 10 selects
  /// solidRgb; -1 keeps the entity's own.
  int colour = -1;
  int lineType = -1;  ///< line type; -1 keeps
  int width = -1;     ///< line width; -1 keeps
  /// Colour of texts and dimension texts, which turns them into the free
  /// text type with their own sizes; -1 keeps.
  int textColour = -1;
  int basePoint = -1;  ///< base point code of texts and dimensions; -1 keeps
  int solidRgb = 0;    ///< packed RGB of solids, used when colour is 10
};

/// How the lines of a polyline (TJwwEntLine::CrvNo above 0) are written.
enum class Curves {
  AsLines,      ///< one by one in their own places, as S_EntAll
  AsPolylines,  ///< last, one "pl" ... "#" group per curve, as S_EntAllp
};

/// Chooses an entry: its place in EntNo and its attributes (for a
/// dimension its own, which hold its layer).
using EntryChoice =
    std::function<bool(const EntityEntry& entry, const TJwwEntAttr& att)>;

/// Re-emits the entries that `choose` chooses; an empty `choose` chooses
/// all. False when the Escape key stopped the run: the command list is
/// then empty, and a tool that writes back in several calls writes no
/// further part.
bool Reemit(TJGdata& data, const EntryChoice& choose,
            const Overrides& overrides = {}, Curves curves = Curves::AsLines);

/// Re-emits the entities on the layers of `layers` (bit group * 16 +
/// layer); an entity whose group or layer lies outside 0..15 is on none.
/// False when the Escape key stopped the run.
bool Reemit(TJGdata& data, const LayerSet& layers,
            const Overrides& overrides = {}, Curves curves = Curves::AsLines);

/// For each entry, the overrides it is written with, or nullptr to leave it
/// out. The overrides must live until ReemitEach returns.
using EntryPlan = std::function<const Overrides*(const EntityEntry& entry,
                                                 const TJwwEntAttr& att)>;

/// Re-emits every entry in one pass, each with the overrides that `plan`
/// gives it (nullptr leaves it out), so that changed entities keep their
/// place among the others; "bz" is written once. False when the Escape key
/// stopped the run.
///
///     const jwwgaibu::Overrides moved{.group = 1, .layer = 15}, same{};
///     jwwgaibu::ReemitEach(jg, [&](const auto&, const TJwwEntAttr& a) {
///       return a.LGrp == 0 && a.Lay == 4 ? &moved : &same;
///     });
bool ReemitEach(TJGdata& data, const EntryPlan& plan,
                Curves curves = Curves::AsLines);

/// A choice of the entries on the layers of `layers`.
EntryChoice OnLayers(const LayerSet& layers);

/// A choice of the entries of the kinds given by their codes:
/// `OfKinds({kEntText, kEntDim})`.
EntryChoice OfKinds(std::initializer_list<int> kinds);

}  // namespace jwwgaibu
