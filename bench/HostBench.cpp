// The stand-in host's apply and compare on a temp file of 1,000,000
// entities, against the time OpenTempFile takes to read it (at most 1.5 of
// it): the command file is the whole drawing written back (re-emitted and
// read back as the host reads it, outside the measurement), taken by a host
// that replaces the drawing, and by one that adds it (then 1.8 million
// entities after); and a generator's command file of one entity in a
// hundred, added. Times are processor
// time; x_open is the time over OpenTempFile's.
//
// The file is the reader benchmark's input (scripts/bench-reader.sh makes
// it), found in T318_BENCH_DATA or given as --data=FOLDER.
#include <benchmark/benchmark.h>

#include <algorithm>   // std::min
#include <filesystem>  // the input
#include <memory>      // the drawings, read once

#include "BenchData.h"
#include "JwwCommandFile.h"
#include "JwwGaibu.h"
#include "JwwHost.h"
#include "JwwReemit.h"

namespace {

using benchdata::CpuSeconds;
using benchdata::DataFolder;

struct Inputs {
  std::unique_ptr<TJGdata> drawing, commands, few;
  double openSeconds = 1e300;  // the best of three readings
};

const Inputs& Read() {
  static const Inputs inputs = [] {
    Inputs in;
    const auto file = DataFolder() / "reader-cp932.txt";
    for (int k = 0; k < 3; ++k) {
      auto d = std::make_unique<TJGdata>();
      const double t0 = CpuSeconds();
      d->OpenTempFile(file);
      in.openSeconds = std::min(in.openSeconds, CpuSeconds() - t0);
      in.drawing = std::move(d);
    }
    // The whole drawing written back, as a tool that changes nothing does.
    TJGdata writer;
    writer.OpenTempFile(file);
    writer.S_Init();
    writer.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    const auto commandFile =
        std::filesystem::temp_directory_path() / "t318-host-bench-commands.txt";
    writer.SaveTempFile(commandFile);
    in.commands = std::make_unique<TJGdata>();
    jwwgaibu::ReadCommandFile(*in.commands, *in.drawing, commandFile);
    writer.StopJwwGaibu();
    writer.S_Init();
    jwwgaibu::Reemit(writer,
                     [](const jwwgaibu::EntityEntry& e, const TJwwEntAttr&) {
                       return e.position % 100 == 0;
                     });
    writer.SaveTempFile(commandFile);
    in.few = std::make_unique<TJGdata>();
    jwwgaibu::ReadCommandFile(*in.few, *in.drawing, commandFile);
    std::filesystem::remove(commandFile);
    return in;
  }();
  return inputs;
}

void Measure(benchmark::State& state, jwwgaibu::Takes takes, bool few = false) {
  const Inputs& in = Read();
  const TJGdata& commands = few ? *in.few : *in.commands;
  double total = 0;
  int runs = 0;
  std::size_t kept = 0;
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    const TJGdata after = jwwgaibu::ApplyCommands(*in.drawing, commands, takes);
    const jwwgaibu::Comparison change =
        jwwgaibu::CompareDrawings(*in.drawing, after);
    const double t = CpuSeconds() - t0;
    kept = change.total.kept;
    benchmark::DoNotOptimize(kept);
    state.SetIterationTime(t);
    total += t;
    ++runs;
  }
  state.counters["x_open"] = total / runs / in.openSeconds;
  state.counters["entities"] = static_cast<double>(in.drawing->EntN);
  state.counters["kept"] = static_cast<double>(kept);
}

void BM_ApplyAndCompareReplaces(benchmark::State& state) {
  Measure(state, jwwgaibu::Takes::Replaces);
}
void BM_ApplyAndCompareAdds(benchmark::State& state) {
  Measure(state, jwwgaibu::Takes::Adds);
}

void BM_ApplyAndCompareAddsFew(benchmark::State& state) {
  Measure(state, jwwgaibu::Takes::Adds, true);
}

BENCHMARK(BM_ApplyAndCompareReplaces)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ApplyAndCompareAdds)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ApplyAndCompareAddsFew)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchdata::TakeDataFolder(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
