// Texts of the desktop's files in any of their encodings: decoding and
// encoding, the legacy code page included, whole or line by line. The bytes
// come and go through sys/FileIO.h.
#pragma once

#include <cstddef>      // std::size_t
#include <functional>   // std::function
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view, std::u16string_view

#include "sys/FileIO.h"          // ReadFileBytes, WriteFileBytes
#include "sys/LegacyCodePage.h"  // LegacyLeadBytes
#include "text/Encoding.h"       // TextEncoding, DetectEncoding
#include "text/LineBreaks.h"     // ForEachLine
#include "text/Unencoded.h"      // Unencoded

namespace t318::sys {

using text::TextEncoding;

// Decodes `bytes` (without their mark) to UTF-16. Undecodable bytes become
// U+FFFD and decoding goes on.
std::u16string DecodeText(std::string_view bytes, TextEncoding encoding);

// Decodes `bytes` (without their mark) piece by piece and calls `onLine` for
// every line, split at CR LF, a lone CR and a lone LF; a break at the very
// end opens no further line. The view is valid only during the call. Memory
// stays bounded by the longest line, not by the size of the text.
// After each piece, `onDecoded` (when given) learns how many bytes from the
// start of `bytes` have been decoded and will not be looked at again.
void DecodeLines(std::string_view bytes, TextEncoding encoding,
                 const std::function<void(std::u16string_view)>& onLine,
                 const std::function<void(std::size_t)>& onDecoded = {});

// Appends to `out` the text of `bytes`: a piece of a longer text in
// `encoding`, cut out of it just before a byte below 0x40 that is part of no
// character (a blank, a tab, a double quote, "=", a control character, a
// line break), or, when `atEnd`, at the very end of the text. The piece
// decodes exactly as its bytes decode inside the whole text (DecodeText):
// a character cut off by that byte gives U+FFFD there and here alike.
// Made for the many short texts of one file: ASCII is copied as it stands,
// and the code page's converter is kept from call to call. Gives the number
// of U+FFFD written: bytes that did not decode, or a U+FFFD of the text.
std::size_t AppendDecoded(std::u16string& out, std::string_view bytes,
                          TextEncoding encoding, bool atEnd);

// Encodes UTF-16 text as UTF-8 (no mark added) or in the legacy code page.
// A character the target cannot hold (an unpaired surrogate for UTF-8) is
// written as "?".
std::string EncodeText(std::u16string_view text, TextEncoding encoding);

// As above, and every character written as "?" is noted in `unencoded`
// (positions count code units of `text`).
std::string EncodeText(std::u16string_view text, TextEncoding encoding,
                       text::Unencoded& unencoded);

// How many characters of `text` EncodeText would write as "?", without
// encoding it: ASCII is passed over, and what the legacy code page in use
// holds is asked once per character and remembered.
std::size_t CountUnencodable(std::u16string_view text, TextEncoding encoding);

}  // namespace t318::sys
