// Conversions between texts and numbers that never fail: the grammar is
// checked by hand (NumberGrammar.h), the digits are converted by the
// standard library.
#include "MyFunc.h"

#include <array>     // std::array
#include <charconv>  // std::from_chars, std::to_chars
#include <cmath>     // std::isnan, std::isinf
#include <string>    // std::u16string

#include "text/NumberGrammar.h"

namespace {

std::u16string Widen(const char* first, const char* last) {
  return std::u16string(first, last);  // ASCII only: each byte is one unit
}

}  // namespace

int ToInt(std::u16string_view s) { return t318::text::ReadInt(s); }

std::u16string ToStr(int v) {
  std::array<char, 16> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return Widen(buf.data(), res.ptr);
}

double ToReal(std::u16string_view s) { return t318::text::ReadReal(s); }

std::u16string RealToStr(double v) {
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v < 0 ? u"-INF" : u"INF";
  // The sign of zero carries nothing for the host: both zeros are "0".
  if (v == 0.0) return u"0";

  // d.dddddddddddddde±x: the 15 rounded significant digits and the exponent.
  std::array<char, 32> sci{};
  const auto res = std::to_chars(sci.data(), sci.data() + sci.size(), v,
                                 std::chars_format::scientific, 14);
  const char* p = sci.data();
  const char* const end = res.ptr;

  std::u16string out;
  if (*p == '-') {
    out += u'-';
    ++p;
  }
  std::array<char, 16> digits{};
  std::size_t n = 0;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.' && n < digits.size()) digits[n++] = *p;
  }
  int exp10 = 0;
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exp10);
  while (n > 1 && digits[n - 1] == '0') --n;

  const int e = exp10 + 1;  // digits before the point
  if (e >= -3 && e <= 15) {
    if (e > 0) {
      const auto whole = static_cast<std::size_t>(e);
      for (std::size_t k = 0; k < whole; ++k)
        out += k < n ? char16_t(digits[k]) : u'0';
      if (n > whole) {
        out += u'.';
        for (std::size_t k = whole; k < n; ++k) out += char16_t(digits[k]);
      }
    } else {
      out += u"0.";
      out.append(static_cast<std::size_t>(-e), u'0');
      for (std::size_t k = 0; k < n; ++k) out += char16_t(digits[k]);
    }
    return out;
  }
  out += char16_t(digits[0]);
  if (n > 1) {
    out += u'.';
    for (std::size_t k = 1; k < n; ++k) out += char16_t(digits[k]);
  }
  out += u'E';
  std::array<char, 8> ebuf{};
  const auto eres =
      std::to_chars(ebuf.data(), ebuf.data() + ebuf.size(), e - 1);
  out += Widen(ebuf.data(), eres.ptr);
  return out;
}
