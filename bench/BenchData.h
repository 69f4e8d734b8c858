// What the benchmarks over generated temp files share: the folder of their
// inputs (T318_BENCH_DATA, or --data=FOLDER), and the process's CPU clock.
#pragma once

#include <cstdlib>     // std::getenv
#include <cstring>     // std::strncmp
#include <ctime>       // clock_gettime
#include <filesystem>  // the folder

namespace benchdata {

inline std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

// Takes the folder from the environment, then from a --data=FOLDER argument.
inline void TakeDataFolder(int argc, char** argv) {
  if (const char* env = std::getenv("T318_BENCH_DATA")) DataFolder() = env;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data=", 7) == 0) DataFolder() = argv[i] + 7;
  }
}

inline double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace benchdata
