// Splitting a temp-file line into fields.
#include "Tokenizer.h"

namespace detail {

namespace {

// A buffer grown by one very long line is given back before the next short
// one instead of being held for the rest of the file.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 16;

}  // namespace

void LineFields::Split(std::u16string_view line) {
  if (chars_.capacity() > kKeptCapacity && line.size() <= kKeptCapacity)
    std::u16string().swap(chars_);
  chars_.clear();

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
        chars_.push_back(c);
        splitting = false;
        continue;
      }
      if (c == u' ' || c == u'\t') {
        if (chars_.size() == fieldStart) continue;  // runs of blanks
        if (i + 1 == kMaxFields) break;             // excess fields dropped
        ends_[i++] = chars_.size();
        fieldStart = chars_.size();
        continue;
      }
    }
    if (c < u' ') continue;
    chars_.push_back(c);
  }
  ends_[i] = chars_.size();
  count_ = static_cast<int>(i) + 1;

  // Views are made only now: the buffer may have moved while it grew.
  std::size_t start = 0;
  for (std::size_t k = 0; k <= i; ++k) {
    fields_[k] = std::u16string_view(chars_.data() + start, ends_[k] - start);
    start = ends_[k];
  }
}

void LineFields::Release() {
  std::u16string().swap(chars_);
  fields_.fill(std::u16string_view());
  count_ = 0;
}

}  // namespace detail
