// Kind codes of the entity order index EntNo, one per entity list, by the
// names the library's own code uses.
#pragma once

#include "JwwEntities.h"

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

// Tables by kind code are sized jwwgaibu::kKindSlots (JwwEntities.h).

}  // namespace jwwgaibu::detail
