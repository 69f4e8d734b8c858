// The SVG writer's output stream: text, numbers to a hundredth and colours
// into a buffer, written to the file in large pieces.
#pragma once

#include <charconv>     // std::to_chars
#include <cmath>        // std::fabs
#include <cstddef>      // std::size_t
#include <cstdio>       // std::fwrite
#include <string>       // the buffer
#include <string_view>  // text

namespace jwwpicture::detail {

// Coordinates to a hundredth of the drawing's unit.
constexpr int kDecimals = 2;

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The SVG output: text, numbers and colours, buffered in large pieces and
// written to the file.
class SvgOut {
 public:
  explicit SvgOut(std::FILE* file) : file_(file) {
    buffer_.reserve(kChunk + 4096);
  }
  std::string& buffer() { return buffer_; }
  void Text(std::string_view s) { buffer_ += s; }
  // Numbers to kDecimals decimals, written from an integer where the value
  // allows; beyond, the shortest form that reads back as the same double
  // (which is then finer than the decimals).
  void Number(double v) {
    char digits[40];
    const double scaled = v * factor_;
    if (std::fabs(scaled) < 1e15) {
      // The hundredths as one integer; the point put in before the last two
      // digits (leading zeros where needed), trailing zeros dropped, the
      // whole appended at once.
      long long m = static_cast<long long>(scaled + (scaled < 0 ? -0.5 : 0.5));
      const bool negative = m < 0;
      if (negative) m = -m;
      char* start = digits + 1 + decimals_;  // room for sign and zeros
      char* const end = std::to_chars(start, digits + sizeof digits - 1, m).ptr;
      while (end - start <= decimals_) *--start = '0';
      if (negative) *--start = '-';
      char* const point = end - decimals_;
      int kept = decimals_;
      while (kept > 0 && point[kept - 1] == '0') --kept;
      if (kept == 0) {
        buffer_.append(start, point);
        return;
      }
      for (int i = kept; i > 0; --i) point[i] = point[i - 1];
      *point = '.';
      buffer_.append(start, point + 1 + kept);
      return;
    }
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    buffer_.append(digits, r.ptr);
  }
  void Colour(int rgb) {
    buffer_ += '#';
    for (int shift : {0, 8, 16}) {  // red is the lowest byte
      const int c = (rgb >> shift) & 0xFF;
      buffer_ += kHexDigits[c >> 4];
      buffer_ += kHexDigits[c & 0xF];
    }
  }
  void Flush(bool all = false) {
    if (buffer_.size() < kChunk && !all) return;
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      failed_ = true;
    buffer_.clear();
  }
  bool Finish() {
    Flush(true);
    return !failed_ && std::fflush(file_) == 0 && !std::ferror(file_);
  }

 private:
  static constexpr std::size_t kChunk = 1 << 20;
  std::FILE* file_;
  std::string buffer_;
  bool failed_ = false;
  static constexpr int decimals_ = kDecimals;
  static constexpr double factor_ = 100.0;
  static_assert(kDecimals == 2, "factor_ is 10 to the kDecimals");
};

}  // namespace jwwpicture::detail
