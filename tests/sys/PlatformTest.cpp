// The platform layer's own promises, the same on every system: the legacy
// code page's lead bytes, the executable's path, whole-file buffers, and
// file and folder names in Japanese.
#include <gtest/gtest.h>

#include <filesystem>  // folders and files
#include <string>      // std::string

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/NullDevice.h"
#include "sys/ExecutablePath.h"
#include "sys/FileBuffer.h"
#include "sys/TextFile.h"

namespace {

namespace fs = std::filesystem;
using testsupport::kNullDevice;
using testsupport::ScratchDir;

// Windows-31J: the host's code page, and Windows' ANSI code page 932.
TEST(PlatformTest, LegacyLeadBytesAreThoseOfWindows31J) {
  const auto& lead = t318::sys::LegacyLeadBytes();
  for (unsigned b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(lead[b], (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
  }
}

TEST(PlatformTest, ExecutablePathNamesThisProgram) {
  const fs::path exe = t318::sys::ExecutablePath().value_or({});
  EXPECT_TRUE(exe.is_absolute()) << exe.string();
  EXPECT_TRUE(fs::is_regular_file(exe)) << exe.string();
  EXPECT_EQ(exe.stem(), "sys_test");
}

// Several pages and a part, so that whole pages can be handed back.
std::string PageSpanningContent() {
  std::string content;
  for (int i = 0; content.size() < 5 * 4096 + 123; ++i)
    content += "line " + std::to_string(i) + "\r\n";
  return content;
}

TEST(PlatformTest, FileBufferReadsRegularFilesWhole) {
  ScratchDir dir;
  const std::string content = PageSpanningContent();
  for (const std::string& bytes : {content, std::string(), std::string("x")}) {
    const auto buffer = t318::sys::FileBuffer::Read(dir.Write("f.txt", bytes));
    ASSERT_TRUE(buffer.has_value());
    EXPECT_TRUE(buffer->bytes() == bytes);
  }
  fs::create_directory(dir.path() / "folder");
  // Each failure with the system's reason.
  const struct {
    fs::path path;
    std::errc reason;
  } failing[] = {
      {fs::path(), std::errc::no_such_file_or_directory},
      {dir.path() / "folder", std::errc::is_a_directory},
      {dir.path() / "missing", std::errc::no_such_file_or_directory},
      {dir.path() / "no" / "such", std::errc::no_such_file_or_directory},
      {dir.path() / testsupport::TooLongName(), std::errc::filename_too_long},
      {kNullDevice, std::errc::invalid_argument},
  };
  for (const auto& c : failing) {
    SCOPED_TRACE(c.path.string());
    const auto buffer = t318::sys::FileBuffer::Read(c.path);
    ASSERT_FALSE(buffer.has_value());
    EXPECT_EQ(buffer.error(), c.reason) << buffer.error().message();
  }
}

TEST(PlatformTest, FileBufferKeepsWhatFollowsTheReleasedPages) {
  ScratchDir dir;
  const std::string content = PageSpanningContent();
  auto read = t318::sys::FileBuffer::Read(dir.Write("f.txt", content));
  ASSERT_TRUE(read.has_value());
  t318::sys::FileBuffer buffer = std::move(*read);
  // Onwards, as the reader goes: the bytes from the offset on are kept.
  for (const std::size_t offset :
       {std::size_t{100}, std::size_t{4096}, std::size_t{4096},
        std::size_t{2 * 4096 + 7}, content.size() - 1}) {
    SCOPED_TRACE(offset);
    buffer.ReleaseBefore(offset);
    ASSERT_EQ(buffer.bytes().size(), content.size());
    EXPECT_TRUE(buffer.bytes().substr(offset) ==
                std::string_view(content).substr(offset));
  }
  buffer.ReleaseBefore(content.size() + 4096);  // past the end: the end
  EXPECT_EQ(buffer.bytes().size(), content.size());
}

// The host puts its tools wherever the user keeps them: a folder and file
// names in Japanese read, write, test and remove like any other.
TEST(PlatformTest, JapaneseFolderAndFileNames) {
  ScratchDir dir;
  const fs::path folder = dir.path() / fs::path(u8"図面 フォルダ");
  ASSERT_TRUE(fs::create_directory(folder));
  const fs::path temp = folder / "JWC_TEMP.TXT";
  ASSERT_FALSE(t318::sys::WriteFileBytes(
      temp, "lg1\r\nlgn\x90\x7D\x96\xCA\r\n0 0 1 1\r\n"));  // "図面"
  EXPECT_TRUE(FileFound(temp));

  TJGdata j;
  ASSERT_TRUE(j.OpenTempFile(temp));
  EXPECT_EQ(j.LGrpName[1], testsupport::U16("図面"));
  EXPECT_EQ(j.EntLineN, 1);
  j.S_Init();
  j.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  const fs::path commands = folder / fs::path(u8"コマンド.txt");
  ASSERT_TRUE(j.SaveTempFile(commands));
  EXPECT_TRUE(FileFound(commands));
  ASSERT_TRUE(j.SaveTempFile(dir.path() / "plain.txt"));
  EXPECT_EQ(t318::sys::ReadFileBytes(commands), dir.Read("plain.txt"));
  EXPECT_NE(dir.Read("plain.txt").find("0 0 1 1\r\n"), std::string::npos);
  EXPECT_TRUE(FileRemove(commands));
  EXPECT_FALSE(fs::exists(commands));
  EXPECT_TRUE(FileRemove(temp));
  EXPECT_FALSE(FileRemove(folder));
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
