// Choosing a text file's encoding by its byte-order mark.
#include "text/Encoding.h"

namespace t318::text {

TextEncoding DetectEncoding(std::string_view bytes, std::size_t& markLength) {
  struct Mark {
    std::string_view bytes;
    TextEncoding encoding;
  };
  // No mark is a prefix of another, so the order of the table is free. Input shorter than a mark
  // cannot match it, so empty input ends as Legacy with length 0.
  static constexpr Mark kMarks[] = {
      {"\xEF\xBB\xBF", TextEncoding::Utf8},
      {"\xFF\xFE", TextEncoding::Utf16LE},
      {"\xFE\xFF", TextEncoding::Utf16BE},
  };
  for (const Mark& mark : kMarks) {
    if (bytes.starts_with(mark.bytes)) {
      markLength = mark.bytes.size();
      return mark.encoding;
    }
  }
  markLength = 0;
  return TextEncoding::Legacy;
}

}  // namespace t318::text
