// What only Windows has: the ANSI code page, read-only and hidden files,
// files held open by another handle with its own sharing, named pipes and
// device names.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>        // the time a removal is allowed
#include <filesystem>    // folders and files
#include <fstream>       // a file in a folder
#include <string>        // std::string
#include <system_error>  // std::errc
#include <thread>        // a handle let go a moment later

#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "sys/FileBuffer.h"
#include "sys/FileIO.h"
#include "sys/TextFile.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDir;

class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE h) : h_(h) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  void Close() {
    if (valid()) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

// Another program's handle on `file`, reading it and sharing as `share` says.
HANDLE OpenForOthers(const fs::path& file, DWORD access, DWORD share) {
  return ::CreateFileW(file.c_str(), access, share, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A command list of a few lines, with Japanese text in Windows-31J.
TJGdata Commands() {
  TJGdata j;
  j.S_Init();
  j.S_Line(0, 0, 1, 1);
  j.S_Text(0, 0, 0, 1, 0, testsupport::U16("図面"));
  return j;
}

constexpr char kCommandBytes[] = "0 0 1 1\r\nch 0 0 1 0 \"\x90\x7D\x96\xCA\r\n";

// The tests run in Wine with LANG=ja_JP.UTF-8, where the ANSI code page is
// 932, as on a Japanese Windows; every Windows-31J case here and in the
// other programs depends on that.
TEST(WindowsFileTest, TheAnsiCodePageIsWindows31J) {
  EXPECT_EQ(::GetACP(), 932u)
      << "run the tests with LANG and LC_ALL set to ja_JP.UTF-8";
}

TEST(WindowsFileTest, CommandsAreWrittenInTheAnsiCodePage) {
  ScratchDir dir;
  TJGdata j = Commands();
  ASSERT_TRUE(j.SaveTempFile(dir.path() / "out.txt"));
  EXPECT_EQ(dir.Read("out.txt"), kCommandBytes);
}

// A read-only command file is neither written nor removed: the system
// refuses both, and the save reports the failure.
TEST(WindowsFileTest, ReadOnlyCommandFileStaysAsItWas) {
  ScratchDir dir;
  const fs::path file = dir.Write("out.txt", "older commands\r\n");
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  TJGdata j = Commands();
  EXPECT_FALSE(j.SaveTempFile(file));
  EXPECT_EQ(dir.Read("out.txt"), "older commands\r\n");
  EXPECT_FALSE(FileRemove(file));
  EXPECT_TRUE(FileFound(file));

  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(j.SaveTempFile(file));
  EXPECT_EQ(dir.Read("out.txt"), kCommandBytes);
}

// A hidden command file is rewritten like any other.
TEST(WindowsFileTest, HiddenCommandFileIsRewritten) {
  ScratchDir dir;
  const fs::path file = dir.Write("out.txt", std::string(5000, 'x'));
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
  TJGdata j = Commands();
  EXPECT_TRUE(j.SaveTempFile(file));
  EXPECT_EQ(dir.Read("out.txt"), kCommandBytes);
  EXPECT_TRUE(FileRemove(file));
}

// Another program reads the command file and lets nobody write it: the save
// fails and leaves the file, which the system will not delete either.
TEST(WindowsFileTest, FileHeldOpenWithoutWriteSharingIsNotSaved) {
  ScratchDir dir;
  const fs::path file = dir.Write("out.txt", "older commands\r\n");
  OwnedHandle other(OpenForOthers(file, GENERIC_READ, FILE_SHARE_READ));
  ASSERT_TRUE(other.valid());
  TJGdata j = Commands();
  EXPECT_FALSE(j.SaveTempFile(file));
  EXPECT_EQ(dir.Read("out.txt"), "older commands\r\n");
  EXPECT_FALSE(FileRemove(file));
  // Reading it along with the other program works.
  EXPECT_EQ(t318::sys::ReadFileBytes(file), "older commands\r\n");

  other.Close();
  EXPECT_TRUE(j.SaveTempFile(file));
  EXPECT_EQ(dir.Read("out.txt"), kCommandBytes);
}

// Another program reads the command file and lets others write it: the
// save replaces the whole content, which the other handle then reads.
TEST(WindowsFileTest, FileHeldOpenWithWriteSharingIsSaved) {
  ScratchDir dir;
  const fs::path file = dir.Write("out.txt", std::string(5000, 'x'));
  OwnedHandle other(
      OpenForOthers(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE));
  ASSERT_TRUE(other.valid());
  TJGdata j = Commands();
  EXPECT_TRUE(j.SaveTempFile(file));
  EXPECT_EQ(dir.Read("out.txt"), kCommandBytes);
  char seen[64] = {};
  DWORD n = 0;
  ASSERT_TRUE(::ReadFile(other.get(), seen, sizeof seen, &n, nullptr));
  EXPECT_EQ(std::string(seen, n), kCommandBytes);
}

// The host may still hold its temp file; reading shares it either way, and
// a file that the host holds exclusively reads as nothing.
TEST(WindowsFileTest, TempFileHeldOpenByAnotherProgram) {
  ScratchDir dir;
  const fs::path file = dir.Write("JWC_TEMP.TXT", "lg3\r\n0 0 1 1\r\n");
  {
    OwnedHandle writer(OpenForOthers(file, GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE));
    ASSERT_TRUE(writer.valid());
    TJGdata j;
    EXPECT_TRUE(j.OpenTempFile(file));
    EXPECT_EQ(j.EntLineN, 1);
  }
  OwnedHandle exclusive(OpenForOthers(file, GENERIC_READ | GENERIC_WRITE, 0));
  ASSERT_TRUE(exclusive.valid());
  TJGdata j;
  EXPECT_FALSE(j.OpenTempFile(file));
  EXPECT_EQ(j.EntN, 0);
  EXPECT_FALSE(t318::sys::ReadFileBytes(file).has_value());
}

// A file another program holds without sharing it is refused with the
// reason a tool reports, "permission denied" on every system, and never
// the system's own code of a sharing violation.
TEST(WindowsFileTest, AFileHeldByAnotherProgramIsPermissionDenied) {
  ScratchDir dir;
  const fs::path file = dir.Write("JWC_TEMP.TXT", "lg3\r\n0 0 1 1\r\n");
  OwnedHandle exclusive(OpenForOthers(file, GENERIC_READ | GENERIC_WRITE, 0));
  ASSERT_TRUE(exclusive.valid());
  const auto read = t318::sys::ReadFileBytes(file);
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error(), std::errc::permission_denied)
      << read.error().message();
  EXPECT_EQ(t318::sys::WriteFileBytes(file, "hq\r\n"),
            std::errc::permission_denied);
  TJGdata j;
  const jwwgaibu::ReadReport r = jwwgaibu::ReadTempFile(j, file);
  EXPECT_EQ(r.error, std::errc::permission_denied);
  EXPECT_EQ(jwwgaibu::VerdictReason(r),
            "cannot be read: " +
                std::make_error_code(std::errc::permission_denied).message());
}

// A folder whose file another program still holds, as the stand-in host's
// scratch folder holds the tool a moment after it ended: removed once the
// file is let go within the time allowed, kept with the reason when not.
TEST(WindowsFileTest, AFolderIsRemovedOnceItsFileIsLetGo) {
  ScratchDir dir;
  const fs::path folder = dir.path() / "scratch";
  fs::create_directory(folder);
  const fs::path file = folder / "tool.exe";
  { std::ofstream(file) << "MZ"; }

  OwnedHandle held(OpenForOthers(file, GENERIC_READ, 0));
  ASSERT_TRUE(held.valid());
  EXPECT_TRUE(static_cast<bool>(
      t318::sys::RemoveTreePatiently(folder, std::chrono::milliseconds(100))));
  EXPECT_TRUE(fs::exists(file));

  std::thread letGo([&held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    held.Close();
  });
  const std::error_code ec =
      t318::sys::RemoveTreePatiently(folder, std::chrono::seconds(5));
  letGo.join();
  EXPECT_FALSE(static_cast<bool>(ec)) << ec.message();
  EXPECT_FALSE(fs::exists(folder));
}

// A named pipe is refused at once, without waiting for its writer, and is
// never written as a command file.
TEST(WindowsFileTest, NamedPipeIsNotAFile) {
  const std::wstring name =
      L"\\\\.\\pipe\\t318-test-" + std::to_wstring(::GetCurrentProcessId());
  OwnedHandle server(::CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
      PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr));
  ASSERT_TRUE(server.valid());
  const fs::path pipe(name);
  EXPECT_FALSE(t318::sys::ReadFileBytes(pipe).has_value());
  EXPECT_FALSE(t318::sys::FileBuffer::Read(pipe).has_value());
  TJGdata j;
  EXPECT_FALSE(j.OpenTempFile(pipe));
  EXPECT_FALSE(FileFound(pipe));
  TJGdata commands = Commands();
  EXPECT_FALSE(commands.SaveTempFile(pipe));
}

// Device names are no files, in any folder and with any extension.
TEST(WindowsFileTest, DeviceNamesAreNotFiles) {
  ScratchDir dir;
  for (const fs::path& device : {fs::path("NUL"), dir.path() / "NUL"}) {
    SCOPED_TRACE(device.string());
    EXPECT_FALSE(FileFound(device));
    EXPECT_FALSE(t318::sys::ReadFileBytes(device).has_value());
    TJGdata j = Commands();
    EXPECT_FALSE(j.SaveTempFile(device));
    EXPECT_FALSE(FileRemove(device));
  }
}

}  // namespace
