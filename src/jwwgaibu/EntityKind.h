// Kind codes of the entity order index EntNo, one per entity list.
#pragma once

namespace jwwgaibu::detail {

enum Kind : int {
  kLine = 1,
  kCircle = 2,
  kArc = 3,
  kText = 4,
  kPoint = 5,
  kMark = 6,
  kDim = 7,
  kBlock = 8,
  kSolid2 = 9,
  kSolid3 = 10,
  kSolid4 = 11,
  kSolidC = 12,  // the "sc" line
  kSolidE = 13,  // the "se" line
  kSolidO = 14,  // the "so" line
  kSolidG = 15,  // the "sg" line
};

// Room for a table by kind code: entry 0 is free for the order index.
inline constexpr int kKindSlots = kSolidG + 1;

}  // namespace jwwgaibu::detail
