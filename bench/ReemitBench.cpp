// Re-emission of a large drawing: every entity one by one (S_EntAll) against
// curve lines gathered into polyline groups (S_EntAllp), and the same through
// a choice that takes every entry (Reemit), on the same drawing.
#include <benchmark/benchmark.h>

#include "BuiltDrawing.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"

namespace {

using benchdrawing::Drawing;

enum class Way { kMembers, kChoice };

template <bool kCurves, Way kWay>
void BM_Reemit(benchmark::State& state) {
  TJGdata& d = Drawing();
  const jwwgaibu::EntryChoice all = [](const jwwgaibu::EntityEntry&,
                                       const TJwwEntAttr&) { return true; };
  for (auto _ : state) {
    d.S_Init();
    if (kWay == Way::kChoice)
      jwwgaibu::Reemit(
          d, all, {},
          kCurves ? jwwgaibu::Curves::AsPolylines : jwwgaibu::Curves::AsLines);
    else if (kCurves)
      d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    else
      d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    benchmark::DoNotOptimize(d.t_MemN);
    state.PauseTiming();
    state.counters["lines"] = d.t_MemN;
    d.StopJwwGaibu();  // the command list would otherwise grow forever
    state.ResumeTiming();
  }
  int curveLines = 0;
  for (int i = 0; i < d.EntLineN; ++i)
    curveLines += d.EntLine[static_cast<std::size_t>(i)].CrvNo > 0 ? 1 : 0;
  state.counters["curve_share"] = static_cast<double>(curveLines) / d.EntN;
  state.SetItemsProcessed(state.iterations() * d.EntN);
}

BENCHMARK(BM_Reemit<false, Way::kMembers>)
    ->Name("S_EntAll/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reemit<true, Way::kMembers>)
    ->Name("S_EntAllp/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reemit<false, Way::kChoice>)
    ->Name("Reemit_all/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reemit<true, Way::kChoice>)
    ->Name("Reemit_all_polylines/1M")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
