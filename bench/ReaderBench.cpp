// Reading a temp file of 1,000,000 entities, against the floor of reading
// the same bytes, decoding them to UTF-16 and finding every line break.
//
// The files come from scripts/bench-reader.sh, which generates them once and
// passes their folder in T318_BENCH_DATA (or as --data=FOLDER).
#include <benchmark/benchmark.h>

#include <sys/resource.h>  // getrusage
#include <sys/wait.h>      // waitpid
#include <unistd.h>        // fork, pipe

#include <chrono>      // timing the floor
#include <cstdlib>     // std::getenv, _exit
#include <cstring>     // std::strncmp
#include <filesystem>  // input files
#include <fstream>     // /proc/self/status
#include <map>         // measured peaks, by file
#include <string>      // paths

#include "JwwGaibu.h"
#include "platform/TextFile.h"

namespace {

std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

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

// Peak memory that OpenTempFile adds while reading `file`, measured in a
// child process so that nothing the benchmark itself holds counts.
long PeakReadingBytes(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, long> measured;
  if (auto it = measured.find(file); it != measured.end()) return it->second;
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    const long start = ResidentBytes();
    {
      TJGdata d;
      d.OpenTempFile(file);
      rusage usage{};
      ::getrusage(RUSAGE_SELF, &usage);
      const long peak = usage.ru_maxrss * 1024 - start;
      [[maybe_unused]] auto n = ::write(fds[1], &peak, sizeof peak);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  long peak = -1;
  if (child < 0 || ::read(fds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
  ::close(fds[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  measured[file] = peak;
  return peak;
}

// The least that any reader of the file must do.
std::size_t Floor(const std::filesystem::path& file) {
  std::optional<std::string> bytes = detail::ReadFileBytes(file);
  if (!bytes) return 0;
  std::size_t mark = 0;
  const auto encoding = detail::DetectEncoding(*bytes, mark);
  const std::u16string text =
      detail::DecodeText(std::string_view(*bytes).substr(mark), encoding);
  bytes.reset();
  std::size_t lines = 0;
  detail::ForEachLine(text, [&lines](std::u16string_view line) {
    benchmark::DoNotOptimize(line.data());
    ++lines;
  });
  return lines;
}

double FloorSeconds(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, double> measured;
  if (auto it = measured.find(file); it != measured.end()) return it->second;
  double best = 1e300;
  for (int k = 0; k < 3; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Floor(file));
    const std::chrono::duration<double> t =
        std::chrono::steady_clock::now() - t0;
    best = std::min(best, t.count());
  }
  return measured[file] = best;
}

bool Usable(benchmark::State& state, const std::filesystem::path& file) {
  if (std::filesystem::is_regular_file(file)) return true;
  state.SkipWithError(
      ("no input " + file.string() + "; run scripts/bench-reader.sh").c_str());
  return false;
}

void BM_OpenTempFile(benchmark::State& state, const char* encoding) {
  const auto file = Input(encoding);
  if (!Usable(state, file)) return;
  const double size = static_cast<double>(std::filesystem::file_size(file));
  const double floor = FloorSeconds(file);
  const long peak = PeakReadingBytes(file);
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* d = new TJGdata;
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    d->OpenTempFile(file);
    seconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
            .count();
    state.PauseTiming();
    benchmark::DoNotOptimize(d->EntN);
    delete d;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["x_floor"] =
      seconds / static_cast<double>(state.iterations()) / floor;
  state.counters["peak_per_file"] = peak / size;
  state.counters["file_MB"] = size / 1e6;
}

void BM_Floor(benchmark::State& state, const char* encoding) {
  const auto file = Input(encoding);
  if (!Usable(state, file)) return;
  const double size = static_cast<double>(std::filesystem::file_size(file));
  for (auto _ : state) benchmark::DoNotOptimize(Floor(file));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

BENCHMARK_CAPTURE(BM_Floor, cp932, "cp932")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_OpenTempFile, cp932, "cp932")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Floor, utf8, "utf8")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_OpenTempFile, utf8, "utf8")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (const char* env = std::getenv("T318_BENCH_DATA")) DataFolder() = env;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data=", 7) == 0) DataFolder() = argv[i] + 7;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
