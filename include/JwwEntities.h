/// \file JwwEntities.h
/// \brief Entities by kind: the kind table, a walk over every entity in the
/// order of EntNo with its typed record, and the attributes, group and layer
/// of any entry.
///
/// This is the one place where kind codes meet the fifteen lists of TJGdata.
/// A tool visits entities with an overloaded callable instead of a switch
/// over TJwwEntNo::yn:
///
///     jwwgaibu::ForEachEntity(data, jwwgaibu::Overloaded{
///         [](const TJwwEntText& t) { use(t.st); },
///         [](const auto&) {}});  // every other kind
///
/// The callable takes either the record alone or an EntityEntry and the
/// record (`[](const jwwgaibu::EntityEntry& e, const auto& r)`); for a
/// TJGdata that is not const the record comes as a reference that may be
/// changed. Kinds whose record the callable takes in neither form are
/// passed over, so `[](const TJwwEntText& t) {...}` alone visits the texts;
/// a callable that takes no kind at all does not compile. Where it takes a
/// kind's record in both forms, the form with the EntityEntry is called.
/// Circular solids "sc" and "se" share their record type, as do "so" and "sg":
/// EntityEntry::kind tells them apart.
///
/// Every walk goes by the counts and never past a list's size: an entry of
/// EntNo whose kind or index names no stored entity is skipped, so a
/// TJGdata changed by hand cannot make a walk read outside a list.
#pragma once

#include <algorithm>    // std::min
#include <bitset>       // LayerSet
#include <cstddef>      // std::size_t
#include <span>         // the stored part of a list
#include <string_view>  // kind names
#include <tuple>        // the kind table
#include <type_traits>  // std::is_invocable_v
#include <utility>      // std::integer_sequence
#include <vector>       // the lists' type

#include "JwwGaibu.h"

namespace jwwgaibu {

/// One row of the kind table: the kind's code, its name, and the list and
/// count of TJGdata that hold its entities.
template <class RecordType>
struct EntityKindRow {
  using Record = RecordType;           ///< the record of one entity
  EntKind code;                        ///< TJwwEntNo::yn of the kind
  std::string_view name;               ///< a short English name
  std::vector<Record> TJGdata::*list;  ///< the list, e.g. EntLine
  int TJGdata::*count;                 ///< its count, e.g. EntLineN
};

/// Room for a table by kind code, `std::array<T, kKindSlots>`: entry k is
/// kind code k, entry 0 is free (the order index's own entry, or unused).
inline constexpr int kKindSlots = kEntKindCount + 1;

/// The kind table: entry k - 1 is the row of kind code k.
inline constexpr auto kEntityKinds = std::make_tuple(
    EntityKindRow<TJwwEntLine>{kEntLine, "line", &TJGdata::EntLine,
                               &TJGdata::EntLineN},
    EntityKindRow<TJwwEntCircle>{kEntCirc, "circle", &TJGdata::EntCirc,
                                 &TJGdata::EntCircN},
    EntityKindRow<TJwwEntArc>{kEntArc, "arc", &TJGdata::EntArc,
                              &TJGdata::EntArcN},
    EntityKindRow<TJwwEntText>{kEntText, "text", &TJGdata::EntText,
                               &TJGdata::EntTextN},
    EntityKindRow<TJwwEntPnt>{kEntPnt, "point", &TJGdata::EntPnt,
                              &TJGdata::EntPntN},
    EntityKindRow<TJwwEntMark>{kEntMark, "mark", &TJGdata::EntMark,
                               &TJGdata::EntMarkN},
    EntityKindRow<TJwwEntDim>{kEntDim, "dimension", &TJGdata::EntDim,
                              &TJGdata::EntDimN},
    EntityKindRow<TJwwEntBlk>{kEntBlk, "block", &TJGdata::EntBlk,
                              &TJGdata::EntBlkN},
    EntityKindRow<TJwwEntSld2>{kEntSld2, "solid2", &TJGdata::EntSld2,
                               &TJGdata::EntSld2N},
    EntityKindRow<TJwwEntSld3>{kEntSld3, "solid3", &TJGdata::EntSld3,
                               &TJGdata::EntSld3N},
    EntityKindRow<TJwwEntSld4>{kEntSld4, "solid4", &TJGdata::EntSld4,
                               &TJGdata::EntSld4N},
    EntityKindRow<TJwwEntSldC>{kEntSldC, "solidC", &TJGdata::EntSldC,
                               &TJGdata::EntSldCN},
    EntityKindRow<TJwwEntSldC>{kEntSldE, "solidE", &TJGdata::EntSldE,
                               &TJGdata::EntSldEN},
    EntityKindRow<TJwwEntSldD>{kEntSldO, "solidO", &TJGdata::EntSldO,
                               &TJGdata::EntSldON},
    EntityKindRow<TJwwEntSldD>{kEntSldG, "solidG", &TJGdata::EntSldG,
                               &TJGdata::EntSldGN});
static_assert(std::tuple_size_v<decltype(kEntityKinds)> == kEntKindCount);

/// The row of kind code Kind.
template <int Kind>
requires(Kind >= 1 && Kind <= kEntKindCount) inline constexpr const
    auto& kKindRow = std::get<Kind - 1>(kEntityKinds);

/// The record type of kind code Kind (TJwwEntLine for kEntLine, ...).
template <int Kind>
using KindRecord =
    typename std::remove_cvref_t<decltype(kKindRow<Kind>)>::Record;

/// The name of a kind code ("line", "circle", ...); empty for a code that
/// names no kind.
constexpr std::string_view KindName(int code) {
  std::string_view name;
  std::apply(
      [&](const auto&... row) {
        // Stops at the first row of that code.
        static_cast<void>(
            ((row.code == code ? (name = row.name, true) : false) || ...));
      },
      kEntityKinds);
  return name;
}

/// The layers of a drawing, one bit per layer at group * kLayersPerGroup +
/// layer.
using LayerSet = std::bitset<kLayerCount>;

/// Where an entity stands: its position in EntNo (-1 when it was reached
/// through VisitEntity, without a position), its kind and its index in that
/// kind's list.
struct EntityEntry {
  int position = -1;  ///< position in EntNo, or -1
  EntKind kind{};     ///< the kind (TJwwEntNo::yn)
  int index = 0;      ///< index in the kind's list (TJwwEntNo::no)
};

/// A callable made of several: `Overloaded{[](const TJwwEntLine&) {...},
/// [](const auto&) {}}`.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
/// \cond INTERNAL
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;
/// \endcond

/// \name Lists by kind
/// @{

/// The whole list of kind code Kind (data.EntLine for kEntLine, ...), a
/// reference into `data`; go by KindCount, or use Entities.
template <int Kind, class Data>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
auto& KindList(Data& data) { return data.*(kKindRow<Kind>.list); }

/// The count field of kind code Kind (data.EntLineN for kEntLine, ...).
template <int Kind, class Data>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
auto& KindCount(Data& data) { return data.*(kKindRow<Kind>.count); }

/// The stored entities of kind code Kind, as a span: the first EntLineN
/// (...) records of the list, never past its size.
///
///     for (const TJwwEntText& t : jwwgaibu::Entities<jwwgaibu::kEntText>(d))
template <int Kind, class Data>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
auto Entities(Data& data) {
  auto& list = data.*(kKindRow<Kind>.list);
  const int count = data.*(kKindRow<Kind>.count);
  const std::size_t n =
      count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), list.size());
  return std::span(list.data(), n);
}

/// The part of EntNo that EntN counts, never past its size.
template <class Data>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
auto EntityOrder(Data& data) {
  const std::size_t n =
      data.EntN <= 0
          ? 0
          : std::min(static_cast<std::size_t>(data.EntN), data.EntNo.size());
  return std::span(data.EntNo.data(), n);
}

/// Calls `f` with `std::integral_constant<int, code>` when `code` is a
/// kind code, and returns whether it was one. The library's one switch over
/// kind codes; everything else goes through it.
template <class F>
constexpr bool WithKind(int code, F&& f) {
  switch (code) {
    case 1:
      f(std::integral_constant<int, 1>{});
      return true;
    case 2:
      f(std::integral_constant<int, 2>{});
      return true;
    case 3:
      f(std::integral_constant<int, 3>{});
      return true;
    case 4:
      f(std::integral_constant<int, 4>{});
      return true;
    case 5:
      f(std::integral_constant<int, 5>{});
      return true;
    case 6:
      f(std::integral_constant<int, 6>{});
      return true;
    case 7:
      f(std::integral_constant<int, 7>{});
      return true;
    case 8:
      f(std::integral_constant<int, 8>{});
      return true;
    case 9:
      f(std::integral_constant<int, 9>{});
      return true;
    case 10:
      f(std::integral_constant<int, 10>{});
      return true;
    case 11:
      f(std::integral_constant<int, 11>{});
      return true;
    case 12:
      f(std::integral_constant<int, 12>{});
      return true;
    case 13:
      f(std::integral_constant<int, 13>{});
      return true;
    case 14:
      f(std::integral_constant<int, 14>{});
      return true;
    case 15:
      f(std::integral_constant<int, 15>{});
      return true;
    default:
      return false;
  }
  static_assert(kEntKindCount == 15, "one case per kind above");
}

/// Calls `f(std::integral_constant<int, code>{})` for every kind code, in
/// order: `ForEachKind([&](auto k) { use(Entities<k.value>(data)); })`.
template <class F>
constexpr void ForEachKind(F&& f) {
  [&]<int... I>(std::integer_sequence<int, I...>) {
    (f(std::integral_constant<int, I + 1>{}), ...);
  }
  (std::make_integer_sequence<int, kEntKindCount>{});
}

/// Calls `f(list, count, code)` for each of the fifteen lists, in the order
/// of the kind codes; `list` is the whole vector and `count` its count
/// field, both references into `data`.
template <class Data, class F>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
void ForEachKindList(Data& data, F&& f) {
  std::apply(
      [&](const auto&... row) {
        (f(data.*(row.list), data.*(row.count), row.code), ...);
      },
      kEntityKinds);
}
/// @}

/// \cond INTERNAL
namespace detail {
template <class F, class Record>
inline constexpr bool kTakesEntry =
    std::is_invocable_v<F&, const EntityEntry&, Record&>;
template <class F, class Record>
inline constexpr bool kTakes =
    kTakesEntry<F, Record> || std::is_invocable_v<F&, Record&>;

// True when `f` takes the record of at least one kind, in either form.
template <class F, class Data>
constexpr bool TakesSomeKind() {
  return []<int... I>(std::integer_sequence<int, I...>) {
    return (kTakes<F, std::conditional_t<std::is_const_v<Data>,
                                         const KindRecord<I + 1>,
                                         KindRecord<I + 1>>> ||
            ...);
  }
  (std::make_integer_sequence<int, kEntKindCount>{});
}

// True when `f` takes the record of every kind, in either form: a table of
// callables by record that must miss no kind asserts this.
template <class F, class Data>
constexpr bool TakesEveryKind() {
  return []<int... I>(std::integer_sequence<int, I...>) {
    return (kTakes<F, std::conditional_t<std::is_const_v<Data>,
                                         const KindRecord<I + 1>,
                                         KindRecord<I + 1>>> &&
            ...);
  }
  (std::make_integer_sequence<int, kEntKindCount>{});
}
template <class F, class Data>
inline constexpr bool kTakesEveryKind = TakesEveryKind<F, Data>();

template <class F, class Record>
void CallVisitor(F& f, const EntityEntry& entry, Record& record) {
  if constexpr (kTakesEntry<F, Record>)
    f(entry, record);
  else if constexpr (kTakes<F, Record>)
    f(record);
}

// The record that an entry names, or nullptr.
template <int Kind, class Data>
auto* StoredRecord(Data& data, int index) {
  auto& list = KindList<Kind>(data);
  using Pointer = decltype(list.data());
  return index >= 0 && index < KindCount<Kind>(data) &&
                 static_cast<std::size_t>(index) < list.size()
             ? list.data() + index
             : Pointer{nullptr};
}
}  // namespace detail
/// \endcond

/// \name Visiting entities
/// @{

/// Calls `f` with the entity that `entry` names (see the file's
/// description for the forms `f` may take; EntityEntry::position is
/// `position`, -1 unless given). True exactly when `f` was called: false
/// when the entry names no stored entity or `f` does not take its kind.
template <class Data, class F>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
bool VisitEntity(Data& data, TJwwEntNo entry, F&& f, int position = -1) {
  static_assert(detail::TakesSomeKind<std::remove_reference_t<F>, Data>(),
                "the callable takes the record of no kind");
  bool visited = false;
  WithKind(entry.yn, [&](auto kind) {
    constexpr int code = decltype(kind)::value;
    if (auto* record = detail::StoredRecord<code>(data, entry.no)) {
      using Record = std::remove_reference_t<decltype(*record)>;
      if constexpr (detail::kTakes<std::remove_reference_t<F>, Record>) {
        detail::CallVisitor(
            f, EntityEntry{position, static_cast<EntKind>(code), entry.no},
            *record);
        visited = true;
      }
    }
  });
  return visited;
}

/// Calls `f` with every stored entity in the order of EntNo, with its
/// position there. Entries that name no stored entity are skipped. The walk
/// covers the entries there were when it began; `f` may add entities (they
/// are not visited) without making the walk read outside a list.
template <class Data, class F>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
void ForEachEntity(Data& data, F&& f) {
  const std::size_t n = EntityOrder(data).size();
  // Each entry is looked up afresh: `f` may have grown the lists.
  for (std::size_t i = 0; i < n && i < data.EntNo.size(); ++i)
    VisitEntity(data, data.EntNo[i], f, static_cast<int>(i));
}

/// The attributes of the entity that `entry` names (for a dimension its
/// own, which hold its layer and bits; its pen is in lin.att), or nullptr.
template <class Data>
requires std::is_same_v<std::remove_const_t<Data>, TJGdata>
auto* EntityAttr(Data& data, TJwwEntNo entry) {
  using Attr =
      std::conditional_t<std::is_const_v<Data>, const TJwwEntAttr, TJwwEntAttr>;
  Attr* attr = nullptr;
  VisitEntity(data, entry, [&](auto& record) { attr = &record.att; });
  return attr;
}

/// The layer group of the entity that `entry` names, or -1.
inline int EntityGroup(const TJGdata& data, TJwwEntNo entry) {
  const TJwwEntAttr* attr = EntityAttr(data, entry);
  return attr != nullptr ? attr->LGrp : -1;
}

/// The layer of the entity that `entry` names within its group, or -1.
inline int EntityLayer(const TJGdata& data, TJwwEntNo entry) {
  const TJwwEntAttr* attr = EntityAttr(data, entry);
  return attr != nullptr ? attr->Lay : -1;
}

/// The layer of the entity as one number, group * kLayersPerGroup + layer
/// (the bit of a LayerSet), or -1 when the entry names no entity or its
/// group or layer lies outside 0..15.
inline int EntityLayerIndex(const TJGdata& data, TJwwEntNo entry) {
  const TJwwEntAttr* attr = EntityAttr(data, entry);
  if (attr == nullptr) return -1;
  const unsigned g = static_cast<unsigned>(attr->LGrp);
  const unsigned l = static_cast<unsigned>(attr->Lay);
  return g < kGroupCount && l < kLayersPerGroup
             ? static_cast<int>(g * kLayersPerGroup + l)
             : -1;
}
/// @}

}  // namespace jwwgaibu
