// The placement file: what a window is given from it, line by line, and the
// bytes written back, including when writing fails.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>  // setrlimit: a file size limit that writes hit
#endif

#include <array>       // outer frames
#include <climits>     // INT_MIN, INT_MAX
#include <csignal>     // SIGXFSZ
#include <filesystem>  // folders in the file's place
#include <optional>    // a missing file
#include <string>      // file bytes
#include <vector>      // expected calls

#include "FakeWidgets.h"
#include "Placement.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using testsupport::FakeWidgets;
using testsupport::ScratchDir;
using Calls = std::vector<std::string>;

// The calls that come before any value of the file is applied. FakeWidgets records each SetOuter,
// so this list fixes the order of the edges as well as the numbers. Edges the file has no line for
// stay at these values: "100\r\n200\r\n" ends as 100, 200, 320, 240.
const Calls kDefaults = {"SetOuter Left 50", "SetOuter Top 50",
                         "SetOuter Width 320", "SetOuter Height 240"};

// The defaults, then the given values in file order.
Calls DefaultsThen(const Calls& values) {
  Calls calls = kDefaults;
  calls.insert(calls.end(), values.begin(), values.end());
  return calls;
}

// The values are passed as text, so the expected bytes don't depend on any number formatting. The
// last value is closed with CR LF too.
std::string Placement(const char* l, const char* t, const char* w,
                      const char* h) {
  return std::string("\xEF\xBB\xBF") + l + "\r\n" + t + "\r\n" + w + "\r\n" +
         h + "\r\n";
}

// A line that is there but is no whole number gives 0, not the default: "x", "5 ", "1.5" and an
// empty line all do. Leading spaces are skipped and $64 is read as hexadecimal, 6 * 16 + 4 = 100.
// 2147483648 is one too many for 32 bits and gives 0, while -2147483648 still fits. A break at the
// end starts no further line, so "70\r80\r" sets two edges only.
TEST(PlacementFile, ReadsEachLineIntoItsValueAtOnce) {
  const struct {
    const char* name;
    // A std::string with its length given keeps the zero bytes of the UTF-16 cases: two bytes of
    // BOM and six characters of two bytes make 14.
    std::optional<std::string> bytes;  // nullopt: no file
    Calls calls;
  } cases[] = {
      {"no file", std::nullopt, kDefaults},
      {"empty file", "", kDefaults},
      {"as written", Placement("100", "120", "400", "300"),
       DefaultsThen({"SetOuter Left 100", "SetOuter Top 120",
                     "SetOuter Width 400", "SetOuter Height 300"})},
      {"two lines only", "100\r\n200\r\n",
       DefaultsThen({"SetOuter Left 100", "SetOuter Top 200"})},
      {"letter in line 3", "10\r\n20\r\nx\r\n300\r\n",
       DefaultsThen({"SetOuter Left 10", "SetOuter Top 20", "SetOuter Width 0",
                     "SetOuter Height 300"})},
      {"no BOM, LF, no final break", "70\n80\n330\n250",
       DefaultsThen({"SetOuter Left 70", "SetOuter Top 80",
                     "SetOuter Width 330", "SetOuter Height 250"})},
      {"lone CR", "70\r80\r",
       DefaultsThen({"SetOuter Left 70", "SetOuter Top 80"})},
      {"UTF-16LE",
       std::string("\xFF\xFE"
                   "6\0"
                   "0\0\r\0\n\0"
                   "-\0"
                   "7\0",
                   14),
       DefaultsThen({"SetOuter Left 60", "SetOuter Top -7"})},
      {"UTF-16BE",
       std::string("\xFE\xFF\0"
                   "9\0\n\0"
                   "8",
                   8),
       DefaultsThen({"SetOuter Left 9", "SetOuter Top 8"})},
      {"negative values", Placement("-1920", "-50", "400", "300"),
       DefaultsThen({"SetOuter Left -1920", "SetOuter Top -50",
                     "SetOuter Width 400", "SetOuter Height 300"})},
      {"leading spaces and $64", "  120\r\n$64\r\n",
       DefaultsThen({"SetOuter Left 120", "SetOuter Top 100"})},
      {"trailing space, decimal point, empty line", "5 \r\n1.5\r\n\r\n7\r\n",
       DefaultsThen({"SetOuter Left 0", "SetOuter Top 0", "SetOuter Width 0",
                     "SetOuter Height 7"})},
      {"beyond 32 bits", "99999999999\r\n2147483648\r\n-2147483648\r\n",
       DefaultsThen({"SetOuter Left 0", "SetOuter Top 0",
                     "SetOuter Width -2147483648"})},
      {"lines after the fourth", "1\r\n2\r\n330\r\n250\r\n9\r\n9\r\n",
       DefaultsThen({"SetOuter Left 1", "SetOuter Top 2", "SetOuter Width 330",
                     "SetOuter Height 250"})},
      {"garbage bytes", std::string("\x00\xFF\x81\x9F\xFE", 5),
       DefaultsThen({"SetOuter Left 0"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const fs::path file = dir.path() / "t318.dat";
    // An empty string still creates a file, of zero bytes, so that case differs from the one with
    // no file.
    if (c.bytes) dir.Write("t318.dat", *c.bytes);
    FakeWidgets window;
    t318::ReadPlacementFile(file, window);
    // Comparing the calls rather than the final frame also shows that missing lines cause no call
    // at all.
    EXPECT_EQ(window.calls, c.calls);
  }
}

// A folder or an unreadable entry where the file belongs: the defaults.
TEST(PlacementFile, FolderInItsPlaceKeepsTheDefaults) {
  ScratchDir dir;
  fs::create_directory(dir.path() / "t318.dat");
  FakeWidgets window;
  t318::ReadPlacementFile(dir.path() / "t318.dat", window);
  EXPECT_EQ(window.calls, kDefaults);
}

TEST(PlacementFile, WritesTheOuterFrameAsUtf8WithBomAndCrLf) {
  const struct {
    std::array<int, 4> outer;
    std::string bytes;
  } cases[] = {
      {{50, 50, 320, 240}, Placement("50", "50", "320", "240")},
      {{-1920, -7, 0, 1}, Placement("-1920", "-7", "0", "1")},
      {{INT_MIN, INT_MAX, 0, 0},
       Placement("-2147483648", "2147483647", "0", "0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ScratchDir dir;
    // At 39 bytes this is longer than each expected result, the longest having 34, so an old tail
    // left behind would show in the comparison.
    dir.Write("t318.dat", "an older, longer placement file\r\n\r\n\r\n\r\n");
    FakeWidgets window;
    window.outer = c.outer;
    t318::WritePlacementFile(dir.path() / "t318.dat", window);
    EXPECT_EQ(dir.Read("t318.dat"), c.bytes);
    // Writing may only ask for the frame; a recorded call would mean that it moved the window.
    EXPECT_TRUE(window.calls.empty());
    // What was written is what is read back.
    FakeWidgets next;
    // A second window starts with a frame of zeros, so its values can come only from the reading.
    // The width 0 in one case must replace the default 320.
    t318::ReadPlacementFile(dir.path() / "t318.dat", next);
    EXPECT_EQ(next.outer, c.outer);
  }
}

#ifndef _WIN32
// Writing stops after two bytes: the partly written file must not stay, or
// the next start would take its remains for a placement.
TEST(PlacementFile, FailedWriteRemovesTheFile) {
  ScratchDir dir;
  dir.Write("t318.dat", Placement("1", "2", "3", "4"));
  FakeWidgets window;
  window.outer = {100, 120, 400, 300};
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // without privileges.
  rlimit small = old;
  // Two bytes end inside the three-byte BOM, before any value.
  small.rlim_cur = 2;
  // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error instead, so this must precede the lower limit.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit holds for every file the process writes, so nothing is checked until it is lifted.
  t318::WritePlacementFile(dir.path() / "t318.dat", window);
  ::setrlimit(RLIMIT_FSIZE, &old);
  // Restored after the limit, so that the signal is never deadly while the limit is low.
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(fs::exists(dir.path() / "t318.dat"));
}
#endif

// Where no file can be made, nothing that is there is removed either.
TEST(PlacementFile, UnwritablePlaceLeavesWhatIsThere) {
  ScratchDir dir;
  // The folder is empty on purpose: fs::remove would delete an empty folder as readily as a file.
  fs::create_directory(dir.path() / "t318.dat");
  FakeWidgets window;
  t318::WritePlacementFile(dir.path() / "t318.dat", window);
  EXPECT_TRUE(fs::is_directory(dir.path() / "t318.dat"));
  t318::WritePlacementFile(dir.path() / "missing" / "t318.dat", window);
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

// Only the last extension of the file name is replaced, and a name without one gets .dat added.
// The dot in the folder name jw.cad doesn't count.
TEST(PlacementFile, LiesBesideTheExecutable) {
  const std::pair<fs::path, fs::path> cases[] = {
      {"/opt/t318/t318", "/opt/t318/t318.dat"},
      {"/opt/t318/t318.exe", "/opt/t318/t318.dat"},
      {"/opt/jw.cad/my.viewer.exe", "/opt/jw.cad/my.viewer.dat"},
      {"/opt/jw.cad/viewer", "/opt/jw.cad/viewer.dat"},
  };
  for (const auto& [exe, dat] : cases)
    EXPECT_EQ(t318::PlacementFileOf(exe), dat) << exe;
}

}  // namespace
