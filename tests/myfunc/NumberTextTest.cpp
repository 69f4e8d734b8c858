// Conversions between texts and numbers: every malformed text reads as 0.
#include <gtest/gtest.h>

#include <bit>      // std::bit_cast
#include <climits>  // INT_MIN, INT_MAX
#include <cmath>    // HUGE_VAL, std::signbit
#include <cstdint>  // std::uint64_t
#include <limits>   // std::numeric_limits
#include <string>   // std::string

#include "MyFunc.h"
#include "TestSupport.h"
#include "text/NumberGrammar.h"

using testsupport::U16;
using testsupport::U8;

namespace {

struct IntCase {
  std::u16string text;
  int expected;
};

TEST(NumberTextTest, ToIntReadsDecimalAndHexadecimal) {
  // The whole text must fit the grammar: leading spaces, at most one sign, then digits or a
  // hexadecimal prefix with digits. A trailing space, a tab or an ideographic space spoils it. The
  // sign applies after the 32 bits are taken as signed: $FFFFFFFF is -1, so -$FFFFFFFF is 1, while
  // negating $80000000 wraps back to INT_MIN. Leading zeros do not count towards the eight digits,
  // so $00000000FFFFFFFF is accepted and $123456789 is not.
  const IntCase cases[] = {
      {u"", 0},
      {u"  42", 42},
      {u"42 ", 0},
      {u"+7", 7},
      {u" -5", -5},
      {u"-0", 0},
      {u"- 7", 0},
      {u"+-7", 0},
      {u"--7", 0},
      {u"007", 7},
      {u"0", 0},
      {u"\t1", 0},
      {U16("\u30001"), 0},
      {U16("\uFF11"), 0},  // a full-width digit
      {u"12a", 0},
      {u"1.0", 0},
      {u"1e3", 0},
      {u"-", 0},
      {u"+", 0},
      {u"   ", 0},
      // Hexadecimal prefixes.
      {u"$1f", 31},
      {u"0X1F", 31},
      {u"0x1f", 31},
      {u"x10", 16},
      {u"X1F", 31},
      {u"$64", 100},
      {u"$", 0},
      {u"0x", 0},
      {u"$1G", 0},
      {u"$-1", 0},
      {u"$ 1", 0},
      {u"-$10", -16},
      {u"+$10", 16},
      // Hexadecimal range: eight significant digits, read as 32 signed bits.
      {u"$FFFFFFFF", -1},
      {u"$80000000", INT_MIN},
      {u"-$80000000", INT_MIN},
      {u"-$FFFFFFFF", 1},
      {u"$7FFFFFFF", INT_MAX},
      {u"$00000000FFFFFFFF", -1},
      {u"$123456789", 0},
      {u"$100000000", 0},
      // Decimal range.
      {u"2147483647", INT_MAX},
      {u"2147483648", 0},
      {u"2147483649", 0},
      {u"-2147483648", INT_MIN},
      {u"-2147483649", 0},
      {u"4294967296", 0},
      {u"99999999999", 0},
      {u"0000000000002147483647", INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("ToInt(\"" + U8(c.text) + "\")");
    EXPECT_EQ(ToInt(c.text), c.expected);
  }
}

TEST(NumberTextTest, ToStrWritesPlainDecimal) {
  // INT_MIN has no positive counterpart in an int, so a writer that negated the value before
  // taking its digits would overflow on the last row.
  const std::pair<int, std::u16string> cases[] = {
      {0, u"0"},
      {42, u"42"},
      {-1, u"-1"},
      {INT_MAX, u"2147483647"},
      {INT_MIN, u"-2147483648"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(U8(ToStr(value)), U8(text));
    EXPECT_EQ(ToInt(ToStr(value)), value);
  }
}

struct RealCase {
  std::u16string text;
  double expected;
};

TEST(NumberTextTest, ToRealReadsTheDecimalGrammar) {
  // A 1 with 200 zeros is 1e200, and e-200 brings it back to 1. Neither the digits nor the
  // exponent may be dropped for length.
  const std::u16string longOne = u"1" + std::u16string(200, u'0') + u"e-200";
  // After 300 zeros the digits 25 stand for 2.5e-301, which e301 scales to 2.5.
  const std::u16string longFraction =
      u"0." + std::u16string(300, u'0') + u"25e301";
  // Unlike ToInt, this grammar has no hexadecimal form, so "0x10" is malformed. A point needs a
  // digit on at least one side, and an exponent needs digits before and after its letter. The
  // exponent of twenty nines does not fit in 64 bits, so it also tests how the exponent is
  // accumulated.
  const RealCase cases[] = {
      {u"", 0.0},
      {u" ", 0.0},
      {u" 1.5", 1.5},
      {u"  -12.5e-1", -1.25},
      {u"1.5 ", 0.0},
      {u"-.5", -0.5},
      {u".5", 0.5},
      {u"5.", 5.0},
      {u"+5", 5.0},
      {u".", 0.0},
      {u"-", 0.0},
      {u"--1", 0.0},
      {u"- 1", 0.0},
      {u"1..2", 0.0},
      {u"1.2.3", 0.0},
      {u"1e3", 1000.0},
      {u"1e+3", 1000.0},
      {u"1E-0", 1.0},
      {u"2.5E-2", 0.025},
      {u"E5", 0.0},
      {u"e", 0.0},
      {u"1e", 0.0},
      {u"1e+", 0.0},
      {u"1e3.5", 0.0},
      {u"1,5", 0.0},
      {u"0x10", 0.0},
      {u"\t1", 0.0},
      {u"INF", 0.0},
      {u"-inf", 0.0},
      {u"NAN", 0.0},
      {u"nan", 0.0},
      {U16("\uFF11"), 0.0},
      // Beyond the range of a double: not a number the system can hold.
      {u"1e400", 0.0},
      {u"-1e400", 0.0},
      {u"1e-400", 0.0},
      {u"1e99999999999999999999", 0.0},
      {u"1.7976931348623157e308", std::numeric_limits<double>::max()},
      // Longer than any small buffer.
      {longOne, 1.0},
      {longFraction, 2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("ToReal(\"" + U8(c.text) + "\")");
    // This comparison treats 0.0 and -0.0 as equal, so the table says nothing about the sign of a
    // zero result; the next test checks that.
    EXPECT_EQ(ToReal(c.text), c.expected);
  }
}

// The sign is applied before rounding: a negative number too small for a
// double is -0, as "-0" itself is. Too large stays no number at all.
TEST(NumberTextTest, ToRealKeepsTheSignOfWhatRoundsToZero) {
  // With 400 zeros after the point, the final 1 is worth 1e-401, far below the smallest subnormal
  // of about 4.9e-324. The row "-1000e-327" is -1e-324, less than half of that subnormal, so it
  // rounds to -0 although its exponent and digits look harmless apart.
  const std::string zeros(400, '0');
  const struct {
    std::string text;
    double expected;
  } cases[] = {
      {"-1e-400", -0.0},
      {"1e-400", 0.0},
      {"  -1e-400", -0.0},
      {"-0", -0.0},
      {"-0.0e-400", -0.0},
      {"-1000e-327", -0.0},
      {"-0." + zeros + "1", -0.0},
      {"-1e-99999999999999999999", -0.0},
      {"-1" + zeros + "e-50", 0.0},  // 1e350: too large
      {"-1e400", 0.0},
      {"-1e99999999999999999999", 0.0},
      {"-4e-320", -4e-320},  // still a subnormal double
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("ToReal(\"" + c.text.substr(0, 40) + "\")");
    const double got = ToReal(U16(c.text));
    EXPECT_EQ(got, c.expected);
    // Needed besides the comparison above, which would accept 0.0 where -0.0 is expected.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
  }
}

// The reader converts the bytes of its file with the same grammars; both
// forms of a text give the same bits.
TEST(NumberTextTest, BytesReadAsTheirText) {
  // No expected values are listed: the test only demands that the two readers agree, so a mistake
  // shared by both would pass here and has to be caught by the tables with literal results. The
  // last three rows go beyond ASCII: EF BC 91 is the UTF-8 form of the full-width digit one, while
  // 80 and 81 are bytes that cannot start a UTF-8 character.
  const std::string cases[] = {
      "",
      " ",
      "0",
      "-0",
      "42",
      "  42",
      "42 ",
      "+7",
      " -5",
      "- 7",
      "--7",
      "007",
      "12a",
      "1.0",
      "1e3",
      "$1f",
      "0X1F",
      "x10",
      "-$10",
      "$FFFFFFFF",
      "$123456789",
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "1.5",
      " 1.5",
      "-12.5e-1",
      "1.5 ",
      "-.5",
      ".5",
      "5.",
      "+5",
      ".",
      "-.",
      "-",
      "1..2",
      "1e",
      "1e+",
      "1e3.5",
      "1,5",
      "0x10",
      "\t1",
      "INF",
      "-inf",
      "nan",
      "1e400",
      "-1e400",
      "1e-400",
      "-1e-400",
      "4e-320",
      "-4e-320",
      "1.7976931348623157e308",
      "-2.5E-2",
      "12345.678901",
      "-0.000001",
      "1" + std::string(300, '0') + "e-300",
      "\xEF\xBC\x91",
      "1\x80",
      "\x81\x40",
  };
  for (const std::string& c : cases) {
    SCOPED_TRACE("\"" + c + "\"");
    const std::u16string text = U16(c);
    EXPECT_EQ(t318::text::ReadInt(std::string_view(c)), ToInt(text));
    // Bit patterns are compared because == cannot tell -0 from 0, which matters for rows such as
    // "-1e-400".
    EXPECT_EQ(
        std::bit_cast<std::uint64_t>(t318::text::ReadReal(std::string_view(c))),
        std::bit_cast<std::uint64_t>(ToReal(text)));
  }
}

TEST(NumberTextTest, RealToStrWritesFifteenSignificantDigits) {
  // Plain notation runs from 0.0001 up to 15 digits before the point; outside that the text has an
  // E, with no plus sign and no padding zeros in the exponent. The sum 0.1 + 0.2 is stored as
  // roughly 0.30000000000000004, and cutting it to 15 digits gives 0.3. The choice of notation
  // follows the rounding, which is why 999999999999999.9 leaves the plain form. Negative zero
  // loses its sign.
  const std::pair<double, std::u16string> cases[] = {
      {0.0, u"0"},
      {-0.0, u"0"},
      {1.0, u"1"},
      {-2.5, u"-2.5"},
      {100.0, u"100"},
      {12.5, u"12.5"},
      {123.45, u"123.45"},
      {0.1, u"0.1"},
      {0.1 + 0.2, u"0.3"},
      {1.0 / 3.0, u"0.333333333333333"},
      {2.0 / 3.0, u"0.666666666666667"},
      {0.05, u"0.05"},
      {0.0001, u"0.0001"},
      {0.00012345, u"0.00012345"},
      {1e-5, u"1E-5"},
      {2e-5, u"2E-5"},
      {1.5e-7, u"1.5E-7"},
      {-1.5e-7, u"-1.5E-7"},
      {123456789012345.0, u"123456789012345"},
      {999999999999999.0, u"999999999999999"},
      {999999999999999.9, u"1E15"},  // rounding carries into a new digit
      {1e15, u"1E15"},
      {1234567890123456789.0, u"1.23456789012346E18"},
      {1e300, u"1E300"},
      {std::numeric_limits<double>::max(), u"1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
      {HUGE_VAL, u"INF"},
      {-HUGE_VAL, u"-INF"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(U8(RealToStr(value)), U8(text));
  }
}

TEST(NumberTextTest, WrittenRealsReadBack) {
  // These values each need no more than 15 significant digits, so their text loses nothing. A
  // value such as 1.0 / 3.0 would not come back equal, and INF and NAN are written by RealToStr
  // but read as 0 by ToReal.
  for (const double v : {0.0, 1.0, -2.5, 0.1, 1e-5, 1.5e-7, 1e15, 1e300,
                         123456789012345.0, -0.0001}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(ToReal(RealToStr(v)), v);
  }
}

}  // namespace
