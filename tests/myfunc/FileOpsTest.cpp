// FileFound and FileRemove: regular files only, and never an exception.
#include <gtest/gtest.h>

#include <filesystem>  // folders, links

#include "MyFunc.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so a test may delete file_ without disturbing
// the others. The folder stays empty.
class FileOpsTest : public ::testing::Test {
 protected:
  FileOpsTest() {
    file_ = dir_.Write("file.txt", "x");
    folder_ = dir_.path() / "folder";
    fs::create_directory(folder_);
  }

  // Links to the file, the folder and nothing; false where the system or
  // its C++ library cannot make symbolic links (MinGW's cannot).
  bool MakeLinks() {
    // The error_code overloads report failure through ec instead of throwing. Each call resets ec,
    // so it is checked after every link; otherwise a later success would hide an earlier failure.
    std::error_code ec;
    fs::create_symlink(file_, dir_.path() / "to-file", ec);
    if (ec) return false;
    fs::create_directory_symlink(folder_, dir_.path() / "to-folder", ec);
    if (ec) return false;
    fs::create_symlink(dir_.path() / "missing", dir_.path() / "dangling", ec);
    return !ec;
  }

  testsupport::ScratchDir dir_;
  fs::path file_;
  fs::path folder_;
};

TEST_F(FileOpsTest, FileFoundTakesExistingFilesOnly) {
  // The path of 5000 characters makes the status query itself fail, where the throwing overloads
  // of std::filesystem would raise an exception.
  const std::pair<fs::path, bool> cases[] = {
      {"", false},
      {file_, true},
      {folder_, false},
      {dir_.path() / "missing", false},
      {dir_.path() / "missing" / "file.txt", false},
      {file_ / "below-a-file", false},
      {fs::path(std::string(5000, 'a')), false},  // too long for the system
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path.string().substr(0, 200));
    EXPECT_EQ(FileFound(path), expected);
  }
}

TEST_F(FileOpsTest, FileFoundCountsALinkByItsTarget) {
  if (!MakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  // Following the link decides the answer: "to-folder" exists but leads to a directory, and the
  // target of "dangling" was never created.
  const std::pair<fs::path, bool> cases[] = {
      {dir_.path() / "to-file", true},
      {dir_.path() / "to-folder", false},
      {dir_.path() / "dangling", false},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path.string());
    EXPECT_EQ(FileFound(path), expected);
  }
}

TEST_F(FileOpsTest, FileRemoveDeletesAFile) {
  EXPECT_TRUE(FileRemove(file_));
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_FALSE(FileRemove(file_));  // already gone
}

TEST_F(FileOpsTest, FileRemoveFailsQuietly) {
  const fs::path cases[] = {
      "",
      folder_,
      dir_.path() / "missing",
      dir_.path() / "missing" / "file.txt",
      file_ / "below-a-file",
      fs::path(std::string(5000, 'a')),
  };
  for (const auto& path : cases) {
    SCOPED_TRACE(path.string().substr(0, 200));
    EXPECT_FALSE(FileRemove(path));
  }
  // folder_ is empty, so a bare fs::remove would have deleted it. These checks show that the
  // refused calls left both entries in place.
  EXPECT_TRUE(fs::is_directory(folder_));
  EXPECT_TRUE(fs::exists(file_));
}

}  // namespace
