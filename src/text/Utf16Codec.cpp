// The UTF-16 codec: code units from bytes of either order, a piece at a
// time, and bytes from code units.
#include "text/Utf16Codec.h"

#include <algorithm>  // std::min

namespace t318::text {

DecodeStep DecodeUtf16Bytes(std::string_view in, bool last, char16_t* out,
                            std::size_t cap, bool bigEndian) {
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  const std::size_t n = in.size();
  // One unit of room is held back for the replacement of an odd last byte, so cap 5 with 12 bytes
  // gives 4 units.
  const std::size_t units = std::min(n / 2, cap > 0 ? cap - 1 : 0);
  const std::size_t hiByte = bigEndian ? 0 : 1;
  for (std::size_t u = 0; u < units; ++u) {
    out[u] =
        static_cast<char16_t>(p[2 * u + hiByte] << 8 | p[2 * u + 1 - hiByte]);
  }
  DecodeStep step{2 * units, units};
  // Holds only once every pair is decoded: 5 bytes give consumed 4, and unit 2 takes U+FFFD.
  if (last && step.consumed + 1 == n && step.written < cap) {
    out[step.written++] = kReplacement;  // an odd trailing byte
    step.consumed = n;
  }
  return step;
}

void EncodeUtf16Text(std::u16string_view text, bool bigEndian,
                     std::string& out) {
  out.resize(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char hi = static_cast<char>(text[i] >> 8);
    const char lo = static_cast<char>(text[i] & 0xFF);
    out[2 * i] = bigEndian ? hi : lo;
    out[2 * i + 1] = bigEndian ? lo : hi;
  }
}

}  // namespace t318::text
