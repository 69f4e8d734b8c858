// The encodings a text file can come in, and the byte-order mark that
// tells them apart.
#pragma once

#include <cstddef>      // std::size_t
#include <string_view>  // std::string_view

namespace t318::text {

// Legacy: the desktop's code page, which only the system layer decodes.
enum class TextEncoding { Legacy, Utf8, Utf16LE, Utf16BE };

// The encoding chosen by the byte-order mark at the start of `bytes`
// (EF BB BF, FF FE, FE FF; none: the legacy code page) and the mark's length.
TextEncoding DetectEncoding(std::string_view bytes, std::size_t& markLength);

}  // namespace t318::text
