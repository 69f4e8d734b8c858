// UTF-16 in either byte order, decoded piece by piece and encoded whole.
#pragma once

#include <cstddef>      // std::size_t
#include <string>       // std::string
#include <string_view>  // std::string_view, std::u16string_view

#include "text/DecodeStep.h"

namespace t318::text {

// Decodes pairs of bytes into code units as they stand (surrogates are not
// checked). Unless `last`, an odd byte at the end of `in` is left unconsumed
// for the next call; with `last` it becomes one U+FFFD. Stops early when
// `out` has fewer than two free units.
DecodeStep DecodeUtf16Bytes(std::string_view in, bool last, char16_t* out,
                            std::size_t cap, bool bigEndian);

// Writes every code unit as two bytes into `out` (replacing its content).
void EncodeUtf16Text(std::u16string_view text, bool bigEndian,
                     std::string& out);

}  // namespace t318::text
