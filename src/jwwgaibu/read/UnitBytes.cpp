// The reader's bytes of a UTF-16 text: ASCII as itself, every other code
// unit as three bytes from 0x80 up, and back.
#include "read/UnitBytes.h"

#include <cstddef>  // std::size_t

namespace jwwgaibu::detail::read {

void AppendUnitBytes(std::string& out, std::u16string_view units) {
  for (const char16_t u : units) {
    if (u < 0x80) {
      out += static_cast<char>(u);
      continue;
    }
    // Surrogates are not paired up. U+00E9 becomes E0 83 A9, one byte longer than in UTF-8.
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

void AppendUnits(std::u16string& out, std::string_view bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    if (b[i] < 0x80) {
      out += static_cast<char16_t>(b[i++]);
    } else if (n - i >= 3) {
      out += static_cast<char16_t>((b[i] & 0x0F) << 12 |
                                   (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F));
      i += 3;
    } else {
      out += u'\uFFFD';  // never made by AppendUnitBytes
      break;
    }
  }
}

}  // namespace jwwgaibu::detail::read
