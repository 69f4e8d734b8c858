// UTF-8, decoded piece by piece and encoded whole, the same on every
// system.
#pragma once

#include <cstddef>      // std::size_t
#include <string>       // std::string
#include <string_view>  // std::string_view, std::u16string_view

#include "text/DecodeStep.h"
#include "text/Unencoded.h"

namespace t318::text {

// Decodes well-formed UTF-8 into UTF-16 code units; every byte that starts
// no valid sequence becomes U+FFFD. Unless `last`, a sequence cut off at the
// end of `in` is left unconsumed for the next call; with `last` it becomes
// one U+FFFD. Stops early when `out` has fewer than two free units.
DecodeStep DecodeUtf8Bytes(std::string_view in, bool last, char16_t* out,
                           std::size_t cap);

// Encodes UTF-16 as UTF-8 into `out` (replacing its content); an unpaired
// surrogate, which has no UTF-8 form, is written as `unpaired` ("?" in the
// host's files, U+FFFD for a tool's own texts). Each unpaired surrogate is
// noted in `unencoded` when given.
void EncodeUtf8Text(std::u16string_view text, std::string& out,
                    char32_t unpaired = U'?', Unencoded* unencoded = nullptr);

}  // namespace t318::text
