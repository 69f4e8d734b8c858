// Splits one line of the temp file into its fields, the way the reader's
// rules see them.
#pragma once

#include <array>        // the fixed field list
#include <cstddef>      // std::size_t
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

namespace detail {

// One line's fields F0..F(n-1) as views into one buffer that is reused from
// line to line, so splitting a line allocates nothing once the buffer has
// grown to the longest line seen.
//
// Blanks (space, tab) separate fields until the first double quote or "="
// of the line; from there on the rest of the line is one field. The quote is
// dropped, the "=" kept, and characters below U+0020 are always dropped.
// A separator after a field opens the next one, so a trailing separator
// counts as an empty last field. At most kMaxFields fields: a separator that
// would open one more drops the rest of the line.
class LineFields {
 public:
  static constexpr int kMaxFields = 400;

  // Splits `line`. The fields stay valid until the next call or Release.
  void Split(std::u16string_view line);

  // n: the index of the last field reached, plus one.
  int Count() const { return count_; }

  // Field k; the empty text for k outside 0..Count()-1.
  std::u16string_view operator[](int k) const {
    return k >= 0 && k < count_ ? fields_[static_cast<std::size_t>(k)]
                                : std::u16string_view();
  }

  // True for a line with nothing in it (empty, only blanks, a lone quote).
  bool Blank() const { return count_ <= 1 && fields_[0].empty(); }

  // Gives back the buffer's storage; the fields become empty.
  void Release();

 private:
  std::u16string chars_;  // the kept characters of the line, field by field
  std::array<std::u16string_view, kMaxFields> fields_{};
  int count_ = 0;
};

}  // namespace detail
