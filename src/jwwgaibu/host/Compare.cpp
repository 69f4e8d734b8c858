// Two drawings compared entity by entity: kept, changed, added and removed
// per layer and kind.
#include <algorithm>    // std::sort, std::stable_partition
#include <bit>          // std::bit_cast
#include <cstdint>      // std::uint64_t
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

// One entity of one side: where it lies, the hash of its fields, its
// position in EntNo and its record.
struct Item {
  int group = 0, layer = 0, kind = 0;
  std::uint64_t hash = 0;
  int position = 0;
  const void* record = nullptr;
  bool paired = false;

  auto Place() const { return std::tie(group, layer, kind); }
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
    same = same && std::bit_cast<std::uint64_t>(a) ==
                       std::bit_cast<std::uint64_t>(b);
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

std::vector<Item> ItemsOf(const TJGdata& d) {
  std::vector<Item> items;
  items.reserve(EntityOrder(d).size());
  ForEachEntity(d, [&](const EntityEntry& entry, const auto& record) {
    Hasher h;
    detail::VisitFields(record, record,
                        [&](const auto& field, const auto&) { h(field); });
    items.push_back(Item{record.att.LGrp, record.att.Lay,
                         static_cast<int>(entry.kind), h.h, entry.position,
                         &record, false});
  });
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return std::tie(a.group, a.layer, a.kind, a.hash, a.position) <
           std::tie(b.group, b.layer, b.kind, b.hash, b.position);
  });
  return items;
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
ChangeCounts CountPlace(Item* b, Item* bEnd, Item* a, Item* aEnd,
                        Comparison& result) {
  ChangeCounts counts;
  Item* run = a;
  for (Item* x = b; x != bEnd; ++x) {
    while (run != aEnd && run->hash < x->hash) ++run;
    for (Item* y = run; y != aEnd && y->hash == x->hash; ++y) {
      if (y->paired || !SameRecord(x->kind, x->record, y->record)) continue;
      x->paired = y->paired = true;
      result.before[static_cast<std::size_t>(x->position)] =
          EntityChange::Kept;
      result.after[static_cast<std::size_t>(y->position)] =
          EntityChange::Kept;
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
  if (left != 0) MarkUnpaired(b, bEnd, counts.changed, EntityChange::Removed,
                              result.before);
  if (right != 0) MarkUnpaired(a, aEnd, counts.changed, EntityChange::Added,
                               result.after);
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
  std::vector<Item> b = ItemsOf(before), a = ItemsOf(after);
  Comparison result;
  result.before.assign(EntityOrder(before).size(), EntityChange::None);
  result.after.assign(EntityOrder(after).size(), EntityChange::None);
  auto bi = b.begin(), ai = a.begin();
  while (bi != b.end() || ai != a.end()) {
    const bool fromBefore =
        ai == a.end() || (bi != b.end() && bi->Place() <= ai->Place());
    const Item& first = fromBefore ? *bi : *ai;
    ChangeRow row{first.group, first.layer, first.kind, {}};
    const auto place = first.Place();
    auto bEnd = bi, aEnd = ai;
    while (bEnd != b.end() && bEnd->Place() == place) ++bEnd;
    while (aEnd != a.end() && aEnd->Place() == place) ++aEnd;
    row.counts = CountPlace(b.data() + (bi - b.begin()),
                            b.data() + (bEnd - b.begin()),
                            a.data() + (ai - a.begin()),
                            a.data() + (aEnd - a.begin()), result);
    result.total += row.counts;
    result.rows.push_back(row);
    bi = bEnd;
    ai = aEnd;
  }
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
      const std::u16string& name =
          names.LayName[static_cast<std::size_t>(detail::LayerIndex(row.group, row.layer))];
      if (!name.empty()) place += " (" + Utf8(name) + ")";
    }
    out += place + "  " + std::string(KindName(row.kind)) + "  " +
           counts(row.counts) + "\n";
  }
  out += "total  " + counts(comparison.total) + "\n";
  return out;
}

}  // namespace jwwgaibu
