// Splits the lines of the temp file into fields, the way the reader's rules
// see them, on the file's bytes.
#pragma once

#include <array>        // the fixed field list
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint64_t
#include <cstring>      // std::memcpy
#include <string>       // the kept bytes
#include <string_view>  // std::string_view
#include <vector>       // cuts

namespace jwwgaibu::detail {

// One line's fields F0..F(n-1) as views into one buffer that is reused from
// line to line, so splitting a line allocates nothing once the buffer has
// grown to the longest line seen.
//
// Blanks (space, tab) separate fields until the first double quote or "="
// of the line; from there on the rest of the line is one field. The quote is
// dropped, the "=" kept, and bytes below 0x20 are always dropped. A
// separator after a field opens the next one, so a trailing separator
// counts as an empty last field. At most kMaxFields fields: a separator that
// would open one more drops the rest of the line.
//
// Every byte that splits or is dropped lies below 0x40, where no byte of a
// multi-byte character does in UTF-8 or in the double-byte code pages, so
// the bytes are split as their characters would be.
class LineFields {
 public:
  static constexpr int kMaxFields = 400;

  // Splits the line at the start of `text`, which ends before the first CR
  // or LF (or with `text`), and returns its length. The fields stay valid
  // until the next call.
  std::size_t Split(std::string_view text);

  // n: the index of the last field reached, plus one.
  int Count() const { return count_; }

  // Field k; the empty text for k outside 0..Count()-1.
  std::string_view operator[](int k) const {
    if (k < 0 || k >= count_) return {};
    const auto i = static_cast<std::size_t>(k);
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(chars_.data() + start, ends_[i] - start);
  }

  // The first eight bytes of F0 as one number, zeros past its end: keyword
  // tests compare it whole.
  std::uint64_t FirstBytes() const {
    std::uint64_t bytes = 0;
    if (chars_.size() >= sizeof bytes)  // after a Split it always is
      std::memcpy(&bytes, chars_.data(), sizeof bytes);
    const std::size_t size = ends_[0] < 8 ? ends_[0] : 8;
    return bytes & kFirstBytesMasks[size];
  }

  // The control bytes that Split dropped from the line (below 0x20, not a
  // tab), and how many of them were NUL: signs of a file that is no text.
  std::size_t Controls() const { return controls_; }
  std::size_t Nuls() const { return nuls_; }

  // True for a line with nothing in it (empty, only blanks, a lone quote).
  bool Blank() const { return count_ <= 1 && ends_[0] == 0; }

  // Calls onPiece(piece, endsLine) for the pieces of `part`, a part of one
  // of this line's fields, in order. A part falls into pieces where a byte
  // was dropped right after a byte of a multi-byte character: that
  // character was cut off there and must decode so. `endsLine` tells the
  // piece that reaches the last byte of the line: its last kept byte, when
  // no excess fields were dropped after it.
  template <class OnPiece>
  void ForEachPiece(std::string_view part, OnPiece&& onPiece) const {
    if (part.empty()) return;
    std::size_t start = static_cast<std::size_t>(part.data() - chars_.data());
    const std::size_t end = start + part.size();
    for (const std::size_t cut : cuts_) {
      if (cut <= start) continue;
      if (cut >= end) break;
      onPiece(std::string_view(chars_.data() + start, cut - start), false);
      start = cut;
    }
    onPiece(std::string_view(chars_.data() + start, end - start),
            end == length_ && !excessDropped_);
  }

  // The number of fields that Split gives the line at the start of `text`,
  // and the line's length in `length`, found without splitting the line:
  // for a pass over a file that needs no more.
  static int CountFields(std::string_view text, std::size_t& length);

 private:
  // kFirstBytesMasks[k]: ones over the first k bytes of a word in memory.
  static const std::array<std::uint64_t, 9> kFirstBytesMasks;

  std::string chars_;  // the kept bytes of the line, field after field
  std::size_t length_ = 0;
  bool excessDropped_ = false;  // fields beyond kMaxFields ended the line
  std::size_t controls_ = 0;
  std::size_t nuls_ = 0;
  std::array<std::size_t, kMaxFields> ends_{};  // where each field ends
  int count_ = 0;
  std::vector<std::size_t> cuts_;  // ascending offsets into chars_
};

}  // namespace jwwgaibu::detail
