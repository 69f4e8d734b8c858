// The C++ figures that the Python benchmark (bench/python_bench.py) holds
// its own against: reading a temp file with ReadTempFile, and re-emitting
// every second entry with Reemit, each the fastest of a few runs, in
// seconds of wall time.
// Usage: capi_timing TEMPFILE [RUNS]
#include <algorithm>  // std::min
#include <chrono>     // steady_clock
#include <cstdio>     // std::printf
#include <cstdlib>    // std::atoi

#include "JwwCodePage.h"
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "JwwReemit.h"

namespace {

template <class F>
double Fastest(int runs, F&& f) {
  double best = 1e300;
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double> took =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: capi_timing TEMPFILE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  if (jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage)) return 1;
  std::size_t entities = 0;
  const double read = Fastest(runs, [&] {
    TJGdata jg;
    const auto report = jwwgaibu::ReadTempFile(jg, argv[1]);
    entities = static_cast<std::size_t>(jg.EntN);
    if (report.verdict != jwwgaibu::ReadVerdict::Whole) std::exit(1);
  });
  TJGdata jg;
  jwwgaibu::ReadTempFile(jg, argv[1]);
  jg.S_Init();
  const double half = Fastest(runs, [&] {
    jg.StopJwwGaibu();
    jwwgaibu::Reemit(jg,
                     [](const jwwgaibu::EntityEntry& e, const TJwwEntAttr&) {
                       return e.position % 2 == 0;
                     });
  });
  std::printf("entities %zu\nread %.6f\nreemit_half %.6f\n", entities, read,
              half);
  return 0;
}
