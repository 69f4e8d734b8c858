#include "NodeText.h"

namespace t318 {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

std::u16string NodeText(char16_t open, int number, char16_t close,
                        std::u16string_view name) {
  std::u16string text{open, kHexDigits[number & 0xF], close, u' '};
  text += name;
  return text;
}

}  // namespace

std::u16string GroupNodeText(int group, std::u16string_view name) {
  return NodeText(u'[', group, u']', name);
}

std::u16string LayerNodeText(int layer, std::u16string_view name) {
  return NodeText(u'(', layer, u')', name);
}

}  // namespace t318
