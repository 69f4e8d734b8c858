// A command file applied to a drawing in either of the host's two ways.
#include <algorithm>  // std::max
#include <array>      // the entities added of each kind
#include <climits>    // INT_MAX
#include <cstddef>    // std::size_t

#include "model/Growth.h"
#include "JwwEntities.h"
#include "JwwHost.h"

namespace jwwgaibu {
namespace {

// Gives the highest curve number among the drawing's lines, or 0 when no line has a positive one.
int LastCurve(const TJGdata& d) {
  int last = 0;
  for (const TJwwEntLine& line : Entities<kEntLine>(d))
    last = std::max(last, line.CrvNo);
  return last;
}

}  // namespace

// Works on a copy, so both arguments stay as they are. Under Takes::Replaces only the entity lists
// and their order index are emptied before the commands' entities are appended; otherwise these
// follow the existing ones.
TJGdata ApplyCommands(const TJGdata& drawing, const TJGdata& commands,
                      Takes takes) {
  TJGdata after = drawing;
  after.StopJwwGaibu();
  after.S_PLineReset();
  int curveBase = 0;
  if (takes == Takes::Replaces) {
    ForEachKindList(after, [](auto& list, int& count, int) {
      detail::ReleaseList(list, count);
    });
    detail::ReleaseList(after.EntNo, after.EntN);
  } else {
    // New curves are numbered after the drawing's own, so that the two sets do not join: with a
    // last curve of 4, curve 2 of the commands becomes 6.
    curveBase = LastCurve(after);
  }
  // Every list grows once, to its final length.
  std::array<std::size_t, kEntKindCount + 1> adding{};
  std::size_t entries = 0;
  for (const TJwwEntNo& entry : EntityOrder(commands))
    WithKind(entry.yn, [&](auto kind) {
      constexpr int code = decltype(kind)::value;
      // The appending loop skips the same entries, so these counts match what is added.
      if (detail::StoredRecord<code>(commands, entry.no) == nullptr) return;
      ++adding[code];
      ++entries;
    });
  const auto reserve = [](auto& list, int count, std::size_t more) {
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0)) + more;
    list.reserve((n + detail::kGrowthBlock - 1) / detail::kGrowthBlock *
                 detail::kGrowthBlock);
  };
  ForEachKindList(after, [&](auto& list, int& count, int kind) {
    reserve(list, count, adding[static_cast<std::size_t>(kind)]);
  });
  reserve(after.EntNo, after.EntN, entries);
  for (const TJwwEntNo& entry : EntityOrder(commands)) {
    WithKind(entry.yn, [&](auto kind) {
      constexpr int code = decltype(kind)::value;
      const auto* record = detail::StoredRecord<code>(commands, entry.no);
      if (record == nullptr) return;
      int& count = KindCount<code>(after);
      auto& added = detail::AppendEntry(KindList<code>(after), count);
      added = *record;
      // A CrvNo of 0 or less is kept. The test subtracts instead of adding because a signed sum
      // past INT_MAX would be undefined.
      if constexpr (code == kEntLine)
        if (added.CrvNo > 0)
          added.CrvNo = added.CrvNo > INT_MAX - curveBase
                            ? INT_MAX
                            : added.CrvNo + curveBase;
      // Entered one by one in the commands' order, so entities of different kinds stay interleaved
      // as they were there.
      after.SetEntNo(code, count - 1);
    });
  }
  return after;
}

}  // namespace jwwgaibu
