// UTF-16 text as UTF-8 XML character data, safe in element content and in
// double-quoted attribute values.
#pragma once

#include <string>       // std::string
#include <string_view>  // std::u16string_view

namespace jwwpicture::detail {

// Appends `text` with <, >, & and " escaped. What XML 1.0 does not allow
// (control characters other than tab, line feed and carriage return, lone
// surrogates, U+FFFE and U+FFFF) becomes U+FFFD.
void AppendXmlText(std::string& out, std::u16string_view text);

}  // namespace jwwpicture::detail
