// The chosen code page of files without a byte-order mark: the host's
// CP932 on any desktop, other pages and UTF-8, and a page this system
// cannot convert, which changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>  // std::getenv
#include <string>   // file contents

#include "JwwCodePage.h"
#include "JwwGaibu.h"
#include "TestSupport.h"

#ifdef _WIN32
#include <windows.h>  // GetACP
#endif

namespace {

using testsupport::ReadFile;
using testsupport::ScratchDir;
using testsupport::U8;

// "配置" in Windows-31J.
constexpr const char* kHaichi932 = "\x94\x7a\x92\x75";

class CodePage : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_FALSE(jwwgaibu::SetFileCodePage(jwwgaibu::kDesktopCodePage));
  }
  // Reads `bytes` as a temp file and returns the name of layer group 0.
  std::string GroupName(const std::string& bytes, bool* mojiCode = nullptr) {
    TJGdata d;
    EXPECT_TRUE(d.OpenTempFile(dir.Write("JWC_TEMP.TXT", bytes)));
    if (mojiCode != nullptr) *mojiCode = d.MojiCode;
    return U8(d.LGrpName[0]);
  }
  ScratchDir dir;
};

TEST_F(CodePage, TheHostsPageReadsAndWritesWindows31JOnAnyDesktop) {
  EXPECT_EQ(jwwgaibu::FileCodePage(), jwwgaibu::kDesktopCodePage);
  const std::string temp = std::string("lgn") + kHaichi932 + "\n";
#ifdef _WIN32
  // The entry run without a Japanese locale must see another code page.
  if (std::getenv("T318_FOREIGN_CODE_PAGE") != nullptr) {
    EXPECT_NE(::GetACP(), 932u);
  }
  // On a desktop of another code page the host's names are garbled...
  if (::GetACP() != 932) {
    EXPECT_NE(GroupName(temp), "配置");
  }
#endif
  // ... unless the tool chooses the host's page.
  ASSERT_FALSE(jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage));
  EXPECT_EQ(jwwgaibu::FileCodePage(), 932);
  bool mojiCode = true;
  EXPECT_EQ(GroupName(temp, &mojiCode), "配置");
  EXPECT_FALSE(mojiCode);

  TJGdata d;
  ASSERT_TRUE(d.OpenTempFile(dir.Write("JWC_TEMP.TXT", temp)));
  d.S_Init();
  d.S_Comment(u"配置");
  ASSERT_TRUE(d.SaveTempFile(dir.path() / "out.txt"));
  EXPECT_NE(ReadFile(dir.path() / "out.txt").find(kHaichi932),
            std::string::npos);
}

TEST_F(CodePage, OtherPagesAndUtf8) {
  ASSERT_FALSE(jwwgaibu::SetFileCodePage(1252));
  EXPECT_EQ(GroupName("lgnCaf\xE9\n"), "Café");

  // UTF-8 without a mark, read in the chosen page: the command file is
  // written in that page too, again without a mark.
  ASSERT_FALSE(jwwgaibu::SetFileCodePage(65001));
  bool mojiCode = true;
  EXPECT_EQ(GroupName("lgn配置\n", &mojiCode), "配置");
  EXPECT_FALSE(mojiCode);
  TJGdata d;
  d.S_Init();
  d.S_Comment(u"配置");
  ASSERT_TRUE(d.SaveTempFile(dir.path() / "out.txt"));
  EXPECT_EQ(ReadFile(dir.path() / "out.txt"), "h#配置\r\n");
}

// A tool that reads the host's file in 932 and then chooses 1252 reads
// and writes the next file in 1252, in the same process.
TEST_F(CodePage, ASecondPageChosenAfterAReadIsUsedByReadingAndWriting) {
  ASSERT_FALSE(jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage));
  EXPECT_EQ(GroupName(std::string("lgn") + kHaichi932 + "\n"), "配置");

  ASSERT_FALSE(jwwgaibu::SetFileCodePage(1252));
  TJGdata d;
  ASSERT_TRUE(d.OpenTempFile(dir.Write("JWC_TEMP.TXT", "lgnCaf\xE9\n")));
  EXPECT_EQ(U8(d.LGrpName[0]), "Café");
  d.S_Init();
  d.S_Comment(d.LGrpName[0]);
  ASSERT_TRUE(d.SaveTempFile(dir.path() / "out.txt"));
  EXPECT_EQ(ReadFile(dir.path() / "out.txt"), "h#Caf\xE9\r\n");

  // And back: the host's page again reads its names.
  ASSERT_FALSE(jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage));
  EXPECT_EQ(GroupName(std::string("lgn") + kHaichi932 + "\n"), "配置");
}

TEST_F(CodePage, APageThisSystemCannotConvertChangesNothing) {
  ASSERT_FALSE(jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage));
  for (const int page : {-1, 1, 12345, 99999}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(jwwgaibu::SetFileCodePage(page), std::errc::invalid_argument);
    EXPECT_EQ(jwwgaibu::FileCodePage(), 932);
  }
  EXPECT_EQ(GroupName(std::string("lgn") + kHaichi932 + "\n"), "配置");
}

}  // namespace
