// The length of every entity list, by the kind code the order index uses
// for it, so that tests can check the index against the lists.
#pragma once

#include <array>    // std::array
#include <cstddef>  // std::size_t

#include "JwwGaibu.h"
#include "format/EntityKind.h"
#include "format/EntityLists.h"

namespace testsupport {

// Position 0 names no kind and stays 0.
using KindCounts = std::array<int, jwwgaibu::detail::kKindSlots>;

inline KindCounts CountsByKind(const TJGdata& d) {
  KindCounts counts{};
  jwwgaibu::detail::ForEachEntityList(d, [&](int kind, const auto&, int count) {
    counts[static_cast<std::size_t>(kind)] = count;
  });
  return counts;
}

}  // namespace testsupport
