// Reading a temp file's content that is already in memory, so that callers
// holding the bytes need not write them to a file first.
#pragma once

#include <string_view>  // std::string_view

#include "JwwGaibu.h"

namespace jwwgaibu::detail {

// Reads `bytes` as OpenTempFile reads a file holding them: the byte-order
// mark or the lack of one picks the encoding and sets MojiCode, then every
// line is applied to `data`. True: bytes in memory can always be read.
bool ReadTempBytes(TJGdata& data, std::string_view bytes);

}  // namespace jwwgaibu::detail
