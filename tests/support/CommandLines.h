// The command lines a drawing has written, as UTF-8 for readable
// comparisons and failure messages.
#pragma once

#include <string>  // std::string
#include <vector>  // std::vector

#include "JwwGaibu.h"
#include "TestSupport.h"

namespace testsupport {

using Lines = std::vector<std::string>;

// The lines written from position `from` on; from 0, all of them.
inline Lines Written(const TJGdata& jg, int from = 0) {
  Lines out;
  for (int i = from; i < jg.t_MemN; ++i)
    out.push_back(U8(jg.t_Mem[static_cast<std::size_t>(i)]));
  return out;
}

}  // namespace testsupport
