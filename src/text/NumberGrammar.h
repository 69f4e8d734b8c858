// The number grammars of ToInt and ToReal, for UTF-16 texts and for the
// ASCII bytes of a file, so that the reader converts fields in place and
// reads them exactly as the helpers do.
#pragma once

#include <array>         // the narrow copy, powers of ten
#include <cfloat>        // FLT_EVAL_METHOD
#include <charconv>      // std::from_chars
#include <cstddef>       // std::size_t, std::ptrdiff_t
#include <cstdint>       // std::uint32_t, std::int64_t
#include <string>        // a narrow copy of a long number
#include <string_view>   // std::basic_string_view
#include <system_error>  // std::errc
#include <type_traits>   // std::is_same_v, std::make_unsigned_t

namespace t318::text {
namespace number {

// Code units compare as unsigned, so bytes from 0x80 up are never digits.
template <class Char>
unsigned Unit(Char c) {
  return static_cast<std::make_unsigned_t<Char>>(c);
}

template <class Char>
bool IsDigit(Char c) {
  return Unit(c) - '0' < 10u;
}

// The value of a hexadecimal digit, or -1.
template <class Char>
int HexValue(Char c) {
  const unsigned u = Unit(c);
  if (u - '0' < 10u) return static_cast<int>(u - '0');
  if (u - 'a' < 6u) return static_cast<int>(u - 'a' + 10);
  if (u - 'A' < 6u) return static_cast<int>(u - 'A' + 10);
  return -1;
}

// Both grammars open with spaces (U+0020 only) and one optional sign
// directly before the number. Returns the position after them.
template <class Char>
std::size_t SkipSpacesAndSign(std::basic_string_view<Char> s, bool& negative) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == Char(' ')) ++i;
  negative = i < s.size() && s[i] == Char('-');
  if (i < s.size() && (s[i] == Char('+') || s[i] == Char('-'))) ++i;
  return i;
}

// Digits from position i to the end, as hexadecimal (at most eight
// significant digits) or decimal (a digit arriving above 214748364
// invalidates, so the value stays below 2^32). False when invalid.
template <class Char>
bool ReadDigits(std::basic_string_view<Char> s, std::size_t i, bool hex,
                std::uint32_t& value) {
  if (i >= s.size()) return false;
  value = 0;
  for (; i < s.size(); ++i) {
    if (hex) {
      const int d = HexValue(s[i]);
      if (d < 0 || value > 0x0FFFFFFFu) return false;
      value = value * 16u + static_cast<std::uint32_t>(d);
    } else {
      if (!IsDigit(s[i]) || value > 214748364u) return false;
      value = value * 10u + (Unit(s[i]) - '0');
    }
  }
  return true;
}

// Where a decimal number lies in its text: [intStart, intEnd) the digits
// before the point, [fracStart, fracEnd) those after it, [expStart, expEnd)
// the exponent with its sign.
struct RealParts {
  std::size_t intStart = 0, intEnd = 0, fracStart = 0, fracEnd = 0;
  std::size_t expStart = 0, expEnd = 0;
};

// The power of ten of the number's first significant digit, saturated far
// beyond the range of a double. Only its sign is needed: it tells a number
// too small for a double from one too large.
template <class Char>
std::int64_t DecimalExponent(std::basic_string_view<Char> s,
                             const RealParts& p) {
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  std::int64_t lead = 0;
  std::size_t k = p.intStart;
  while (k < p.intEnd && s[k] == Char('0')) ++k;
  if (k < p.intEnd) {
    lead = static_cast<std::int64_t>(p.intEnd - k) - 1;
  } else {
    k = p.fracStart;
    while (k < p.fracEnd && s[k] == Char('0')) ++k;
    lead = -static_cast<std::int64_t>(k - p.fracStart) - 1;
  }
  std::int64_t exp = 0;
  std::size_t e = p.expStart;
  const bool negativeExp = e < p.expEnd && s[e] == Char('-');
  if (e < p.expEnd && (s[e] == Char('+') || s[e] == Char('-'))) ++e;
  for (; e < p.expEnd && exp < kFar; ++e)
    exp = exp * 10 + static_cast<std::int64_t>(Unit(s[e]) - '0');
  return lead + (negativeExp ? -exp : exp);
}

// ToReal's grammar in full: spaces, sign, digits with an optional point
// and fraction (either run may be empty), an optional exponent.
template <class Char>
double ReadRealSlowly(std::basic_string_view<Char> s) {
  bool negative = false;
  std::size_t i = SkipSpacesAndSign(s, negative);
  if (i >= s.size()) return 0.0;

  RealParts p;
  p.intStart = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  p.intEnd = p.fracStart = p.fracEnd = i;
  if (i < s.size() && s[i] == Char('.')) {
    p.fracStart = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    p.fracEnd = i;
  }
  // Exponent: E or e, an optional sign, at least one digit.
  p.expStart = p.expEnd = i;
  if (i < s.size() && (s[i] == Char('E') || s[i] == Char('e'))) {
    p.expStart = ++i;
    if (i < s.size() && (s[i] == Char('+') || s[i] == Char('-'))) ++i;
    const std::size_t digits = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == digits) return 0.0;
    p.expEnd = i;
  }
  if (i != s.size()) return 0.0;

  // A narrow copy in the form from_chars wants: an empty mantissa is "0".
  const std::size_t length = (p.intEnd - p.intStart) +
                             (p.fracEnd - p.fracStart) +
                             (p.expEnd - p.expStart) + 4;
  std::array<char, 128> small;
  std::string large;
  char* out = small.data();
  if (length > small.size()) {
    large.resize(length);
    out = large.data();
  }
  char* const first = out;
  if (p.intEnd == p.intStart) *out++ = '0';
  for (std::size_t k = p.intStart; k < p.intEnd; ++k)
    *out++ = static_cast<char>(s[k]);
  if (p.fracEnd > p.fracStart) {
    *out++ = '.';
    for (std::size_t k = p.fracStart; k < p.fracEnd; ++k)
      *out++ = static_cast<char>(s[k]);
  }
  if (p.expEnd > p.expStart) {
    *out++ = 'e';
    for (std::size_t k = p.expStart; k < p.expEnd; ++k)
      *out++ = static_cast<char>(s[k]);
  }

  double value = 0.0;
  const auto res = std::from_chars(first, out, value);
  if (res.ptr != out) return 0.0;
  if (res.ec == std::errc::result_out_of_range) {
    // Too large for a double is not a number the system can hold. Too small
    // rounds to zero; the sign is applied before rounding, so it stays.
    if (DecimalExponent(s, p) >= 0) return 0.0;
    return negative ? -0.0 : 0.0;
  }
  if (res.ec != std::errc()) return 0.0;
  return negative ? -value : value;
}

// The usual form of a coordinate, "-", digits, "." and digits, without an
// exponent, read exactly: at most 19 digits give an integer m, and while m
// is at most 2^53 and the point stands at most 22 places from the end, m and
// the power of ten are exact doubles and one division rounds correctly, as
// from_chars does. False for anything else, which from_chars then reads.
inline bool ReadPlainDecimal(const char* p, const char* end, double& value) {
  if constexpr (FLT_EVAL_METHOD != 0) {
    return false;  // wider intermediate results would round twice
  } else {
    static constexpr double kPowers[] = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = p != end && *p == '-';
    p += negative;
    std::uint64_t m = 0;
    const char* const first = p;
    while (p != end && IsDigit(*p)) m = m * 10 + (Unit(*p++) - '0');
    std::ptrdiff_t digits = p - first;
    std::ptrdiff_t places = 0;
    if (p != end && *p == '.') {
      const char* const point = ++p;
      while (p != end && IsDigit(*p)) m = m * 10 + (Unit(*p++) - '0');
      places = p - point;
      digits += places;
    }
    if (p != end || digits == 0 || digits > 19 || places > 22 ||
        m > (std::uint64_t{1} << 53))
      return false;
    const double v = static_cast<double>(m) / kPowers[places];
    value = negative ? -v : v;
    return true;
  }
}

}  // namespace number

// ToInt's grammar: spaces, a sign, then decimal digits or "$", "x", "X",
// "0x" or "0X" and hexadecimal digits; 0 for anything else or out of range.
template <class Char>
int ReadInt(std::basic_string_view<Char> s) {
  using namespace number;
  bool negative = false;
  const std::size_t i = SkipSpacesAndSign(s, negative);
  if (i >= s.size()) return 0;

  std::size_t hexStart = 0;
  if (s[i] == Char('$') || s[i] == Char('x') || s[i] == Char('X')) {
    hexStart = i + 1;
  } else if (s[i] == Char('0') && i + 1 < s.size() &&
             (s[i + 1] == Char('x') || s[i + 1] == Char('X'))) {
    hexStart = i + 2;
  }

  std::uint32_t value = 0;
  if (hexStart != 0) {
    if (!ReadDigits(s, hexStart, true, value)) return 0;
    // The 32 bits are the number; the sign negates them modulo 2^32.
    if (negative) value = 0u - value;
    return static_cast<int>(value);
  }
  if (!ReadDigits(s, i, false, value)) return 0;
  if (negative) {
    if (value > 2147483648u) return 0;
    return static_cast<int>(0u - value);
  }
  if (value > 2147483647u) return 0;
  return static_cast<int>(value);
}

// ToReal's grammar; 0 for anything else or beyond the range of a double.
template <class Char>
double ReadReal(std::basic_string_view<Char> s) {
  if constexpr (std::is_same_v<Char, char>) {
    // The usual form, an optional "-" and a digit first, goes to from_chars
    // as it stands: from there on both grammars agree.
    const std::size_t sign = !s.empty() && s[0] == '-';
    if (s.size() > sign && number::IsDigit(s[sign])) {
      double value = 0.0;
      const char* const end = s.data() + s.size();
      if (number::ReadPlainDecimal(s.data(), end, value)) return value;
      const auto res = std::from_chars(s.data(), end, value);
      if (res.ptr != end) return 0.0;
      if (res.ec == std::errc()) return value;
    }
  }
  return number::ReadRealSlowly(s);
}

}  // namespace t318::text
