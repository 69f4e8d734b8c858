// The UTF-8 codec of the text layer: what each malformed sequence becomes,
// sequences cut by the end of a piece, the room left in the output, and
// unpaired surrogates on the way out.
#include <gtest/gtest.h>

#include <string>       // encoded bytes
#include <string_view>  // cases
#include <vector>       // decoded units

#include "text/Unencoded.h"
#include "text/Utf8Codec.h"

namespace {

using t318::text::DecodeUtf8Bytes;
using t318::text::EncodeUtf8Text;
using t318::text::kReplacement;

// Decodes the input as one final piece and expects every byte to be consumed. UTF-8 never yields
// more UTF-16 units than it has bytes, and the two spare units keep the decoder from stopping
// early for want of room for a pair.
std::u16string DecodeAll(std::string_view in) {
  std::u16string out(in.size() + 2, u'\0');
  const auto step = DecodeUtf8Bytes(in, true, out.data(), out.size());
  EXPECT_EQ(step.consumed, in.size());
  out.resize(step.written);
  return out;
}

struct Case {
  const char* what;
  std::string_view bytes;
  std::u16string_view units;
};

TEST(Utf8Codec, EachByteThatStartsNoValidSequenceIsOneReplacement) {
  constexpr char16_t R = kReplacement;
  // The count depends on the bytes: ED A0 80 can't begin a valid sequence, so each byte gives its
  // own U+FFFD, while E3 81 is a valid start cut short and gives one for both.
  const Case cases[] = {
      {"ASCII and a two-byte letter", "a\xC3\xA9", u"aé"},
      {"three bytes", "\xE3\x81\x82", u"あ"},
      {"four bytes: a surrogate pair", "\xF0\x9F\x98\x80", u"😀"},
      {"a lone continuation byte", "a\x80z", {u"a\uFFFDz", 3}},
      {"an overlong slash", "\xC0\xAF", {u"\uFFFD\uFFFD", 2}},
      {"an encoded surrogate", "\xED\xA0\x80", {u"\uFFFD\uFFFD\uFFFD", 3}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {u"\uFFFD\uFFFD\uFFFD\uFFFD", 4}},
      {"a lead byte followed by ASCII",
       "\xE3"
       "a",
       {u"\uFFFDa", 2}},
      {"cut at the very end", "a\xE3\x81", {u"a\uFFFD", 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeAll(c.bytes), c.units) << c.what;
  }
  EXPECT_EQ(DecodeAll("\xFF"), std::u16string(1, R));
}

TEST(Utf8Codec, ASequenceCutByThePieceWaitsForTheNext) {
  const std::string_view text = "a\xE3\x81\x82";
  char16_t out[8];
  auto step = DecodeUtf8Bytes(text.substr(0, 3), false, out, 8);
  EXPECT_EQ(step.consumed, 1u);
  EXPECT_EQ(step.written, 1u);
  // The first call consumed only the "a", so E3 81 must be passed again, now with 82 behind them;
  // hence the restart at byte 1.
  step = DecodeUtf8Bytes(text.substr(1), true, out + 1, 7);
  EXPECT_EQ(step.consumed, 3u);
  ASSERT_EQ(step.written, 1u);
  EXPECT_EQ(out[1], u'あ');
}

TEST(Utf8Codec, StopsWhileTheOutputHasRoomForAPair) {
  char16_t out[3];
  const auto step =
      DecodeUtf8Bytes("ab\xF0\x9F\x98\x80", true, out, sizeof out / 2);
  // Two ASCII units leave one free: too few for the pair that follows.
  EXPECT_EQ(step.written, 2u);
  // The count stops at F0, so a caller can resume there with a fresh buffer.
  EXPECT_EQ(step.consumed, 2u);
}

TEST(Utf8Codec, UnpairedSurrogatesAreWrittenAsTheGivenCharacterAndNoted) {
  std::string out;
  EncodeUtf8Text(u"aé😀", out);
  EXPECT_EQ(out, "a\xC3\xA9\xF0\x9F\x98\x80");

  const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00};
  t318::text::Unencoded unencoded;
  // The string still holds the earlier text, which the call must replace rather than extend.
  EncodeUtf8Text({lone, 4}, out, U'?', &unencoded);
  EXPECT_EQ(out, "x?y?");
  EXPECT_EQ(unencoded.count, 2u);
  // An index into the input units: x is 0, the lone D800 is 1.
  EXPECT_EQ(unencoded.first, 1u);
  EncodeUtf8Text({lone, 4}, out, kReplacement);
  EXPECT_EQ(out, "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

}  // namespace
