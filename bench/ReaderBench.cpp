// Reading a temp file of 1,000,000 entities, with OpenTempFile and with
// ReadTempFile (the same read with its report), against two floors: reading
// the same bytes, decoding them to UTF-16 and finding every line break (the
// decode floor), and reading the bytes and finding every line break without
// decoding (the bytes floor). Times are processor time; x_floor and
// x_bytes_floor are reading over each floor, peak_per_file the memory that
// reading adds, over the file's size.
//
// The files come from scripts/bench-reader.sh, which generates them once and
// passes their folder in T318_BENCH_DATA (or as --data=FOLDER).
#include <benchmark/benchmark.h>

#include <sys/resource.h>  // getrusage
#include <sys/wait.h>      // waitpid
#include <unistd.h>        // fork, execl, pipe

#include <cstdio>      // std::printf
#include <cstdlib>     // std::atol
#include <cstring>     // std::strncmp
#include <filesystem>  // input files
#include <fstream>     // /proc/self/status
#include <map>         // measured peaks, by file
#include <string>      // paths

#include "BenchData.h"
#include "DecodeFloor.h"
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "sys/TextFile.h"

namespace {

using benchdata::CpuSeconds;
using benchdata::DataFolder;

std::filesystem::path Input(const char* encoding) {
  return DataFolder() / (std::string("reader-") + encoding + ".txt");
}

// Resident memory now, in bytes, from /proc/self/status.
long ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      return kb * 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Peak memory that OpenTempFile adds to a fresh process: what this program
// measures when started with --peak-of=FILE.
long PeakOfReading(const char* file) {
  const long start = ResidentBytes();
  TJGdata d;
  d.OpenTempFile(file);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024 - start;
}

// Runs this program anew to measure the peak, so that nothing the benchmark
// itself has allocated and freed (or the allocator's tuning from it) counts.
long PeakReadingBytes(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, long> measured;
  if (auto it = measured.find(file); it != measured.end()) return it->second;
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const std::string arg = "--peak-of=" + file.string();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execl("/proc/self/exe", "reader_bench", arg.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buf[64];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    out.append(buf, n);
  ::close(fds[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  const long peak = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0
                        ? std::atol(out.c_str())
                        : -1;
  measured[file] = peak;
  return peak;
}

// Processor time of this process, in seconds: the machine may be shared, so
// the comparison with the floor leaves out time spent waiting.
// The least that any reader of the file's bytes must do.
std::size_t BytesFloor(const std::filesystem::path& file) {
  const auto bytes = t318::sys::ReadFileBytes(file);
  if (!bytes) return 0;
  std::size_t lines = 0;
  const char* p = bytes->data();
  const char* const end = p + bytes->size();
  for (const char* start = p; p != end; ++p) {
    if (*p != '\r' && *p != '\n') continue;
    benchmark::DoNotOptimize(start);
    ++lines;
    if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
    start = p + 1;
  }
  return lines;
}

// The best of three runs of `floor` on `file`, measured once per file.
template <std::size_t (*FloorOf)(const std::filesystem::path&)>
double FloorSeconds(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, double> measured;
  if (auto it = measured.find(file); it != measured.end()) return it->second;
  double best = 1e300;
  for (int k = 0; k < 3; ++k) {
    const double t0 = CpuSeconds();
    benchmark::DoNotOptimize(FloorOf(file));
    best = std::min(best, CpuSeconds() - t0);
  }
  return measured[file] = best;
}

bool Usable(benchmark::State& state, const std::filesystem::path& file) {
  if (std::filesystem::is_regular_file(file)) return true;
  state.SkipWithError(
      ("no input " + file.string() + "; run scripts/bench-reader.sh").c_str());
  return false;
}

// Reading the file with OpenTempFile, or with ReadTempFile and its report.
void Reading(benchmark::State& state, const char* encoding, bool report) {
  const auto file = Input(encoding);
  if (!Usable(state, file)) return;
  const double size = static_cast<double>(std::filesystem::file_size(file));
  const double floor = FloorSeconds<DecodeFloor>(file);
  const double bytesFloor = FloorSeconds<BytesFloor>(file);
  const long peak = PeakReadingBytes(file);
  double seconds = 0;
  int entities = 0;
  for (auto _ : state) {
    auto* d = new TJGdata;
    const double t0 = CpuSeconds();
    if (report) {
      const jwwgaibu::ReadReport r = jwwgaibu::ReadTempFile(*d, file);
      benchmark::DoNotOptimize(r.verdict);
    } else {
      d->OpenTempFile(file);
    }
    const double t = CpuSeconds() - t0;
    entities = d->EntN;
    delete d;
    seconds += t;
    state.SetIterationTime(t);
  }
  const double mean = seconds / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["x_floor"] = mean / floor;
  state.counters["x_bytes_floor"] = mean / bytesFloor;
  state.counters["entities_per_s"] = entities / mean;
  state.counters["peak_per_file"] = peak / size;
  state.counters["file_MB"] = size / 1e6;
}

void BM_OpenTempFile(benchmark::State& state, const char* encoding) {
  Reading(state, encoding, false);
}

void BM_ReadTempFile(benchmark::State& state, const char* encoding) {
  Reading(state, encoding, true);
}

void BM_Floor(benchmark::State& state, const char* encoding) {
  const auto file = Input(encoding);
  if (!Usable(state, file)) return;
  const double size = static_cast<double>(std::filesystem::file_size(file));
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    benchmark::DoNotOptimize(DecodeFloor(file));
    state.SetIterationTime(CpuSeconds() - t0);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_BytesFloor(benchmark::State& state, const char* encoding) {
  const auto file = Input(encoding);
  if (!Usable(state, file)) return;
  const double size = static_cast<double>(std::filesystem::file_size(file));
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    benchmark::DoNotOptimize(BytesFloor(file));
    state.SetIterationTime(CpuSeconds() - t0);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

BENCHMARK_CAPTURE(BM_BytesFloor, cp932, "cp932")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Floor, cp932, "cp932")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_OpenTempFile, cp932, "cp932")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_ReadTempFile, cp932, "cp932")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_BytesFloor, utf8, "utf8")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Floor, utf8, "utf8")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_OpenTempFile, utf8, "utf8")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_ReadTempFile, utf8, "utf8")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--peak-of=", 10) == 0) {
    std::printf("%ld\n", PeakOfReading(argv[1] + 10));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchdata::TakeDataFolder(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
