// The line a node's tooltip adds when the temp file did not read whole:
// why the counts above it may be short, in the tooltip's language.
#pragma once

#include <string>  // std::u16string

#include "JwwReadReport.h"

namespace t318 {

// Empty for a file read to its end, and where there was no file at all
// (then there is no drawing whose counts could be short); otherwise one
// line without a line break, e.g. "※ 途中で切れたファイルかもしれません
// （最終行 12 に改行なし）".
std::u16string ReadNote(const jwwgaibu::ReadReport& report);

}  // namespace t318
