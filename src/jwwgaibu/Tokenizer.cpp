// Splitting a temp-file line into fields.
#include "Tokenizer.h"

namespace detail {

namespace {

// A buffer grown by one very long line is given back before the next short
// one instead of being held for the rest of the file.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 16;

std::u16string_view Field(const char16_t* chars, std::size_t start,
                          std::size_t end) {
  return std::u16string_view(chars + start, end - start);
}

}  // namespace

void LineFields::Split(std::u16string_view line) {
  if (chars_.size() > kKeptCapacity && line.size() <= kKeptCapacity)
    std::u16string().swap(chars_);
  // The kept characters never outnumber the line's, so the buffer is sized
  // once here and written without further checks.
  if (chars_.size() < line.size()) chars_.resize(line.size());
  char16_t* const out = chars_.data();

  std::size_t length = 0;
  std::size_t fieldStart = 0;
  std::size_t i = 0;
  bool splitting = true;
  for (const char16_t c : line) {
    if (splitting) {
      if (c == u'"') {
        splitting = false;
        continue;
      }
      if (c == u'=') {
        out[length++] = c;
        splitting = false;
        continue;
      }
      if (c == u' ' || c == u'\t') {
        if (length == fieldStart) continue;  // runs of blanks
        if (i + 1 == kMaxFields) break;      // excess fields dropped
        fields_[i++] = Field(out, fieldStart, length);
        fieldStart = length;
        continue;
      }
    }
    if (c < u' ') continue;
    out[length++] = c;
  }
  fields_[i] = Field(out, fieldStart, length);
  count_ = static_cast<int>(i) + 1;
}

void LineFields::Release() {
  std::u16string().swap(chars_);
  fields_.fill(std::u16string_view());
  count_ = 0;
}

}  // namespace detail
