// UTF-8 for tools: both conversions on well-formed and broken input, and
// printing to a file and to a stream that cannot be written.
#include <gtest/gtest.h>

#include <cstdio>        // std::fopen
#include <string>        // std::string
#include <system_error>  // std::errc

#include "JwwText.h"
#include "TestSupport.h"

namespace {

TEST(Utf8Text, ConversionsKeepWhatHasAFormAndReplaceWhatHasNone) {
  struct {
    const char* name;
    std::u16string utf16;
    std::string utf8;
  } const both[] = {
      {"empty", u"", ""},
      {"ASCII", u"lgn A-1", "lgn A-1"},
      {"Japanese, half-width katakana", u"配置 図ﾌﾟ", "配置 図ﾌﾟ"},
      {"a pair of surrogates", u"\U0001F600x", "\xF0\x9F\x98\x80x"},
  };
  for (const auto& c : both) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(jwwgaibu::ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(jwwgaibu::FromUtf8(c.utf8), c.utf16);
  }
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(jwwgaibu::ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"),
            "a" + fffd + "b");
  EXPECT_EQ(jwwgaibu::ToUtf8(std::u16string(1, char16_t(0xDC00))), fffd);
  struct {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  } const broken[] = {
      {"a byte that begins nothing", "a\xFF" "b", u"a\uFFFDb"},
      {"an overlong form", "\xC0\x80", u"\uFFFD\uFFFD"},
      {"a sequence cut off at the end", "ab\xE3\x81", u"ab\uFFFD"},
      {"a lone continuation byte", "\x80", u"\uFFFD"},
  };
  for (const auto& c : broken) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(jwwgaibu::FromUtf8(c.utf8), c.utf16);
  }
}

TEST(Utf8Text, PrintWritesTheBytesToAFileAndReportsAStreamItCannotWrite) {
  testsupport::ScratchDir dir;
  const auto file = dir.path() / "out.txt";
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_FALSE(jwwgaibu::Print(out, "配置\n"));
  EXPECT_FALSE(jwwgaibu::Print(out, std::u16string_view(u"図")));
  std::fclose(out);
  EXPECT_EQ(testsupport::ReadFile(file), "配置\n図");

  std::FILE* readOnly = std::fopen(file.string().c_str(), "rb");
  ASSERT_NE(readOnly, nullptr);
  EXPECT_TRUE(jwwgaibu::Print(readOnly, "x"));
  std::fclose(readOnly);
  EXPECT_TRUE(jwwgaibu::Print(nullptr, "x"));
}

#ifndef _WIN32
// A full disk takes the bytes into the stream's buffer and refuses them
// only when they are flushed: that is a failure too, and says so.
TEST(Utf8Text, PrintReportsWhatCannotBeFlushed) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full on this system";
  EXPECT_EQ(jwwgaibu::Print(full, "hq\n"), std::errc::no_space_on_device);
  EXPECT_EQ(jwwgaibu::Print(full, std::u16string_view(u"配置")),
            std::errc::no_space_on_device);
  std::fclose(full);
}
#endif

}  // namespace
