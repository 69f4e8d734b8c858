// Numbers at the edges of every shortcut the readers take: literal values for
// the helpers and for the file reader's byte grammar, and a seeded random
// comparison of both with the C library's correctly rounded conversion.
#include <gtest/gtest.h>

#include <algorithm>     // std::copy
#include <array>         // the generated number's text
#include <bit>           // std::bit_cast
#include <charconv>      // std::from_chars, std::to_chars
#include <climits>       // INT_MIN, INT_MAX
#include <cmath>         // std::isinf
#include <cstdint>       // std::uint64_t, std::int64_t
#include <cstdlib>       // std::strtod
#include <limits>        // std::numeric_limits
#include <random>        // std::mt19937_64
#include <string>        // std::string, std::u16string
#include <string_view>   // std::string_view
#include <system_error>  // std::errc

#include "MyFunc.h"
#include "text/NumberGrammar.h"

namespace {

std::u16string Widen(std::string_view s) { return {s.begin(), s.end()}; }

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct NumberCase {
  std::string text;
  int integer;  // what ToInt gives
  double real;  // what ToReal gives, compared bit for bit
};

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// Every row names its value as a literal, so neither path can agree with the
// other on a wrong value.
const NumberCase kCases[] = {
    {"0", 0, 0.0},
    {"-0", 0, -0.0},
    {"  42", 42, 42.0},
    {"$10", 16, 0.0},
    {"1e3", 0, 1000.0},
    {".5", 0, 0.5},
    // The integer range.
    {"2147483647", INT_MAX, 2147483647.0},
    {"-2147483648", INT_MIN, -2147483648.0},
    {"2147483648", 0, 2147483648.0},
    {"-2147483649", 0, -2147483649.0},
    {"4294967296", 0, 4294967296.0},
    {"4294967297", 0, 4294967297.0},
    // 2^53 and its neighbours: the last integers a double holds exactly.
    {"9007199254740991", 0, 9007199254740991.0},
    {"9007199254740992", 0, 9007199254740992.0},
    {"9007199254740993", 0, 9007199254740992.0},  // halfway, to even
    {"9007199254740995", 0, 9007199254740996.0},
    {"-9007199254740993", 0, -9007199254740992.0},
    {"90071992547409.92", 0, 90071992547409.92},
    {"90071992547409.93", 0, 90071992547409.93},
    {"9.007199254740993", 0, 9.007199254740993},
    {"0.9007199254740993", 0, 0.9007199254740993},
    // Plain decimals of 15 to 20 significant digits.
    {"123456789012345.6", 0, 123456789012345.6},
    {"1234567890123456.7", 0, 1234567890123456.7},
    {"0.30000000000000004", 0, 0.30000000000000004},
    {"713.1021506867507764", 0, 713.1021506867507764},
    {"-713.1021506867507764", 0, -713.1021506867507764},
    {"1234567.891234567891", 0, 1234567.891234567891},
    {"0.1234567890123456789", 0, 0.1234567890123456789},
    {"9876543210.987654321", 0, 9876543210.987654321},
    {"12345678901234567.89", 0, 12345678901234567.89},
    // 2^63 and 20-digit integers, beyond a 64-bit mantissa.
    {"9223372036854775807", 0, 9223372036854775807.0},
    {"9223372036854775808", 0, 9223372036854775808.0},
    {"922337203685477580.9", 0, 922337203685477580.9},
    {"9999999999999999999", 0, 9999999999999999999.0},
    {"18446744073709551615", 0, 18446744073709551615.0},
    {"18446744073709551616", 0, 18446744073709551616.0},
    {"18446744073709551617.5", 0, 18446744073709551617.5},
    {"99999999999999999999", 0, 99999999999999999999.0},
    {"123456789012345678901234567890", 0, 123456789012345678901234567890.0},
    // Long fractions: 22 places and more.
    {"0.0000000000000000000001", 0, 0.0000000000000000000001},
    {"1.0000000000000000000001", 0, 1.0},
    {"0.1000000000000000055511151231257827", 0, 0.1},
    {"3.14159265358979323846264338327950288", 0, 3.14159265358979323846},
    {"0.000000000000000000000000000000000000001", 0, 1e-39},
    // The subnormal edge.
    {"2.2250738585072014e-308", 0, 2.2250738585072014e-308},
    {"2.2250738585072011e-308", 0, 2.2250738585072011e-308},
    {"4.9406564584124654e-324", 0, kTiny},
    {"2.4703282292062328e-324", 0, kTiny},
    {"2.4703282292062327e-324", 0, 0.0},
    {"-2.4703282292062327e-324", 0, -0.0},
    {"1e-324", 0, 0.0},
    // The overflow edge: beyond the largest double is no number.
    {"1.7976931348623157e308", 0, kMax},
    {"1.797693134862315807e308", 0, kMax},
    {"1.797693134862315808e308", 0, 0.0},
    {"-1.797693134862315808e308", 0, 0.0},
    {"1e308", 0, 1e308},
    {"1e309", 0, 0.0},
    {"0.001e311", 0, 1e308},
};

TEST(NumberEdgesTest, HelpersAndByteReaderGiveTheLiteralValues) {
  for (const NumberCase& c : kCases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const std::u16string text = Widen(c.text);
    EXPECT_EQ(ToInt(text), c.integer);
    EXPECT_EQ(t318::text::ReadInt(std::string_view(c.text)), c.integer);
    EXPECT_EQ(Bits(ToReal(text)), Bits(c.real))
        << ToReal(text) << " instead of " << c.real;
    EXPECT_EQ(Bits(t318::text::ReadReal(std::string_view(c.text))),
              Bits(c.real))
        << t318::text::ReadReal(std::string_view(c.text)) << " instead of "
        << c.real;
  }
}

// The correctly rounded value by the C library, with the system's rule for
// what lies beyond the range of a double. The generated numbers stay far
// from both ends of the range, where the table above looks. `s` ends in a
// NUL.
double Reference(std::string_view s) {
#ifdef _WIN32
  // The Windows C library's strtod does not round correctly everywhere.
  double v = 0.0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc()) return 0.0;
  return v;
#else
  const double v = std::strtod(s.data(), nullptr);
  return std::isinf(v) ? 0.0 : v;
#endif
}

// A decimal in the file's usual form: an optional "-", 1 to 24 digits (most
// often 15 to 20) with a point anywhere after the first, sometimes an
// exponent; a quarter of them are 2^53 give or take a little, with a point.
// Written into `out` (with a NUL after it, for strtod), without allocating,
// so that the sanitizer build runs as many quickly.
std::string_view RandomDecimal(std::mt19937_64& rng,
                               std::array<char, 64>& out) {
  const auto pick = [&](int n) { return static_cast<int>(rng() % n); };
  char digits[32];
  int length = 0;
  if (pick(4) == 0) {
    const std::uint64_t m = (std::uint64_t{1} << 53) + rng() % 64 - 32;
    length = static_cast<int>(
        std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
  } else {
    length = pick(2) ? 15 + pick(6) : 1 + pick(24);
    for (int k = 0; k < length; ++k)
      digits[k] =
          static_cast<char>('0' + (k == 0 && pick(8) ? 1 + pick(9) : pick(10)));
  }
  char* p = out.data();
  if (pick(2)) *p++ = '-';
  const int point = pick(4) == 0 ? 0 : 1 + pick(length);
  for (int k = 0; k < length; ++k) {
    if (k == point) *p++ = '.';
    *p++ = digits[k];
  }
  if (point == length) *p++ = '.';
  if (pick(5) == 0) {
    *p++ = 'e';
    p = std::to_chars(p, out.data() + out.size() - 1, pick(61) - 30).ptr;
  }
  *p = '\0';
  return {out.data(), static_cast<std::size_t>(p - out.data())};
}

TEST(NumberEdgesTest, RandomDecimalsReadAsTheCLibraryRoundsThem) {
  std::mt19937_64 rng(20240607);
  std::array<char, 64> text;
  std::array<char16_t, 64> wide;
  for (int i = 0; i < 300000; ++i) {
    const std::string_view s = RandomDecimal(rng, text);
    std::copy(s.begin(), s.end(), wide.begin());
    const double expected = Reference(s);
    const double bytes = t318::text::ReadReal(s);
    const double helper = ToReal(std::u16string_view(wide.data(), s.size()));
    if (Bits(bytes) != Bits(expected) || Bits(helper) != Bits(expected)) {
      ADD_FAILURE() << "\"" << s << "\": file reader " << bytes << ", ToReal "
                    << helper << ", C library " << expected;
      return;  // one is enough to show the fault
    }
  }
}

TEST(NumberEdgesTest, RandomIntegersReadAsTheirValueWhenInRange) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 100000; ++i) {
    // Around the 32-bit range, with leading zeros now and then.
    const auto magnitude = static_cast<std::int64_t>(rng() % (1ull << 33));
    const std::int64_t value = rng() % 2 ? -magnitude : magnitude;
    std::string s = std::to_string(value);
    if (rng() % 8 == 0) s.insert(value < 0 ? 1 : 0, rng() % 12, '0');
    std::int64_t read = 0;
    std::from_chars(s.data(), s.data() + s.size(), read);
    const int expected =
        read < INT_MIN || read > INT_MAX ? 0 : static_cast<int>(read);
    const int bytes = t318::text::ReadInt(std::string_view(s));
    const int helper = ToInt(Widen(s));
    if (bytes != expected || helper != expected) {
      ADD_FAILURE() << "\"" << s << "\": file reader " << bytes << ", ToInt "
                    << helper << ", expected " << expected;
      return;
    }
  }
}

}  // namespace
