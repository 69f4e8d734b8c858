// The growth rule shared by the entity lists, the order index and the
// command list: lengths grow in blocks of 1000, the count is kept apart.
#pragma once

#include <climits>  // INT_MAX
#include <cstddef>  // std::size_t
#include <vector>   // std::vector

namespace jwwgaibu::detail {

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

// Appending many entries whose number is known beforehand, as the reader
// does: the list is allocated once, at the length that the block rule gives
// in the end, and filled without reallocating. The lengths and counts come
// out exactly as AppendEntry would leave them.
struct BlockPlan {
  std::size_t start = 0;    // the count before appending
  std::size_t oldSize = 0;  // the length before appending
  bool planned = false;
};

// The list's length once `count` entries are in use: AppendEntry sets it to
// whole blocks when a count reaches the first entry of a block or outgrows
// the list, and leaves it otherwise.
inline std::size_t PlannedLength(const BlockPlan& plan, std::size_t count) {
  if (count <= plan.start) return plan.oldSize;
  const std::size_t block = kGrowthBlock;
  const bool newBlock =
      plan.start % block == 0 || plan.start / block != (count - 1) / block;
  if (!newBlock && count <= plan.oldSize) return plan.oldSize;
  return (count + block - 1) / block * block;
}

// Prepares `list` for `adding` appends through AppendPlanned; the count is
// mended as AppendEntry mends it.
template <class T>
BlockPlan PlanEntries(std::vector<T>& list, int& count, std::size_t adding) {
  if (adding == 0) return {};
  if (count < 0) count = 0;
  if (count == INT_MAX) count = INT_MAX - 1;
  const BlockPlan plan{static_cast<std::size_t>(count), list.size(), true};
  // Entries past the count are not in use; appending starts right after it.
  list.resize(plan.start);
  list.reserve(PlannedLength(plan, plan.start + adding));
  return plan;
}

// Appends a default entry to a list prepared by `plan` and returns it.
template <class T>
T& AppendPlanned(std::vector<T>& list, int& count, const BlockPlan& plan) {
  // A list not planned, or no longer as planned, takes the rule entry by
  // entry; no signed overflow either.
  if (!plan.planned || count >= INT_MAX - 1 ||
      list.size() != static_cast<std::size_t>(count))
    return AppendEntry(list, count);
  ++count;
  return list.emplace_back();
}

// Gives a planned list the length of the block rule.
template <class T>
void ClosePlan(std::vector<T>& list, int count, const BlockPlan& plan) {
  if (!plan.planned || count < 0) return;
  const std::size_t length =
      PlannedLength(plan, static_cast<std::size_t>(count));
  if (list.size() < length) list.resize(length);
}

// Empties a list and releases its storage.
template <class T>
void ReleaseList(std::vector<T>& list, int& count) {
  count = 0;
  std::vector<T>().swap(list);
}

}  // namespace jwwgaibu::detail
