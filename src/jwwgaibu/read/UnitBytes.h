// UTF-16 text as bytes that the rules can read, and back: ASCII stays one
// byte, every other code unit becomes three bytes from 0x80 up, so that a
// text comes back unit for unit, an unpaired surrogate included.
#pragma once

#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view, std::u16string_view

namespace jwwgaibu::detail::read {

void AppendUnitBytes(std::string& out, std::u16string_view units);
void AppendUnits(std::u16string& out, std::string_view bytes);

}  // namespace jwwgaibu::detail::read
