// Splitting a temp-file line into fields.
#include "Tokenizer.h"

#include <algorithm>  // std::min

namespace detail {

namespace {

// The buffer's size between lines: one very long line grows it, and it is
// given back before the next line instead of being held for the rest of
// the file.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 16;

enum Role : unsigned char { kKeep, kBlank, kQuote, kEquals, kDrop, kBreak };

// What each byte does while blanks still split the line.
constexpr std::array<Role, 256> kSplitting = [] {
  std::array<Role, 256> roles{};
  for (std::size_t c = 0; c < 0x20; ++c) roles[c] = kDrop;
  roles['\t'] = kBlank;
  roles[' '] = kBlank;
  roles['"'] = kQuote;
  roles['='] = kEquals;
  roles['\r'] = kBreak;
  roles['\n'] = kBreak;
  return roles;
}();

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::size_t LineFields::Split(std::string_view text) {
  if (chars_.size() != kKeptCapacity)
    std::string(kKeptCapacity, '\0').swap(chars_);
  cuts_.clear();
  const char* const in = text.data();
  const std::size_t size = text.size();
  std::size_t p = 0;    // bytes read
  std::size_t len = 0;  // bytes kept
  std::size_t fieldStart = 0;
  std::size_t i = 0;  // the current field
  bool splitting = true;
  bool ended = false;
  // A byte dropped right after a byte of a multi-byte character cuts that
  // character off; the decoder has to see the cut.
  const auto dropped = [&](const char* out) {
    if (len > fieldStart && static_cast<unsigned char>(out[len - 1]) >= 0x80 &&
        (cuts_.empty() || cuts_.back() != len))
      cuts_.push_back(len);
  };
  for (;;) {
    // The kept bytes never outnumber the bytes read, so up to `limit` the
    // buffer takes them without further checks.
    const std::size_t limit = std::min(size, chars_.size());
    char* const out = chars_.data();
    while (splitting && p < limit) {
      const char c = in[p];
      const Role role = kSplitting[static_cast<unsigned char>(c)];
      if (role == kKeep) {
        out[len++] = c;
        ++p;
        continue;
      }
      if (role == kBreak) {
        ended = true;
        break;
      }
      ++p;
      if (role == kBlank) {
        if (len == fieldStart) continue;  // runs of blanks
        if (i + 1 == kMaxFields) {        // excess fields dropped
          while (p < size && !IsBreak(in[p])) ++p;
          ended = true;
          break;
        }
        ends_[i++] = len;
        fieldStart = len;
      } else if (role == kEquals) {
        out[len++] = c;
        splitting = false;
      } else {
        dropped(out);
        if (role == kQuote) splitting = false;
      }
    }
    while (!splitting && !ended && p < limit) {
      const char c = in[p];
      if (static_cast<unsigned char>(c) >= 0x20) {
        out[len++] = c;
        ++p;
        continue;
      }
      if (IsBreak(c)) {
        ended = true;
        break;
      }
      ++p;
      dropped(out);
    }
    if (ended || p == size) break;
    if (p == limit) chars_.resize(chars_.size() * 2);
  }
  ends_[i] = len;
  count_ = static_cast<int>(i) + 1;
  length_ = len;
  return p;
}

void LineFields::Release() {
  std::string().swap(chars_);
  std::vector<std::size_t>().swap(cuts_);
  ends_.fill(0);
  count_ = 0;
  length_ = 0;
}

}  // namespace detail
