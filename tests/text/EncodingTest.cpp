// The byte-order marks that choose a text file's encoding, and the line
// breaks of its text.
#include <gtest/gtest.h>

#include <string>       // lines seen
#include <string_view>  // cases
#include <vector>       // lines seen

#include "text/Encoding.h"
#include "text/LineBreaks.h"

namespace {

using t318::text::TextEncoding;

TEST(Encoding, TheMarkChoosesTheEncodingAndGivesItsLength) {
  struct Case {
    std::string_view bytes;
    TextEncoding encoding;
    std::size_t mark;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBFlg0", TextEncoding::Utf8, 3},
      {"\xFF\xFEl\0", TextEncoding::Utf16LE, 2},
      {"\xFE\xFF\0l", TextEncoding::Utf16BE, 2},
      {"lg0", TextEncoding::Legacy, 0},
      {"", TextEncoding::Legacy, 0},
      {"\xEF\xBB", TextEncoding::Legacy, 0},  // a mark cut short is none
      {"\xFF", TextEncoding::Legacy, 0},
  };
  for (const Case& c : cases) {
    std::size_t mark = 99;
    EXPECT_EQ(t318::text::DetectEncoding(c.bytes, mark), c.encoding)
        << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(mark, c.mark) << testing::PrintToString(std::string(c.bytes));
  }
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  t318::text::ForEachLine(text,
                          [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

TEST(LineBreaks, CrLfALoneCrAndALoneLfEachEndOneLine) {
  using L = std::vector<std::string>;
  EXPECT_EQ(Lines("a\r\nb\rc\nd"), (L{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\n\r\nb"), (L{"a", "", "b"}));  // LF, then CR LF
  EXPECT_EQ(Lines("a\r\n"), (L{"a"}));  // a final break opens no line
  EXPECT_EQ(Lines("\n\n"), (L{"", ""}));
  EXPECT_EQ(Lines(""), L{});
  EXPECT_EQ(Lines("a\r"), (L{"a"}));  // a CR cut from its LF
}

}  // namespace
