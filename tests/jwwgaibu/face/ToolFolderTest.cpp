// The tool's folder: the running program's own, whatever the working folder.
#include <gtest/gtest.h>

#include <filesystem>    // folders
#include <system_error>  // the reason

#include "JwwTool.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(ToolFolder, IsTheProgramsFolderNotTheWorkingFolder) {
  const fs::path before = fs::current_path();
  testsupport::ScratchDir elsewhere;
  // The scratch folder replaces the working folder before both calls, so an answer built from the
  // working folder would fail the last check.
  fs::current_path(elsewhere.path());
  // It starts out as an error, so the check that it is empty proves that success clears it.
  std::error_code ec = std::make_error_code(std::errc::io_error);
  const fs::path folder = jwwgaibu::ToolFolder(ec);
  const fs::path plain = jwwgaibu::ToolFolder();
  fs::current_path(before);

  EXPECT_FALSE(ec) << ec.message();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(plain, folder);
  EXPECT_TRUE(fs::is_regular_file(folder / T318_PROGRAM_NAME)) << folder;
  EXPECT_FALSE(fs::equivalent(folder, elsewhere.path()));
}

}  // namespace
