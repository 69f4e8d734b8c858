// Two drawings compared entity by entity: kept, changed, added and removed
// per layer and kind.
#include <algorithm>    // std::sort, std::stable_partition
#include <bit>          // std::bit_cast
#include <cstdint>      // std::uint64_t
#include <map>          // the places outside the usual layers
#include <string>       // std::string, std::u16string
#include <tuple>        // std::tie
#include <type_traits>  // std::is_same_v
#include <vector>       // the entities of each side

#include "JwwEntities.h"
#include "JwwHost.h"
#include "format/CommandFormat.h"
#include "host/RecordFields.h"
#include "sys/TextFile.h"

namespace jwwgaibu {
namespace {

// One entity of one side: the hash of its fields, its record and its
// position in EntNo.
struct Item {
  std::uint64_t hash = 0;
  const void* record = nullptr;
  int position = 0;
  bool paired = false;
};

// A layer and kind.
struct Place {
  int group = 0, layer = 0, kind = 0;
  auto Tie() const { return std::tie(group, layer, kind); }
};

// Dense numbers for the places: those of layers 0-0 to F-F by number, the
// few others (a group or layer outside 0..15) after them.
class Places {
 public:
  static constexpr std::uint32_t kUsual = kLayerCount * (kEntKindCount + 1);

  std::uint32_t Id(int group, int layer, int kind) {
    if (detail::IsGroup(group) && detail::IsLayer(layer))
      return static_cast<std::uint32_t>(
          detail::LayerIndex(group, layer) * (kEntKindCount + 1) + kind);
    const auto [at, added] = others_.try_emplace(
        std::tuple(group, layer, kind),
        kUsual + static_cast<std::uint32_t>(others_.size()));
    if (added) otherPlaces_.push_back(Place{group, layer, kind});
    return at->second;
  }
  std::uint32_t Count() const {
    return kUsual + static_cast<std::uint32_t>(otherPlaces_.size());
  }
  Place Of(std::uint32_t id) const {
    if (id >= kUsual) return otherPlaces_[id - kUsual];
    const int kind = static_cast<int>(id % (kEntKindCount + 1));
    const int layer = static_cast<int>(id / (kEntKindCount + 1));
    return Place{layer / kLayersPerGroup, layer % kLayersPerGroup, kind};
  }

 private:
  std::map<std::tuple<int, int, int>, std::uint32_t> others_;
  std::vector<Place> otherPlaces_;
};

// The entities of one side, by place, each place's by hash.
struct Side {
  std::vector<Item> items;
  std::vector<std::uint32_t> ids;    // while gathering: each item's place
  std::vector<std::uint32_t> start;  // after sorting: where a place starts
};

constexpr std::uint64_t kPrime = 0x100000001B3ULL;

struct Hasher {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  void Mix(std::uint64_t v) { h = (h ^ v) * kPrime; }
  void operator()(int v) { Mix(static_cast<std::uint32_t>(v)); }
  void operator()(double v) { Mix(std::bit_cast<std::uint64_t>(v)); }
  void operator()(const std::u16string& s) {
    Mix(s.size());
    for (const char16_t c : s) Mix(c);
  }
};

// Field by field; reals bit for bit, so that a NaN equals itself.
struct SameField {
  bool same = true;
  void operator()(int a, int b) { same = same && a == b; }
  void operator()(double a, double b) {
    same = same &&
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  }
  void operator()(const std::u16string& a, const std::u16string& b) {
    same = same && a == b;
  }
};

template <class Record>
bool SameFields(const Record& a, const Record& b) {
  SameField f;
  detail::VisitFields(a, b, f);
  return f.same;
}

bool SameRecord(int kind, const void* a, const void* b) {
  bool same = false;
  WithKind(kind, [&](auto k) {
    using Record = KindRecord<decltype(k)::value>;
    same = SameFields(*static_cast<const Record*>(a),
                      *static_cast<const Record*>(b));
  });
  return same;
}

Side Gather(const TJGdata& d, Places& places) {
  Side side;
  const std::size_t n = EntityOrder(d).size();
  side.items.reserve(n);
  side.ids.reserve(n);
  ForEachEntity(d, [&](const EntityEntry& entry, const auto& record) {
    Hasher h;
    detail::VisitFields(record, record,
                        [&](const auto& field, const auto&) { h(field); });
    side.items.push_back(Item{h.h, &record, entry.position, false});
    side.ids.push_back(places.Id(record.att.LGrp, record.att.Lay,
                                 static_cast<int>(entry.kind)));
  });
  return side;
}

// Sorts by place (counting the places, which are few) and within a place
// by hash and position.
void Sort(Side& side, std::uint32_t places) {
  side.start.assign(places + 1, 0);
  for (const std::uint32_t id : side.ids) ++side.start[id + 1];
  for (std::uint32_t k = 0; k < places; ++k) side.start[k + 1] += side.start[k];
  std::vector<Item> sorted(side.items.size());
  std::vector<std::uint32_t> next(side.start.begin(), side.start.end() - 1);
  for (std::size_t k = 0; k < side.items.size(); ++k)
    sorted[next[side.ids[k]]++] = side.items[k];
  side.items = std::move(sorted);
  std::vector<std::uint32_t>().swap(side.ids);
  for (std::uint32_t k = 0; k < places; ++k) {
    if (side.start[k + 1] - side.start[k] < 2) continue;
    std::sort(side.items.begin() + side.start[k],
              side.items.begin() + side.start[k + 1],
              [](const Item& a, const Item& b) {
                return a.hash != b.hash ? a.hash < b.hash
                                        : a.position < b.position;
              });
  }
}

// Marks the items left unpaired: the first `changed` of them in the order
// of EntNo as changed, the rest as `rest`.
void MarkUnpaired(Item* first, Item* last, std::size_t changed,
                  EntityChange rest, std::vector<EntityChange>& fates) {
  std::vector<int> positions;
  for (Item* p = first; p != last; ++p)
    if (!p->paired) positions.push_back(p->position);
  std::sort(positions.begin(), positions.end());
  for (std::size_t k = 0; k < positions.size(); ++k)
    fates[static_cast<std::size_t>(positions[k])] =
        k < changed ? EntityChange::Changed : rest;
}

// Pairs the equal records of one place, then counts the rest.
// Equal records of one hash pair off one by one, so that many copies of one
// record cost no more than as many different ones.
ChangeCounts CountPlace(Item* b, Item* bEnd, Item* a, Item* aEnd, int kind,
                        Comparison& result) {
  ChangeCounts counts;
  Item* run = a;
  for (Item* x = b; x != bEnd; ++x) {
    while (run != aEnd &&
           (run->hash < x->hash || (run->hash == x->hash && run->paired)))
      ++run;
    for (Item* y = run; y != aEnd && y->hash == x->hash; ++y) {
      if (y->paired || !SameRecord(kind, x->record, y->record)) continue;
      x->paired = y->paired = true;
      result.before[static_cast<std::size_t>(x->position)] = EntityChange::Kept;
      result.after[static_cast<std::size_t>(y->position)] = EntityChange::Kept;
      ++counts.kept;
      break;
    }
  }
  const auto unpaired = [](Item* first, Item* last) {
    std::size_t n = 0;
    for (Item* p = first; p != last; ++p) n += p->paired ? 0 : 1;
    return n;
  };
  const std::size_t left = unpaired(b, bEnd), right = unpaired(a, aEnd);
  counts.changed = std::min(left, right);
  counts.removed = left - counts.changed;
  counts.added = right - counts.changed;
  if (left != 0)
    MarkUnpaired(b, bEnd, counts.changed, EntityChange::Removed, result.before);
  if (right != 0)
    MarkUnpaired(a, aEnd, counts.changed, EntityChange::Added, result.after);
  return counts;
}

std::string Utf8(std::u16string_view text) {
  return t318::sys::EncodeText(text, t318::text::TextEncoding::Utf8);
}

std::string Hex(int v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  if (v >= 0 && v < 16) return std::string(1, kDigits[v]);
  return std::to_string(v);
}

}  // namespace

ChangeCounts& ChangeCounts::operator+=(const ChangeCounts& more) {
  kept += more.kept;
  changed += more.changed;
  added += more.added;
  removed += more.removed;
  return *this;
}

Comparison CompareDrawings(const TJGdata& before, const TJGdata& after) {
  Places places;
  Side b = Gather(before, places), a = Gather(after, places);
  Sort(b, places.Count());
  Sort(a, places.Count());
  Comparison result;
  result.before.assign(EntityOrder(before).size(), EntityChange::None);
  result.after.assign(EntityOrder(after).size(), EntityChange::None);
  for (std::uint32_t id = 0; id < places.Count(); ++id) {
    Item* const bFirst = b.items.data() + b.start[id];
    Item* const bLast = b.items.data() + b.start[id + 1];
    Item* const aFirst = a.items.data() + a.start[id];
    Item* const aLast = a.items.data() + a.start[id + 1];
    if (bFirst == bLast && aFirst == aLast) continue;
    const Place place = places.Of(id);
    ChangeRow row{place.group, place.layer, place.kind, {}};
    row.counts = CountPlace(bFirst, bLast, aFirst, aLast, place.kind, result);
    result.total += row.counts;
    result.rows.push_back(row);
  }
  // The places outside the usual layers come last; the rows go in order.
  std::sort(result.rows.begin(), result.rows.end(),
            [](const ChangeRow& x, const ChangeRow& y) {
              return std::tie(x.group, x.layer, x.kind) <
                     std::tie(y.group, y.layer, y.kind);
            });
  return result;
}

ChangeCounts KindCounts(const Comparison& comparison, int kind) {
  ChangeCounts counts;
  for (const ChangeRow& row : comparison.rows)
    if (row.kind == kind) counts += row.counts;
  return counts;
}

std::string DescribeComparison(const Comparison& comparison,
                               const TJGdata& names, bool changesOnly) {
  std::string out;
  const auto counts = [](const ChangeCounts& c) {
    return "kept " + std::to_string(c.kept) + "  changed " +
           std::to_string(c.changed) + "  added " + std::to_string(c.added) +
           "  removed " + std::to_string(c.removed);
  };
  for (const ChangeRow& row : comparison.rows) {
    if (changesOnly && row.counts.Unchanged()) continue;
    std::string place = "layer " + Hex(row.group) + "-" + Hex(row.layer);
    if (detail::IsGroup(row.group) && detail::IsLayer(row.layer)) {
      const std::u16string& name = names.LayName[static_cast<std::size_t>(
          detail::LayerIndex(row.group, row.layer))];
      if (!name.empty()) place += " (" + Utf8(name) + ")";
    }
    out += place + "  " + std::string(KindName(row.kind)) + "  " +
           counts(row.counts) + "\n";
  }
  out += "total  " + counts(comparison.total) + "\n";
  return out;
}

}  // namespace jwwgaibu
