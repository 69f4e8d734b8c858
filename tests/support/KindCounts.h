// The length of every entity list, by the kind code the order index uses
// for it, so that tests can check the index against the lists.
#pragma once

#include <array>    // std::array
#include <cstddef>  // std::size_t

#include "JwwEntities.h"
#include "JwwGaibu.h"

namespace testsupport {

// Position 0 names no kind and stays 0.
using KindCounts = std::array<int, jwwgaibu::kKindSlots>;

inline KindCounts CountsByKind(const TJGdata& d) {
  KindCounts counts{};
  jwwgaibu::ForEachKindList(d, [&](const auto&, int count, int kind) {
    counts[static_cast<std::size_t>(kind)] = count;
  });
  return counts;
}

}  // namespace testsupport
