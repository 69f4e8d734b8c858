// The viewer's node texts of groups and layers.
#include "JwwCensus.h"

namespace jwwpicture {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// The number is cut to its low four bits, so 10 gives "[A] " before a group's name and 16 would
// wrap round to "[0] "; an empty name leaves the trailing space.
std::u16string Label(char16_t open, int number, char16_t close,
                     std::u16string_view name) {
  std::u16string text{open, kHexDigits[number & 0xF], close, u' '};
  text += name;
  return text;
}

}  // namespace

std::u16string GroupLabel(int group, std::u16string_view name) {
  return Label(u'[', group, u']', name);
}

std::u16string LayerLabel(int layer, std::u16string_view name) {
  return Label(u'(', layer, u')', name);
}

}  // namespace jwwpicture
