// Kind codes of the entity order index EntNo, one per entity list, by the
// names the library's own code uses.
#pragma once

#include "JwwGaibu.h"

namespace jwwgaibu::detail {

enum Kind : int {
  kLine = kEntLine,
  kCircle = kEntCirc,
  kArc = kEntArc,
  kText = kEntText,
  kPoint = kEntPnt,
  kMark = kEntMark,
  kDim = kEntDim,
  kBlock = kEntBlk,
  kSolid2 = kEntSld2,
  kSolid3 = kEntSld3,
  kSolid4 = kEntSld4,
  kSolidC = kEntSldC,  // the "sc" line
  kSolidE = kEntSldE,  // the "se" line
  kSolidO = kEntSldO,  // the "so" line
  kSolidG = kEntSldG,  // the "sg" line
};

// Room for a table by kind code: entry 0 is free for the order index.
inline constexpr int kKindSlots = kEntKindCount + 1;

}  // namespace jwwgaibu::detail
