// UTF-8 for tools: the text layer's codecs with U+FFFD for what has no
// form, and printing through the system layer.
#include "JwwText.h"

#include "sys/Console.h"
#include "text/Utf8Codec.h"

namespace jwwgaibu {

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  t318::text::EncodeUtf8Text(text, out, U'\uFFFD');
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  // No byte gives more than one code unit, and the decoder wants two free.
  std::u16string out(text.size() + 2, u'\0');
  const t318::text::DecodeStep step =
      t318::text::DecodeUtf8Bytes(text, true, out.data(), out.size());
  out.resize(step.written);
  return out;
}

std::error_code Print(std::FILE* stream, std::string_view text) {
  return t318::sys::WriteUtf8(stream, text);
}

std::error_code Print(std::FILE* stream, std::u16string_view text) {
  return Print(stream, ToUtf8(text));
}

}  // namespace jwwgaibu
