// The reader's measurement without Google Benchmark, for builds that have
// none for their target (Windows): reading a temp file of 1,000,000
// entities against the floor of reading the same bytes, decoding them to
// UTF-16 and finding every line break, in processor time, and the peak
// memory that reading adds (in a fresh process) over the file's size.
//
// Usage: reader_timing [--data=FOLDER] [--seconds=S]   (FOLDER holds
// reader-cp932.txt and reader-utf8.txt from scripts/bench-reader.sh;
// T318_BENCH_DATA names it too)
#include <cstdio>      // std::printf, popen
#include <cstdlib>     // std::getenv, std::atof
#include <cstring>     // std::strncmp
#include <filesystem>  // input files
#include <optional>    // std::optional
#include <string>      // paths

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>  // K32GetProcessMemoryInfo
#else
#include <ctime>    // clock_gettime
#include <fstream>  // /proc/self/status
#endif

#include "DecodeFloor.h"
#include "JwwGaibu.h"
#include "sys/ExecutablePath.h"
#include "sys/TextFile.h"

namespace {

#ifdef _WIN32
double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto ticks = [](FILETIME t) {
    return static_cast<double>(static_cast<unsigned long long>(t.dwHighDateTime)
                                   << 32 |
                               t.dwLowDateTime);
  };
  return (ticks(kernel) + ticks(user)) * 1e-7;
}

// Working set now and at its peak, in bytes.
void WorkingSet(double& now, double& peak) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  now = static_cast<double>(counters.WorkingSetSize);
  peak = static_cast<double>(counters.PeakWorkingSetSize);
}
#else
double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void WorkingSet(double& now, double& peak) {
  std::ifstream status("/proc/self/status");
  std::string key;
  now = peak = 0;
  while (status >> key) {
    double kb = 0;
    if (key == "VmRSS:" && status >> kb) now = kb * 1024;
    if (key == "VmHWM:" && status >> kb) peak = kb * 1024;
    status.ignore(1 << 16, '\n');
  }
}
#endif

// Peak memory that OpenTempFile adds to this fresh process.
double PeakOfReading(const std::filesystem::path& file) {
  double start = 0;
  double peak = 0;
  WorkingSet(start, peak);
  TJGdata d;
  d.OpenTempFile(file);
  double now = 0;
  WorkingSet(now, peak);
  return peak - start;
}

// Runs this program anew with --peak-of=FILE and reads its answer.
double PeakInFreshProcess(const std::filesystem::path& file) {
  const std::string command = "\"" + t318::sys::ExecutablePath().value_or({}).string() +
                              "\" --peak-of=\"" + file.string() + "\"";
#ifdef _WIN32
  // cmd.exe takes away the outermost quotes of its command.
  std::FILE* child = ::_popen(("\"" + command + "\"").c_str(), "r");
#else
  std::FILE* child = ::popen(command.c_str(), "r");
#endif
  if (child == nullptr) return -1;
  double peak = -1;
  if (std::fscanf(child, "%lf", &peak) != 1) peak = -1;
#ifdef _WIN32
  ::_pclose(child);
#else
  ::pclose(child);
#endif
  return peak;
}

std::size_t Read(const std::filesystem::path& file) {
  TJGdata d;
  d.OpenTempFile(file);
  return static_cast<std::size_t>(d.EntN);
}

// Mean processor seconds of one call, over at least three calls and about
// `seconds` in all.
template <class Work>
double MeanSeconds(Work&& work, double seconds, std::size_t& result) {
  int calls = 0;
  double total = 0;
  while (calls < 3 || total < seconds) {
    const double t0 = CpuSeconds();
    result = work();
    total += CpuSeconds() - t0;
    ++calls;
  }
  return total / calls;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path data;
  double seconds = 2;
  if (const char* env = std::getenv("T318_BENCH_DATA")) data = env;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--peak-of=", 10) == 0) {
      std::printf("%.0f\n", PeakOfReading(argv[i] + 10));
      return 0;
    }
    if (std::strncmp(argv[i], "--data=", 7) == 0) data = argv[i] + 7;
    if (std::strncmp(argv[i], "--seconds=", 10) == 0)
      seconds = std::atof(argv[i] + 10);
  }
  int missing = 0;
  std::printf("%-8s %10s %10s %12s %8s %9s %14s\n", "input", "floor_ms",
              "read_ms", "read_MB/s", "x_floor", "entities", "peak_per_file");
  for (const char* encoding : {"cp932", "utf8"}) {
    const auto file = data / (std::string("reader-") + encoding + ".txt");
    if (!std::filesystem::is_regular_file(file)) {
      std::printf("%-8s no input %s; run scripts/bench-reader.sh\n", encoding,
                  file.string().c_str());
      ++missing;
      continue;
    }
    const double size = static_cast<double>(std::filesystem::file_size(file));
    const double peak = PeakInFreshProcess(file);
    std::size_t lines = 0;
    std::size_t entities = 0;
    const double floor =
        MeanSeconds([&] { return DecodeFloor(file); }, seconds, lines);
    const double read =
        MeanSeconds([&] { return Read(file); }, seconds, entities);
    std::printf("%-8s %10.1f %10.1f %12.1f %8.2f %9zu ", encoding, floor * 1e3,
                read * 1e3, size / read / 1e6, read / floor, entities);
    if (peak >= 0) {
      std::printf("%14.2f\n", peak / size);
    } else {
      std::printf("%14s\n", "n/a");
    }
  }
  return missing == 0 ? 0 : 1;
}
