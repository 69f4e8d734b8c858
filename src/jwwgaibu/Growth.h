// The growth rule shared by the entity lists, the order index and the
// command list: lengths grow in blocks of 1000, the count is kept apart.
#pragma once

#include <climits>  // INT_MAX
#include <cstddef>  // std::size_t
#include <vector>   // std::vector

namespace detail {

inline constexpr int kGrowthBlock = 1000;

// Appends a default entry by the block rule and returns it. The caller's
// count is the number of entries in use; the vector's size stays the
// smallest multiple of 1000 at or above it. Counts are public fields, so a
// count a caller has set below 0 or past the list is mended, not trusted.
template <class T>
T& AppendEntry(std::vector<T>& list, int& count) {
  if (count < 0) count = 0;
  if (count == INT_MAX) count = INT_MAX - 1;  // no signed overflow below
  ++count;
  const auto needed = static_cast<std::size_t>(count);
  if (count % kGrowthBlock == 1 || needed > list.size()) {
    const std::size_t blocks = (needed + kGrowthBlock - 1) / kGrowthBlock;
    list.resize(blocks * kGrowthBlock);
  }
  T& entry = list[needed - 1];
  entry = T{};
  return entry;
}

// Empties a list and releases its storage.
template <class T>
void ReleaseList(std::vector<T>& list, int& count) {
  count = 0;
  std::vector<T>().swap(list);
}

}  // namespace detail
