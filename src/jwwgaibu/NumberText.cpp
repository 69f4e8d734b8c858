// Conversions between texts and numbers that never fail: the grammar is
// checked here by hand, the digits are converted by the standard library.
#include "MyFunc.h"

#include <array>         // std::array
#include <charconv>      // std::from_chars, std::to_chars
#include <cmath>         // std::isnan, std::isinf, std::signbit
#include <cstdint>       // std::uint32_t
#include <string>        // std::string, std::u16string
#include <system_error>  // std::errc

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of a hexadecimal digit, or -1.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Both number grammars open with spaces (U+0020 only) and one optional sign
// directly before the number. Returns the position after them.
std::size_t SkipSpacesAndSign(std::u16string_view s, bool& negative) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  negative = i < s.size() && s[i] == u'-';
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
  return i;
}

std::u16string Widen(const char* first, const char* last) {
  return std::u16string(first, last);  // ASCII only: each byte is one unit
}

// The hexadecimal number after its prefix: at most eight significant digits,
// read as the 32 bits of a signed integer. False when invalid.
bool ReadHex(std::u16string_view s, std::size_t i, std::uint32_t& value) {
  if (i >= s.size()) return false;
  value = 0;
  for (; i < s.size(); ++i) {
    const int d = HexValue(s[i]);
    if (d < 0 || value > 0x0FFFFFFFu) return false;
    value = value * 16u + static_cast<std::uint32_t>(d);
  }
  return true;
}

// The decimal number from position i to the end, unsigned; a digit arriving
// above 214748364 invalidates, so the value stays below 2^32. False when
// invalid.
bool ReadDecimal(std::u16string_view s, std::size_t i, std::uint32_t& value) {
  if (i >= s.size()) return false;
  value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i]) || value > 214748364u) return false;
    value = value * 10u + static_cast<std::uint32_t>(s[i] - u'0');
  }
  return true;
}

}  // namespace

int ToInt(std::u16string_view s) {
  bool negative = false;
  std::size_t i = SkipSpacesAndSign(s, negative);
  if (i >= s.size()) return 0;

  std::size_t hexStart = 0;
  if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') {
    hexStart = i + 1;
  } else if (s[i] == u'0' && i + 1 < s.size() &&
             (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    hexStart = i + 2;
  }

  std::uint32_t value = 0;
  if (hexStart != 0) {
    if (!ReadHex(s, hexStart, value)) return 0;
    // The 32 bits are the number; the sign negates them modulo 2^32.
    if (negative) value = 0u - value;
    return static_cast<int>(value);
  }
  if (!ReadDecimal(s, i, value)) return 0;
  if (negative) {
    if (value > 2147483648u) return 0;
    return static_cast<int>(0u - value);
  }
  if (value > 2147483647u) return 0;
  return static_cast<int>(value);
}

std::u16string ToStr(int v) {
  std::array<char, 16> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return Widen(buf.data(), res.ptr);
}

double ToReal(std::u16string_view s) {
  bool negative = false;
  std::size_t i = SkipSpacesAndSign(s, negative);
  if (i >= s.size()) return 0.0;

  // Mantissa: digits [. digits]; either run may be empty.
  const std::size_t intStart = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  const std::size_t intEnd = i;
  std::size_t fracStart = i;
  std::size_t fracEnd = i;
  if (i < s.size() && s[i] == u'.') {
    fracStart = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    fracEnd = i;
  }
  // Exponent: E or e, an optional sign, at least one digit.
  std::size_t expStart = i;
  std::size_t expEnd = i;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
    expStart = ++i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    const std::size_t digits = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == digits) return 0.0;
    expEnd = i;
  }
  if (i != s.size()) return 0.0;

  // A narrow copy in the form from_chars wants: an empty mantissa is "0".
  const std::size_t length =
      (intEnd - intStart) + (fracEnd - fracStart) + (expEnd - expStart) + 4;
  std::array<char, 128> small;
  std::string large;
  char* out = small.data();
  if (length > small.size()) {
    large.resize(length);
    out = large.data();
  }
  char* const first = out;
  if (intEnd == intStart) *out++ = '0';
  for (std::size_t k = intStart; k < intEnd; ++k) *out++ = char(s[k]);
  if (fracEnd > fracStart) {
    *out++ = '.';
    for (std::size_t k = fracStart; k < fracEnd; ++k) *out++ = char(s[k]);
  }
  if (expEnd > expStart) {
    *out++ = 'e';
    for (std::size_t k = expStart; k < expEnd; ++k) *out++ = char(s[k]);
  }

  double value = 0.0;
  const auto res = std::from_chars(first, out, value);
  // Beyond the range of a double is not a number the system can hold.
  if (res.ec != std::errc() || res.ptr != out) return 0.0;
  return negative ? -value : value;
}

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
