// Writing the command list to the host's command file, and discarding it.
#include <gtest/gtest.h>

#include <filesystem>  // folders in the scratch folder
#include <string>      // std::string

#include "JwwGaibu.h"
#include "TestSupport.h"
#include "sys/TextFile.h"

namespace {

using testsupport::ScratchDir;
using testsupport::U16;

constexpr char kBom[] = "\xEF\xBB\xBF";

class CommandFile : public ::testing::TestWithParam<bool> {
 protected:
  CommandFile() {
    j.MojiCode = GetParam();
    j.S_Init();
  }
  // The bytes of `text` as the file holds them in this encoding: `legacy`
  // for Windows-31J, `utf8` (without the mark) for UTF-8.
  std::string Expect(const std::string& legacy, const std::string& utf8) {
    return GetParam() ? kBom + utf8 : legacy;
  }
  std::string Save() {
    EXPECT_TRUE(j.SaveTempFile(dir.path() / "out.txt"));
    return dir.Read("out.txt");
  }

  ScratchDir dir;
  TJGdata j;
};

TEST_P(CommandFile, EmptyListIsHq) {
  EXPECT_EQ(Save(), Expect("hq\r\n", "hq\r\n"));
  j.S_Col(3, 0);
  j.StopJwwGaibu();
  EXPECT_EQ(Save(), Expect("hq\r\n", "hq\r\n"));
  EXPECT_EQ(j.t_MemN, 0);
}

TEST_P(CommandFile, EveryLineEndsInCrLf) {
  j.S_LGrp(1);
  j.S_Text(0, 0, 0, 1, 0, u"a\"");
  j.S_Line(0, 0, 1, 1);
  EXPECT_EQ(Save(), Expect("lg1\r\nch 0 0 1 0 \"a\"\r\n0 0 1 1\r\n",
                           "lg1\r\nch 0 0 1 0 \"a\"\r\n0 0 1 1\r\n"));
}

TEST_P(CommandFile, JapaneseTextInEitherEncoding) {
  // Full-width letters, a kanji, half-width katakana, and a letter that
  // Windows-31J cannot hold.
  j.S_Font(U16("ＭＳ 明朝"));
  j.S_Text(0, 0, 0, 1, 0, U16("ｱé"));
  EXPECT_EQ(Save(), Expect("cn\"$\x82\x6C\x82\x72 \x96\xBE\x92\xA9\r\n"
                           "ch 0 0 1 0 \"\xB1?\r\n",
                           "cn\"$ＭＳ 明朝\r\nch 0 0 1 0 \"ｱé\r\n"));
}

TEST_P(CommandFile, LineBreaksInsideACommandAreDropped) {
  j.S_Text(0, 0, 0, 1, 0, u"abc\r\nlg5");
  j.S_Font(u"x\ny");
  j.S_Comment(u"\r");
  j.SendMem(u"\n\n");
  EXPECT_EQ(Save(), Expect("ch 0 0 1 0 \"abclg5\r\ncn\"$xy\r\nh#\r\n\r\n",
                           "ch 0 0 1 0 \"abclg5\r\ncn\"$xy\r\nh#\r\n\r\n"));
  // The list keeps the lines as given.
  EXPECT_EQ(j.t_MemN, 4);
  EXPECT_EQ(j.t_Mem[0], u"ch 0 0 1 0 \"abc\r\nlg5");
}

// Many lines, and one longer than the rest together, come out as the whole
// list encoded at once would: Japanese, a surrogate pair, and "é", which
// Windows-31J writes as "?".
TEST_P(CommandFile, ALongListIsWrittenAsOneText) {
  const std::u16string text = U16("配置図 ﾌﾟﾗﾝ \U0001F600 é 12.5");
  std::u16string joined;
  for (int i = 0; i < 30000; ++i) {
    j.S_Text(i % 10, i, -i, 1, 0, text);
    joined += j.t_Mem[static_cast<std::size_t>(j.t_MemN - 1)] + u"\r\n";
  }
  const std::u16string longLine(70000, u'表');
  j.SendMem(longLine);
  joined += longLine + u"\r\n";
  const auto encoding = GetParam() ? t318::text::TextEncoding::Utf8
                                   : t318::text::TextEncoding::Legacy;
  const std::string bytes = t318::sys::EncodeText(joined, encoding);
  EXPECT_TRUE(Save() == Expect(bytes, bytes));
}

TEST_P(CommandFile, SavingKeepsTheListAndReplacesTheFile) {
  j.S_Ten(1, 2);
  const std::string first = Save();
  EXPECT_EQ(Save(), first);
  EXPECT_EQ(j.t_MemN, 1);
  j.S_Ten(3, 4);
  EXPECT_EQ(Save(), Expect("pt 1 2\r\npt 3 4\r\n", "pt 1 2\r\npt 3 4\r\n"));
  dir.Write("out.txt", std::string(4096, 'x'));
  EXPECT_EQ(Save(), Expect("pt 1 2\r\npt 3 4\r\n", "pt 1 2\r\npt 3 4\r\n"));
}

TEST_P(CommandFile, FailureLeavesTheListAndCreatesNothing) {
  j.S_Ten(1, 2);
  const auto missing = dir.path() / "no such folder" / "out.txt";
  EXPECT_FALSE(j.SaveTempFile(missing));
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));

  const auto folder = dir.path() / "a folder";
  std::filesystem::create_directory(folder);
  EXPECT_FALSE(j.SaveTempFile(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  ASSERT_EQ(j.t_MemN, 1);
  EXPECT_EQ(j.t_Mem[0], u"pt 1 2");
  EXPECT_EQ(Save(), Expect("pt 1 2\r\n", "pt 1 2\r\n"));
}

TEST_P(CommandFile, ACountPastTheListWritesOnlyTheList) {
  j.S_Ten(1, 2);
  j.t_MemN = 5000;  // a caller's count past the 1000 entries of the list
  const std::string file = Save();
  EXPECT_EQ(file.rfind(Expect("pt 1 2\r\n\r\n", "pt 1 2\r\n\r\n"), 0), 0u);
  EXPECT_EQ(file.size(), Expect("", "").size() + 8 + 999 * 2);
  j.t_MemN = -3;
  EXPECT_EQ(Save(), Expect("hq\r\n", "hq\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Encodings, CommandFile, ::testing::Bool(),
                         [](const auto& param) {
                           return param.param ? "Utf8" : "Legacy";
                         });

TEST(StopJwwGaibu, ReleasesTheListAndKeepsTheRest) {
  TJGdata j;
  j.S_Init();
  for (int i = 0; i < 1500; ++i) j.S_Ten(i, 0);
  j.S_PLineSet(0, 0, 1, 1);
  j.S_Col(4, 0);
  j.StopJwwGaibu();
  EXPECT_EQ(j.t_MemN, 0);
  EXPECT_EQ(j.t_Mem.capacity(), 0u);
  EXPECT_EQ(j.t_PLineN, 1);
  j.S_Col(4, 0);
  EXPECT_EQ(j.t_MemN, 0);
  j.S_Ten(0, 0);
  EXPECT_EQ(j.t_MemN, 1);
  EXPECT_EQ(j.t_Mem.size(), 1000u);
}

}  // namespace
