// The length of every entity list, by the kind code the order index uses
// for it, so that tests can check the index against the lists.
#pragma once

#include <array>  // std::array

#include "EntityKind.h"
#include "JwwGaibu.h"

namespace testsupport {

// Position 0 names no kind and stays 0.
using KindCounts = std::array<int, jwwgaibu::detail::kKindSlots>;

inline KindCounts CountsByKind(const TJGdata& d) {
  using enum jwwgaibu::detail::Kind;
  KindCounts counts{};
  counts[kLine] = d.EntLineN;
  counts[kCircle] = d.EntCircN;
  counts[kArc] = d.EntArcN;
  counts[kText] = d.EntTextN;
  counts[kPoint] = d.EntPntN;
  counts[kMark] = d.EntMarkN;
  counts[kDim] = d.EntDimN;
  counts[kBlock] = d.EntBlkN;
  counts[kSolid2] = d.EntSld2N;
  counts[kSolid3] = d.EntSld3N;
  counts[kSolid4] = d.EntSld4N;
  counts[kSolidC] = d.EntSldCN;
  counts[kSolidE] = d.EntSldEN;
  counts[kSolidO] = d.EntSldON;
  counts[kSolidG] = d.EntSldGN;
  return counts;
}

}  // namespace testsupport
