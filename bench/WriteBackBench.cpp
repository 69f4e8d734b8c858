// The write-back face on the generator's 1,000,000 typical entities: the loss
// report against the re-emission of the same choice (every entry, and half
// the layers), and saving with a report against SaveTempFile.
#include <benchmark/benchmark.h>

#include <filesystem>  // the command files written

#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "JwwReemit.h"
#include "JwwWriteBack.h"
#include "TempFileGenerator.h"

namespace {

constexpr int kEntities = 1000000;

// The drawing, read once from the generated temp file as the host writes it.
TJGdata& Drawing() {
  // The static initialiser runs on the first call only, so generating, encoding and reading happen
  // once per process, and every benchmark then shares this one object. Each benchmark calls this
  // before its timing loop, which keeps that cost out of the results. The fixed seed 1 gives the
  // same text on each run.
  static TJGdata* drawing = [] {
    auto* d = new TJGdata;
    bench::TempFileContent content;
    const std::string bytes =
        bench::EncodeTempText(bench::GenerateTempText(kEntities, 1, content),
                              bench::TempEncoding::Cp932);
    jwwgaibu::ReadTempBytes(*d, bytes);
    return d;
  }();
  return *drawing;
}

// Every entry, or the layers of the even groups.
jwwgaibu::LayerSet Layers(bool half) {
  jwwgaibu::LayerSet layers;
  // The bit index is group * 16 + layer, so group 2, layer 3 sets bit 35. With `half`, groups 0,
  // 2, ... 14 give 8 * 16 = 128 of the 256 layers.
  for (int g = 0; g < 16; ++g)
    if (!half || g % 2 == 0)
      for (int l = 0; l < 16; ++l)
        layers.set(static_cast<std::size_t>(g * 16 + l));
  return layers;
}

template <bool kHalf>
void BM_Reemit(benchmark::State& state) {
  TJGdata& d = Drawing();
  const jwwgaibu::LayerSet layers = Layers(kHalf);
  for (auto _ : state) {
    d.S_Init();
    jwwgaibu::Reemit(d, layers);
    benchmark::DoNotOptimize(d.t_MemN);
    // Ending the command list is kept out of the measured time; the next pass starts again with
    // S_Init.
    state.PauseTiming();
    d.StopJwwGaibu();
    state.ResumeTiming();
  }
  // Counts all entities of the drawing, even when kHalf chooses fewer, so the rates of both
  // variants share one base.
  state.SetItemsProcessed(state.iterations() * d.EntN);
}

template <bool kHalf>
void BM_Losses(benchmark::State& state) {
  const TJGdata& d = Drawing();
  const jwwgaibu::LayerSet layers = Layers(kHalf);
  for (auto _ : state) {
    const jwwgaibu::LossReport report = jwwgaibu::WhatReemitLoses(d, layers);
    benchmark::DoNotOptimize(report.counts);
    // Set anew on each pass, so the last report's figure is the one shown.
    state.counters["lost"] = static_cast<double>(report.Lost());
  }
  state.SetItemsProcessed(state.iterations() * d.EntN);
}

enum class Save { kTempFile, kCommandFile };

template <Save kSave>
void BM_Save(benchmark::State& state) {
  TJGdata& d = Drawing();
  d.S_Init();
  // The commands are built once before the loop, so only the saving is timed.
  d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  const auto file = std::filesystem::temp_directory_path() /
                    "t318-writeback-bench-JWC_TEMP_OUT.TXT";
  for (auto _ : state) {
    if (kSave == Save::kTempFile) {
      benchmark::DoNotOptimize(d.SaveTempFile(file));
    } else {
      const jwwgaibu::SaveReport report = jwwgaibu::SaveCommandFile(d, file);
      benchmark::DoNotOptimize(report.bytes);
    }
  }
  state.counters["lines"] = d.t_MemN;
  // The file's size stands for every pass, since each saves the same commands; it must be taken
  // before the file is removed.
  state.SetBytesProcessed(
      state.iterations() *
      static_cast<std::int64_t>(std::filesystem::file_size(file)));
  std::filesystem::remove(file);
  d.StopJwwGaibu();
}

BENCHMARK(BM_Reemit<false>)
    ->Name("Reemit_all/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Losses<false>)
    ->Name("WhatReemitLoses_all/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reemit<true>)
    ->Name("Reemit_half_layers/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Losses<true>)
    ->Name("WhatReemitLoses_half_layers/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save<Save::kTempFile>)
    ->Name("SaveTempFile/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save<Save::kCommandFile>)
    ->Name("SaveCommandFile/1M")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
