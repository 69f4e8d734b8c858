// Before and after in one drawing, coloured by what became of each entity,
// and that drawing as SVG.
#include <cstddef>  // std::size_t

#include "JwwChangeSvg.h"
#include "JwwEntities.h"

namespace jwwpicture {
namespace {

using jwwgaibu::EntityChange;

enum Pen : int { kKeptPen = 1, kRemovedPen = 2, kAddedPen = 3 };

template <class Record>
void Paint(Record& r, int pen) {
  r.att.Col = pen;
  if constexpr (requires { r.lin; }) {
    r.lin.att.Col = pen;
    r.txt.att.Col = pen;
  }
}

// Appends the entities of `from` whose fate `choose` takes, in `pen`.
template <class Choose>
void Take(TJGdata& into, const TJGdata& from,
          const std::vector<EntityChange>& fates, int pen, Choose&& choose) {
  jwwgaibu::ForEachEntity(
      from, [&](const jwwgaibu::EntityEntry& entry, const auto& record) {
        const auto at = static_cast<std::size_t>(entry.position);
        if (at >= fates.size() || !choose(fates[at])) return;
        jwwgaibu::WithKind(entry.kind, [&](auto kind) {
          constexpr int code = decltype(kind)::value;
          using Record = jwwgaibu::KindRecord<code>;
          if constexpr (std::is_same_v<Record,
                                       std::remove_cvref_t<decltype(record)>>) {
            auto& list = jwwgaibu::KindList<code>(into);
            int& count = jwwgaibu::KindCount<code>(into);
            list.resize(static_cast<std::size_t>(count));
            list.push_back(record);
            Paint(list.back(), pen);
            ++count;
            into.EntNo.resize(static_cast<std::size_t>(into.EntN));
            into.EntNo.push_back(TJwwEntNo{code, count - 1});
            ++into.EntN;
          }
        });
      });
}

}  // namespace

TJGdata ChangeDrawing(const TJGdata& before, const TJGdata& after,
                      const jwwgaibu::Comparison& comparison) {
  TJGdata picture =
      jwwgaibu::ApplyCommands(after, TJGdata(), jwwgaibu::Takes::Replaces);
  picture.RGB.fill(0);
  picture.RGB[kKeptPen] = kKeptRgb;
  picture.RGB[kRemovedPen] = kRemovedRgb;
  picture.RGB[kAddedPen] = kAddedRgb;
  Take(picture, after, comparison.after, kKeptPen,
       [](EntityChange c) { return c == EntityChange::Kept; });
  Take(picture, before, comparison.before, kRemovedPen, [](EntityChange c) {
    return c == EntityChange::Removed || c == EntityChange::Changed;
  });
  Take(picture, after, comparison.after, kAddedPen, [](EntityChange c) {
    return c == EntityChange::Added || c == EntityChange::Changed;
  });
  return picture;
}

bool WriteChangeSvg(const TJGdata& before, const TJGdata& after,
                    const jwwgaibu::Comparison& comparison, std::FILE* out,
                    const SvgOptions& options) {
  return WriteSvg(ChangeDrawing(before, after, comparison), AllLayers(), out,
                  options);
}

}  // namespace jwwpicture
