// Faults from outside: files that vanish, disks that fill, paths that are the
// wrong kind of thing, and arguments no caller should pass but some will.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>         // AT_EMPTY_PATH
#include <sys/mount.h>     // mount, umount2
#include <sys/resource.h>  // setrlimit
#include <sys/stat.h>      // fstatat
#include <unistd.h>        // truncate

#include <cstdio>  // std::snprintf

#include <csignal>  // SIGXFSZ
#endif

#include <algorithm>   // std::count
#include <atomic>      // the race's stop flag
#include <cerrno>      // errno
#include <cinttypes>   // std::strtoumax
#include <climits>     // INT_MIN, INT_MAX
#include <cmath>       // NaN, infinity
#include <cstdlib>     // std::getenv
#include <filesystem>  // paths
#include <limits>      // std::numeric_limits
#include <numeric>     // std::accumulate
#include <optional>    // what a read gave
#include <string>      // std::string
#include <thread>      // the file that comes and goes
#include <vector>      // value lists

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/EscapeScope.h"
#include "support/KindCounts.h"
#include "sys/FileIO.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDir;

constexpr char kTempFile[] =
    "lg1 2\r\nlgnG\r\nly3 11\r\nlynL\r\n0 0 1 1\r\nci 0 0 5\r\n"
    "ch 0 0 1 0 \"text\r\n";

// The whole observable state of the command writer and the entity lists, to
// show that a failed operation changed nothing.
struct Snapshot {
  explicit Snapshot(const TJGdata& j)
      : mem(j.t_Mem.begin(), j.t_Mem.begin() + j.t_MemN),
        entities(j.EntN),
        lines(j.EntLineN) {}
  bool operator==(const Snapshot&) const = default;
  std::vector<std::u16string> mem;
  int entities;
  int lines;
};

#ifndef _WIN32
// Limits the size of the files this process writes and ignores the signal
// that going past it sends, so that the write fails instead; both are put
// back when the object goes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return active_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
  bool active_ = false;
};
#endif

void FillCommands(TJGdata& j, int lines) {
  j.S_Init();
  for (int i = 0; i < lines; ++i) j.S_Line(i, 0, i, 1000.125 + i);
}

// Reads the same name again and again while another thread makes the file
// appear and disappear: every read either takes the whole file or nothing.
// Reading goes on until both have happened, so that neither branch goes
// untested.
TEST(FaultTest, FileThatVanishesWhileItIsRead) {
  ScratchDir dir;
  const fs::path present = dir.Write("JWC_TEMP.TXT", kTempFile);
  const fs::path away = dir.path() / "away.txt";
  std::atomic<bool> stop{false};
  std::thread toggler([&] {
    std::error_code ec;
    while (!stop) {
      fs::rename(present, away, ec);
      fs::rename(away, present, ec);
    }
  });
  int read = 0;
  int missed = 0;
  for (int i = 0; i < 200000 && (read == 0 || missed == 0); ++i) {
    TJGdata j;
    if (j.OpenTempFile(present)) {
      ++read;
      ASSERT_EQ(j.EntN, 3);
      ASSERT_EQ(j.LGrpName[1], u"G");
    } else {
      ++missed;
      ASSERT_EQ(j.EntN, 0);
      ASSERT_EQ(j.LGrpStat[1], 0);
      ASSERT_FALSE(j.MojiCode);
    }
  }
  stop = true;
  toggler.join();
  EXPECT_GT(read, 0) << "the file was never read";
  EXPECT_GT(missed, 0) << "the file was never gone";
}

#ifndef _WIN32
// The size check of the file reader, taken over: when armed, the file is cut
// to `shrinkTo` bytes right after its size was asked, so that the size said
// is more than the file holds when it is read.
std::atomic<long> shrinkTo{-1};
std::atomic<int> shrunk{0};
}  // namespace

extern "C" int fstat(int fd, struct stat* st) noexcept {
  const int rc = ::fstatat(fd, "", st, AT_EMPTY_PATH);
  const long to = shrinkTo.exchange(-1);
  if (rc == 0 && to >= 0 && S_ISREG(st->st_mode)) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    if (::truncate(link, to) == 0) ++shrunk;
  }
  return rc;
}

namespace {

// A file cut short between its size check and its read is read as it then
// is, never with bytes from nowhere after its end.
TEST(FaultTest, FileThatShrinksBetweenItsSizeAndItsRead) {
  ScratchDir dir;
  std::string full;
  for (int i = 0; full.size() < 100000; ++i)
    full += "ci " + std::to_string(i) + " 0 5\r\n";
  const std::size_t cut = full.rfind("ci ", full.size() / 3);
  const fs::path file = dir.Write("JWC_TEMP.TXT", full);

  shrunk = 0;
  shrinkTo = static_cast<long>(cut);
  const auto bytes = t318::sys::ReadFileBytes(file);
  ASSERT_EQ(shrunk, 1) << "the reader no longer asks fstat for the size";
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), cut);
  EXPECT_TRUE(full.compare(0, cut, *bytes) == 0);

  dir.Write("JWC_TEMP.TXT", full);
  shrunk = 0;
  shrinkTo = static_cast<long>(cut);
  TJGdata j;
  ASSERT_TRUE(j.OpenTempFile(file));
  ASSERT_EQ(shrunk, 1);
  EXPECT_EQ(j.EntN, std::count(full.begin(), full.begin() + cut, '\n'));
}
#endif

TEST(FaultTest, CommandFileWhoseFolderIsAFile) {
  ScratchDir dir;
  const fs::path file = dir.Write("plain.txt", "keep");
  TJGdata j;
  FillCommands(j, 3);
  const Snapshot before(j);
  EXPECT_FALSE(j.SaveTempFile(file / "out.txt"));
  EXPECT_EQ(dir.Read("plain.txt"), "keep");
  EXPECT_EQ(Snapshot(j), before);
}

#ifndef _WIN32
// /dev/full takes the open and refuses every write. The device itself must
// survive the clean-up of a failed write.
TEST(FaultTest, FullDeviceFailsAndIsLeftAlone) {
  ASSERT_TRUE(fs::is_character_file("/dev/full"));
  for (bool utf8 : {false, true}) {
    TJGdata j;
    j.MojiCode = utf8;
    FillCommands(j, 2000);
    const Snapshot before(j);
    EXPECT_FALSE(j.SaveTempFile("/dev/full"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(Snapshot(j), before);
  }
}

// A small memory-backed disk that fills up half way through the file: the
// partly written file is removed. Needs the right to mount (root in CI).
TEST(FaultTest, DiskFullRemovesThePartlyWrittenFile) {
  ScratchDir dir;
  const fs::path mountPoint = dir.path() / "small";
  fs::create_directory(mountPoint);
  if (::mount("t318-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small disk here (errno " << errno << ")";
  const fs::path target = mountPoint / "out.txt";
  TJGdata j;
  FillCommands(j, 20000);  // far more than 64 KiB
  const Snapshot before(j);
  EXPECT_FALSE(j.SaveTempFile(target));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(Snapshot(j), before);
  // A file that fits is written in full on the same disk.
  TJGdata small;
  FillCommands(small, 10);
  EXPECT_TRUE(small.SaveTempFile(target));
  EXPECT_GT(fs::file_size(target), 0u);
  ::umount2(mountPoint.c_str(), MNT_DETACH);
}
#endif

// A limit on the size of files this process writes (RLIMIT_FSIZE on Linux;
// under Wine the test's own entry runs the program under the same limit, so
// Wine's WriteFile fails half way): the write stops part way through and
// the partly written file is removed. Needs no privileges.
TEST(FaultTest, FileSizeLimitRemovesThePartlyWrittenFile) {
  constexpr std::uintmax_t kLimit = 64 * 1024;
#ifdef _WIN32
  const char* limit = std::getenv("T318_FILE_SIZE_LIMIT");
  if (limit == nullptr || std::strtoumax(limit, nullptr, 10) != kLimit)
    GTEST_SKIP() << "runs in its own ctest entry, under a file size limit of "
                 << kLimit << " bytes";
#else
  FileSizeLimit limit(kLimit);
  ASSERT_TRUE(limit.active()) << "setrlimit: errno " << errno;
#endif
  ScratchDir dir;
  const fs::path target = dir.path() / "out.txt";
  for (bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8);
    TJGdata j;
    j.MojiCode = utf8;
    FillCommands(j, 20000);  // far more than the limit
    const Snapshot before(j);
    EXPECT_FALSE(j.SaveTempFile(target));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(Snapshot(j), before);
  }
  // A file below the limit is written in full.
  TJGdata small;
  FillCommands(small, 10);
  EXPECT_TRUE(small.SaveTempFile(target));
  EXPECT_GT(fs::file_size(target), 0u);
  EXPECT_LT(fs::file_size(target), kLimit);
}

// Every writer, adder and setter with extreme integers and non-finite reals;
// the sanitizer build turns any signed overflow or stray access into a
// failure. Afterwards the lists must still be consistent and everything must
// re-emit and save.
TEST(FaultTest, ExtremeArgumentsEverywhere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double max = std::numeric_limits<double>::max();
  const std::vector<int> ints = {INT_MIN, INT_MIN + 1, -1,          0,      1,
                                 10,      16,          INT_MAX - 1, INT_MAX};
  const std::vector<double> reals = {nan, inf,  -inf,   max, -max,
                                     0.0, -0.0, 1e-320, 1.0};
  const testsupport::EscapeScope escape(testsupport::NeverHeld);
  ScratchDir dir;
  TJGdata j;
  j.WidF = true;
  j.S_Init();
  for (int n : ints) {
    SCOPED_TRACE(n);
    j.CurWid = n;
    j.CurMjs = n;
    j.CurCol = n;
    j.CurLtp = n;
    j.S_LGrp(n), j.S_Lay(n), j.S_Col(n, 1), j.S_Col(n, 0);
    j.S_Ltp(n, 1), j.S_Ltp(n, 0), j.S_Wid(n), j.S_Mbs(n), j.S_PCol(n, 1);
    j.S_SCol(n), j.S_SColRGB(n, n, n), j.S_Attr(n), j.S_Attr(n, n, n, n, n);
    j.S_Mjs(n, 1, 1, 0, n, 1), j.S_Mark(0, 0, 1, 0, n);
    j.S_SolidC(0, 0, 1, 1, 0, 0, 1, n), j.S_SolidD(0, 0, 1, 1, 0, 0, 1, n);
    j.S_Text(n, 0, 0, 1, 0, u"t");
    j.A_LGrp(n), j.A_Lay(n), j.A_Col(n, 1), j.A_Ltp(n, 1), j.A_Wid(n);
    j.A_Mjs(n, 1, 1, 0, n, 1), j.A_Mbs(n), j.A_PCol(n, 1), j.A_SCol(n);
    j.A_SColRGB(n, n, n), j.A_Attr(n);
    const TJwwEntAttr at{n, n, n, n, n, n, n};
    j.A_Line(at, 0, 0, 1, 1), j.A_Mark(at, 0, 0, 0, 0, n);
    j.A_Text(at, n, 0, 0, 1, 0, u"t");
    j.A_SolidC(at, 0, 0, 1, 1, 0, 0, 1, n), j.A_SolidD(0, 0, 1, 1, 0, 0, 1, n);
    j.S_EntAll(n, n, n, n, n, n, n, n);
    j.S_EntAllp(n, n, n, n, n, n, n, n);
  }
  for (double r : reals) {
    SCOPED_TRACE(r);
    j.AreaX1 = r;
    j.S_Area();
    j.S_Line(r, 0, 1, r), j.S_PLineSet(r, r, 0, 1), j.S_Ten(r, r);
    j.S_Mark(r, r, r, r, 0), j.S_Circle(r, r, r);
    j.S_Arc(r, r, r, r, r, r, r), j.S_Text(0, r, r, r, r, u"t");
    j.S_Dim(0, 0, r, r, 0, 0, r, 1, u""), j.S_Dim(r, r, 0, 0, 0, 0, 1, 0, u"");
    j.S_Solid2(r, 0, 1, r), j.S_Solid3(r, 0, 1, r, 2, 2);
    j.S_Solid4(r, 0, 1, r, 2, 2, r, 3), j.S_SolidC(r, r, r, r, r, r, r, 0);
    j.S_SolidD(r, r, r, r, r, r, r, 100), j.S_SolidO(r, r, r, r, r, r, r, r);
    j.S_SolidG(0, 0, r, 1, 0, 0, 1, r / 2);
    j.S_Mjs(0, r, r, r, 1, 0);
    j.A_Mjs(0, r, r, r, 1, 0);
    j.A_Line(r, 0, 1, r), j.A_Ten(r, r), j.A_Mark(r, r, r, r, 0);
    j.A_Circle(r, r, r), j.A_Arc(r, r, r, r, r, r, r);
    j.A_Text(0, r, r, r, r, u"t"), j.A_Dim(0, 0, r, r, 0, 0, r, 1, u" ");
    j.A_Dim(r, r, 0, 0, 0, 0, 1, 0, u""), j.A_Solid2(r, 0, 1, r);
    j.A_Solid3(r, 0, 1, r, 2, 2), j.A_Solid4(r, 0, 1, r, 2, 2, r, 3);
    j.A_SolidC(r, r, r, r, r, r, r, 0), j.A_SolidD(r, r, r, r, r, r, r, 100);
    j.A_SolidO(r, r, r, r, r, r, r, r), j.A_SolidG(0, 0, r, 1, 0, 0, 1, r / 2);
  }
  j.S_PLine();

  const testsupport::KindCounts counts = testsupport::CountsByKind(j);
  EXPECT_EQ(j.EntN, std::accumulate(counts.begin(), counts.end(), 0));
  j.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  j.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  for (bool utf8 : {false, true}) {
    j.MojiCode = utf8;
    const fs::path out = dir.path() / (utf8 ? "u.txt" : "c.txt");
    EXPECT_TRUE(j.SaveTempFile(out));
    // What was written is read back without harm.
    TJGdata back;
    EXPECT_TRUE(back.OpenTempFile(out));
  }
  // The lowest layer number is written as its 32 bits, unsigned.
  TJGdata fresh;
  fresh.S_Init();
  fresh.S_Lay(INT_MIN);
  ASSERT_EQ(fresh.t_MemN, 1);
  EXPECT_EQ(fresh.t_Mem[0], u"ly80000000");
}

}  // namespace
