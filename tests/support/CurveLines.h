// Lines that belong to a curve, the way a drawing read from the host holds
// them: the adders never set a curve number.
#pragma once

#include <cstddef>  // std::size_t

#include "JwwGaibu.h"

namespace testsupport {

// A line on curve `crv`, added with the working attributes.
inline void AddCurveLine(TJGdata& jg, int crv, double x1, double y1, double x2,
                         double y2) {
  jg.A_Line(x1, y1, x2, y2);
  jg.EntLine[static_cast<std::size_t>(jg.EntLineN - 1)].CrvNo = crv;
}

}  // namespace testsupport
