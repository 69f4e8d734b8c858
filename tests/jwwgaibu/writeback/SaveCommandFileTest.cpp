// Saving with a report: the bytes of SaveTempFile, the characters written
// as "?" counted and placed, and a failed save that leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>     // std::sort
#include <filesystem>    // folders and files
#include <string>        // std::string
#include <system_error>  // std::error_code
#include <vector>        // the names of a folder

#include "JwwCodePage.h"
#include "JwwGaibu.h"
#include "JwwWriteBack.h"
#include "TestSupport.h"

namespace {

using testsupport::U16;

// The names in `dir`.
std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception, so an empty result alone does not prove that the folder exists.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    names.push_back(e.path().filename().string());
  // The order of a directory iterator is unspecified; sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Three text lines: code page 932 holds the first, lacks four characters of
// the second and one of the third.
TJGdata Drawing(bool utf8) {
  TJGdata d;
  d.MojiCode = utf8;
  d.S_Init();
  d.S_Text(0, 0, 0, 5, 0, U16("洋室"));
  d.S_Text(0, 0, 0, 5, 0, U16("😀 Ⅻ € é"));
  d.S_Text(0, 0, 0, 5, 0, U16("é"));
  return d;
}

class SaveCommandFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The question marks counted below are those of the host's code page, so it must be in force
    // before anything is saved.
    ASSERT_FALSE(jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage));
  }
  void TearDown() override {
    jwwgaibu::SetFileCodePage(jwwgaibu::kDesktopCodePage);
  }
  testsupport::ScratchDir dir_;
};

TEST_F(SaveCommandFile, WritesTheBytesOfSaveTempFileAndCountsTheQuestionMarks) {
  const struct {
    const char* name;
    bool utf8;
    std::size_t questionMarks;
  } cases[] = {{"code page 932", false, 5}, {"UTF-8", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata d = Drawing(c.utf8);
    const auto file = dir_.path() / "JWC_TEMP_OUT.TXT";
    const jwwgaibu::SaveReport report = jwwgaibu::SaveCommandFile(d, file);
    ASSERT_TRUE(report) << report.error.message();
    // The plain save of the same drawing is the reference for both bytes and size. It comes
    // second, so it also relies on SaveCommandFile leaving the list as it was.
    ASSERT_TRUE(d.SaveTempFile(dir_.path() / "plain.txt"));
    EXPECT_EQ(dir_.Read("JWC_TEMP_OUT.TXT"), dir_.Read("plain.txt"));
    EXPECT_EQ(report.bytes, dir_.Read("plain.txt").size());
    EXPECT_EQ(report.lines, static_cast<std::size_t>(d.t_MemN));
    EXPECT_EQ(report.questionMarks, c.questionMarks);
    // Finds the line with the euro sign, U+20AC, counted from 1: index 1 in the list gives 2. The
    // report uses 0 for no question mark, as in UTF-8, where the line is found but nothing on it
    // is replaced.
    std::size_t line = 0;
    for (int i = 0; i < d.t_MemN; ++i)
      if (d.t_Mem[static_cast<std::size_t>(i)].find(u"\u20AC") !=
          std::u16string::npos)
        line = static_cast<std::size_t>(i) + 1;
    EXPECT_EQ(report.firstQuestionLine, c.questionMarks > 0 ? line : 0u);
    EXPECT_EQ(report.encoding, c.utf8 ? jwwgaibu::CommandEncoding::Utf8
                                      : jwwgaibu::CommandEncoding::CodePage);
    // 65001 is the number Windows gives UTF-8 as a code page.
    EXPECT_EQ(report.codePage, c.utf8 ? 65001 : jwwgaibu::kHostCodePage);
    const std::string said = jwwgaibu::DescribeSave(report);
    // The quoted question mark may appear in the message only when a character was replaced.
    EXPECT_EQ(said.find("\"?\"") != std::string::npos, c.questionMarks > 0)
        << said;
  }
}

TEST_F(SaveCommandFile, InUtf8OnlyALoneSurrogateIsAQuestionMark) {
  TJGdata d;
  d.MojiCode = true;
  d.S_Init();
  d.S_Text(0, 0, 0, 5, 0, U16("😀"));
  // U+DE00 is the second half of the emoji above. In its pair it is written as a character; alone
  // it cannot be.
  d.S_Text(0, 0, 0, 5, 0, std::u16string(u"a") + u'\xDE00');
  const auto report = jwwgaibu::SaveCommandFile(d, dir_.path() / "out.txt");
  ASSERT_TRUE(report);
  EXPECT_EQ(report.questionMarks, 1u);
  EXPECT_EQ(report.firstQuestionLine, 2u);
}

TEST_F(SaveCommandFile, AnEmptyListIsTheOneLineHq) {
  TJGdata d;
  const auto report = jwwgaibu::SaveCommandFile(d, dir_.path() / "out.txt");
  ASSERT_TRUE(report);
  EXPECT_EQ(dir_.Read("out.txt"), "hq\r\n");
  // Counts the line in the file, though no command was ever added; with CR and LF it makes 4
  // bytes.
  EXPECT_EQ(report.lines, 1u);
  EXPECT_EQ(report.bytes, 4u);
}

TEST_F(SaveCommandFile, AFailedSaveLeavesNothingAtTheTargetNorBesideIt) {
  TJGdata d = Drawing(false);
  // A folder that does not exist.
  const auto missing = jwwgaibu::SaveCommandFile(
      d, dir_.path() / "missing" / "JWC_TEMP_OUT.TXT");
  EXPECT_FALSE(missing);
  EXPECT_TRUE(missing.error);
  // A failed save reports no lines, though the list holds three.
  EXPECT_EQ(missing.lines, 0u);
  EXPECT_NE(jwwgaibu::DescribeSave(missing).find("not saved"),
            std::string::npos);
  // Neither the missing folder nor a half-written file may turn up.
  EXPECT_TRUE(Names(dir_.path()).empty());

  // A folder under the target's name is kept as it is.
  std::filesystem::create_directory(dir_.path() / "JWC_TEMP_OUT.TXT");
  // A file inside makes a replaced or emptied folder visible.
  dir_.Write("JWC_TEMP_OUT.TXT/keep.txt", "kept");
  const auto onFolder =
      jwwgaibu::SaveCommandFile(d, dir_.path() / "JWC_TEMP_OUT.TXT");
  EXPECT_FALSE(onFolder);
  EXPECT_EQ(Names(dir_.path()), std::vector<std::string>{"JWC_TEMP_OUT.TXT"});
  EXPECT_EQ(dir_.Read("JWC_TEMP_OUT.TXT/keep.txt"), "kept");
  EXPECT_EQ(d.t_MemN, 3);  // the command list survives
}

TEST_F(SaveCommandFile, AReadOnlyFolderGetsNoFile) {
  const auto folder = dir_.path() / "read-only";
  std::filesystem::create_directory(folder);
  // Reading and entering stay allowed, so the folder can still be listed below; only creating
  // files is denied.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
  {
    // Where permissions do not hold (an administrator), there is nothing to
    // test.
    std::error_code ec;
    // The write may fail quietly; whether the probe exists afterwards decides if the test can run.
    testsupport::WriteFile(folder / "probe", "x");
    if (std::filesystem::exists(folder / "probe", ec)) {
      std::filesystem::remove(folder / "probe", ec);
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
      GTEST_SKIP() << "the folder's permissions are not enforced here";
    }
  }
  TJGdata d = Drawing(false);
  const auto report = jwwgaibu::SaveCommandFile(d, folder / "JWC_TEMP_OUT.TXT");
  EXPECT_FALSE(report);
  EXPECT_TRUE(Names(folder).empty());
  // The checks above are EXPECTs, so this line is reached even when they fail and the folder does
  // not stay read-only.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(SaveCommandFile, ReplacesAnOlderFileWhole) {
  // Much longer than the 4 bytes that replace it: a write over the old content without cutting it
  // off would leave its tail.
  dir_.Write("JWC_TEMP_OUT.TXT",
             "an older command file, much longer than "
             "the new one, that must not show through\r\n");
  TJGdata d;
  ASSERT_TRUE(jwwgaibu::SaveCommandFile(d, dir_.path() / "JWC_TEMP_OUT.TXT"));
  EXPECT_EQ(dir_.Read("JWC_TEMP_OUT.TXT"), "hq\r\n");
  // No temporary file or copy of the old one stays beside the target.
  EXPECT_EQ(Names(dir_.path()), std::vector<std::string>{"JWC_TEMP_OUT.TXT"});
}

}  // namespace
