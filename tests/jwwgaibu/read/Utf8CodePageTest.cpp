// The reader on a Windows whose ANSI code page is UTF-8 (65001): a file
// without a byte-order mark is read in the code page, and a character cut
// off reads as it does when the whole file is decoded first. The program's
// manifest asks for that code page.
#include <windows.h>

#include "ReaderFixture.h"

namespace readertest {
namespace {

TEST_F(Reader, CutOffCharactersInTheUtf8CodePage) {
  ASSERT_EQ(::GetACP(), static_cast<UINT>(CP_UTF8));
  std::string ones;
  for (int k = 0; k < 398; ++k) ones += " 1";
  struct {
    const char* name;
    std::string bytes;
    std::string text;  // of the one text or the group's name
  } const cases[] = {
      {"line break", "ch 0 0 1 0 \"ab\xE3\x81\nci 0 0 1\n", "ab\uFFFD\uFFFD"},
      {"end of file", "ch 0 0 1 0 \"ab\xE3\x81", "ab\uFFFD"},
      {"last line of more than 400 fields", "lgn" + ones + " ab\xE3\x81 x\xE3",
       ones + " ab\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("c.txt", c.bytes)));
    EXPECT_FALSE(data.MojiCode);
    const std::string text =
        U8(data.EntTextN == 1 ? data.EntText[0].st : data.LGrpName[0]);
    // The long name's ones are left out of a failure's message.
    const std::size_t from = text.starts_with(ones) ? ones.size() : 0;
    EXPECT_EQ(text.substr(from), c.text.substr(from));
  }
}

}  // namespace
}  // namespace readertest
