// The tooltip's count categories: entities of each kind by category, as lines.
#include <cstddef>  // std::size_t

#include "JwwCensus.h"

namespace jwwpicture {

std::array<int, kCategoryCount> CountByCategory(const Tally& tally) {
  std::array<int, kCategoryCount> counts{};
  // Kind codes start at 1, so entry 0 belongs to no category.
  for (std::size_t k = 1; k < tally.kinds.size(); ++k)
    counts[static_cast<std::size_t>(kCategoryOfKind[k])] += tally.kinds[k];
  return counts;
}

std::vector<std::pair<std::u16string_view, int>> CountLines(
    const Tally& tally) {
  std::vector<std::pair<std::u16string_view, int>> lines;
  // An empty tally gives no lines, not a total of 0; empty categories are skipped likewise.
  if (tally.total == 0) return lines;
  const auto counts = CountByCategory(tally);
  for (std::size_t c = 0; c < counts.size(); ++c) {
    if (counts[c] != 0) lines.emplace_back(kCategoryLabels[c], counts[c]);
  }
  lines.emplace_back(kTotalLabel, tally.total);
  return lines;
}

}  // namespace jwwpicture
