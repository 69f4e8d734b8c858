// Text operations on code units with 0-based positions, Distance, MakeRGB.
#include <gtest/gtest.h>

#include <climits>  // INT_MIN, INT_MAX
#include <string>   // std::string, std::u16string

#include "MyFunc.h"
#include "TestSupport.h"

using testsupport::U16;
using testsupport::U8;

namespace {

TEST(TextOpsTest, StrLengthAndCharAtCountCodeUnits) {
  // U+1F600 lies outside the basic plane and takes two code units, D83D and DE00. The text is
  // therefore a, D83D, DE00, b: four units, with b at position 3.
  const std::u16string emoji = U16("a\U0001F600b");
  EXPECT_EQ(StrLength(u""), 0);
  EXPECT_EQ(StrLength(u"abc"), 3);
  EXPECT_EQ(StrLength(emoji), 4);

  // Position 1 yields the first half of the pair alone, as CharAt does not join surrogates.
  // Position 4 is one past the end and, like negative positions, gives an empty text.
  const std::pair<int, std::u16string> cases[] = {
      {0, u"a"},      {1, std::u16string(1, char16_t(0xD83D))},
      {3, u"b"},      {4, u""},
      {-1, u""},      {INT_MAX, u""},
      {INT_MIN, u""},
  };
  for (const auto& [pos, expected] : cases) {
    SCOPED_TRACE(pos);
    EXPECT_EQ(CharAt(emoji, pos), expected);
  }
  EXPECT_EQ(CharAt(u"", 0), u"");
}

TEST(TextOpsTest, PosOfFindsThePartFirstOrGivesMinusOne) {
  struct Case {
    std::u16string part, text;
    int expected;
  };
  // An empty part counts as not found, even in an empty text, whereas std::u16string::find would
  // report position 0.
  const Case cases[] = {
      {u"lg", u"lgn 3", 0}, {u"x", u"abc", -1},    {u"", u"abc", -1},
      {u"a", u"", -1},      {u"", u"", -1},        {u"file=", u"  file=x", 2},
      {u"b", u"abcb", 1},   {u"abcd", u"abc", -1}, {u"c", u"abc", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("PosOf(\"" + U8(c.part) + "\", \"" + U8(c.text) + "\")");
    EXPECT_EQ(PosOf(c.part, c.text), c.expected);
  }
}

TEST(TextOpsTest, SubStrAndSubStrFromClip) {
  struct Case {
    std::u16string text;
    int start, count;
    std::u16string expected;
  };
  // A negative start is moved to 0 without shortening the count: start -1 with count 2 gives "ab",
  // not "a". The row with INT_MAX twice would overflow an int if start and count were simply
  // added.
  const Case subStr[] = {
      {u"abcdef", 2, 3, u"cde"},  {u"abc", 1, 10, u"bc"},
      {u"abc", -1, 2, u"ab"},     {u"abc", 5, 1, u""},
      {u"abc", 3, 1, u""},        {u"abc", 0, 0, u""},
      {u"abc", 1, -1, u""},       {u"abc", 0, INT_MAX, u"abc"},
      {u"abc", INT_MIN, 1, u"a"}, {u"abc", INT_MAX, INT_MAX, u""},
      {u"", 0, 1, u""},
  };
  for (const auto& c : subStr) {
    SCOPED_TRACE("SubStr(\"" + U8(c.text) + "\", " + std::to_string(c.start) +
                 ", " + std::to_string(c.count) + ")");
    EXPECT_EQ(U8(SubStr(c.text, c.start, c.count)), U8(c.expected));
  }
  // SubStrFrom takes no count, so that field is just a filler 0 in these rows.
  const Case subStrFrom[] = {
      {u"abc", 3, 0, u""},       {u"abc", -2, 0, u"abc"},
      {u"abc", 1, 0, u"bc"},     {u"abc", 0, 0, u"abc"},
      {u"abc", INT_MAX, 0, u""}, {u"abc", INT_MIN, 0, u"abc"},
  };
  for (const auto& c : subStrFrom) {
    SCOPED_TRACE("SubStrFrom(\"" + U8(c.text) + "\", " +
                 std::to_string(c.start) + ")");
    EXPECT_EQ(U8(SubStrFrom(c.text, c.start)), U8(c.expected));
  }
}

TEST(TextOpsTest, StripSpacesDropsBlanksAndControls) {
  // Blanks go from the middle of a text as well as its ends. Dropped are the ideographic space
  // U+3000 and the tested units up to U+0020; the no-break space U+00A0 and the control U+007F
  // stay.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {U16("\uFF21\u3000ab c\td\ne\r"), U16("\uFF21abcde")},
      {U16("\u3000 \t\r\n\x01\x1F"), u""},
      {u"", u""},
      {U16("\u00A0x\x7F"), U16("\u00A0x\x7F")},  // not below U+0020: kept
      {U16("\U0001F600"), U16("\U0001F600")},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(U8(text));
    EXPECT_EQ(U8(StripSpaces(text)), U8(expected));
  }
}

TEST(TextOpsTest, IsHalfWidthAndSurrogateKindTestOneCodeUnit) {
  struct Case {
    char16_t unit;
    bool halfWidth;
    int surrogate;
  };
  // The rows sit on both sides of each limit. Half-width covers U+0020 to U+007E and the
  // half-width forms U+FF61 to U+FF9F, so 1F, 7F, FF60 and FFA0 fail. The surrogate kind is 1 for
  // a high surrogate, 2 for a low one and 0 otherwise, changing from 1 to 2 between DBFF and DC00.
  const Case cases[] = {
      {u'A', true, 0},    {u'~', true, 0},    {u' ', true, 0},
      {0x1F, false, 0},   {0x7F, false, 0},   {0xFF61, true, 0},
      {0xFF71, true, 0},  {0xFF9F, true, 0},  {0xFF60, false, 0},
      {0xFFA0, false, 0}, {0x30A2, false, 0}, {0xFF41, false, 0},
      {0xD83D, false, 1}, {0xDBFF, false, 1}, {0xDC00, false, 2},
      {0xDE00, false, 2}, {0xDFFF, false, 2}, {0xD7FF, false, 0},
      {0xE000, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    const std::u16string text(1, c.unit);
    EXPECT_EQ(IsHalfWidth(text), c.halfWidth);
    EXPECT_EQ(SurrogateKind(text), c.surrogate);
  }
  EXPECT_FALSE(IsHalfWidth(u""));
  EXPECT_EQ(SurrogateKind(u""), 0);
  // Only the first code unit decides the surrogate kind.
  EXPECT_EQ(SurrogateKind(U16("\U0001F600")), 1);
}

TEST(TextOpsTest, DistanceIsEuclidean) {
  EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5.0);
  EXPECT_DOUBLE_EQ(Distance(1, 1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(Distance(3, 4, 0, 0), 5.0);
  // The differences are 3 and 4 again, this time across zero, so a lost sign in a coordinate would
  // show.
  EXPECT_DOUBLE_EQ(Distance(-1, -2, 2, 2), 5.0);
}

TEST(TextOpsTest, MakeRGBPacksRedGreenBlue) {
  struct Case {
    int r, g, b, expected;
  };
  // Red has weight 1, green 256 and blue 65536. INT_MAX in blue gives 2^47 - 65536, which leaves
  // -65536 modulo 2^32. With INT_MIN in all three, the green and blue products are multiples of
  // 2^32 and vanish, so red alone remains.
  const Case cases[] = {
      {255, 0, 0, 255},
      {0, 255, 0, 65280},
      {0, 0, 255, 16711680},
      {255, 255, 255, 16777215},
      {1, 2, 3, 1 + 2 * 256 + 3 * 65536},
      // Out-of-range components wrap modulo 2^32 instead of overflowing.
      {0, 0, 256, 16777216},
      {-1, 0, 0, -1},
      {0, 0, INT_MAX, -65536},
      {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                 std::to_string(c.b));
    EXPECT_EQ(MakeRGB(c.r, c.g, c.b), c.expected);
  }
}

}  // namespace
