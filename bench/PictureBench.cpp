// The picture library on a temp file of 1,000,000 entities, against the time
// OpenTempFile takes to read it: the census (at most 0.1 of it), the grey
// backdrop of the tooltips' thumbnails, the thumbnail of the largest layer
// and of a layer holding every entity (at most 0.25 of it), the first
// tooltip (at most 0.3 of it), and the SVG of the whole drawing with its
// bytes per entity (at most 140). Times are processor time; x_open is the time
// over OpenTempFile's.
//
// The file is the reader benchmark's input (scripts/bench-reader.sh makes
// it), found in T318_BENCH_DATA or given as --data=FOLDER.
#include <benchmark/benchmark.h>

#include <cstdio>      // a counting sink for the SVG (fopencookie)
#include <filesystem>  // the input
#include <memory>      // the drawings, read once

#include "BenchData.h"
#include "JwwCensus.h"
#include "JwwGaibu.h"
#include "JwwPicture.h"
#include "JwwSvg.h"

namespace {

using benchdata::CpuSeconds;
using benchdata::DataFolder;

std::filesystem::path Input() { return DataFolder() / "reader-cp932.txt"; }

// The drawing, and the best of three readings of it.
struct Read {
  std::unique_ptr<TJGdata> data;
  double seconds = 1e300;
};

const Read& Drawing() {
  static const Read read = [] {
    Read r;
    for (int k = 0; k < 3; ++k) {
      auto d = std::make_unique<TJGdata>();
      const double t0 = CpuSeconds();
      d->OpenTempFile(Input());
      r.seconds = std::min(r.seconds, CpuSeconds() - t0);
      r.data = std::move(d);
    }
    return r;
  }();
  return read;
}

// The same drawing with every entity moved to group 0, layer 0.
const TJGdata& AllOnOneLayer() {
  static const std::unique_ptr<TJGdata> one = [] {
    auto d = std::make_unique<TJGdata>();
    d->OpenTempFile(Input());
    auto move = [](auto& list, int n) {
      for (int i = 0; i < n; ++i) {
        list[static_cast<std::size_t>(i)].att.LGrp = 0;
        list[static_cast<std::size_t>(i)].att.Lay = 0;
      }
    };
    move(d->EntLine, d->EntLineN);
    move(d->EntCirc, d->EntCircN);
    move(d->EntArc, d->EntArcN);
    move(d->EntText, d->EntTextN);
    move(d->EntPnt, d->EntPntN);
    move(d->EntMark, d->EntMarkN);
    move(d->EntDim, d->EntDimN);
    move(d->EntBlk, d->EntBlkN);
    move(d->EntSld2, d->EntSld2N);
    move(d->EntSld3, d->EntSld3N);
    move(d->EntSld4, d->EntSld4N);
    move(d->EntSldC, d->EntSldCN);
    move(d->EntSldE, d->EntSldEN);
    move(d->EntSldO, d->EntSldON);
    move(d->EntSldG, d->EntSldGN);
    return d;
  }();
  return *one;
}

bool Usable(benchmark::State& state) {
  if (std::filesystem::is_regular_file(Input())) return true;
  state.SkipWithError(
      ("no input " + Input().string() + "; run scripts/bench-reader.sh")
          .c_str());
  return false;
}

constexpr jwwpicture::Rect kTooltip{0, 0, 240, 180};

// Runs `work` under manual processor time and reports it against reading.
template <class Work>
void Measure(benchmark::State& state, Work&& work) {
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    work();
    const double t = CpuSeconds() - t0;
    seconds += t;
    state.SetIterationTime(t);
  }
  state.counters["x_open"] =
      seconds / static_cast<double>(state.iterations()) / Drawing().seconds;
  state.counters["open_ms"] = Drawing().seconds * 1e3;
}

void BM_Census(benchmark::State& state) {
  if (!Usable(state)) return;
  const TJGdata& d = *Drawing().data;
  Measure(state, [&] { benchmark::DoNotOptimize(jwwpicture::TakeCensus(d)); });
  state.counters["entities"] = d.EntN;
}

void BM_ThumbnailBackdrop(benchmark::State& state) {
  if (!Usable(state)) return;
  const TJGdata& d = *Drawing().data;
  const auto census = jwwpicture::TakeCensus(d);
  std::size_t primitives = 0;
  Measure(state, [&] {
    const jwwpicture::Thumbnails t(d, census, kTooltip);
    primitives = t.Backdrop().primitives.size();
  });
  state.counters["primitives"] = static_cast<double>(primitives);
}

// The layer with the most entities of the typical drawing.
void BM_ThumbnailLargestLayer(benchmark::State& state) {
  if (!Usable(state)) return;
  const TJGdata& d = *Drawing().data;
  const auto census = jwwpicture::TakeCensus(d);
  std::size_t largest = 0;
  for (std::size_t l = 0; l < census.layers.size(); ++l) {
    if (census.layers[l].total > census.layers[largest].total) largest = l;
  }
  const jwwpicture::Thumbnails t(d, census, kTooltip);
  jwwpicture::LayerSet chosen;
  chosen.set(largest);
  std::size_t primitives = 0;
  Measure(state, [&] { primitives = t.Overlay(chosen).primitives.size(); });
  state.counters["entities"] = census.layers[largest].total;
  state.counters["primitives"] = static_cast<double>(primitives);
}

// A layer holding every entity: its whole thumbnail, backdrop included.
void BM_ThumbnailOneLayerOfAll(benchmark::State& state) {
  if (!Usable(state)) return;
  const TJGdata& d = AllOnOneLayer();
  const auto census = jwwpicture::TakeCensus(d);
  std::size_t primitives = 0;
  Measure(state, [&] {
    const jwwpicture::Thumbnails t(d, census, kTooltip);
    primitives = t.Overlay(jwwpicture::OneLayer(0, 0)).primitives.size();
  });
  state.counters["entities"] = census.layers[0].total;
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_ThumbnailOverlayOfAll(benchmark::State& state) {
  if (!Usable(state)) return;
  const TJGdata& d = AllOnOneLayer();
  const auto census = jwwpicture::TakeCensus(d);
  const jwwpicture::Thumbnails t(d, census, kTooltip);
  Measure(state, [&] {
    benchmark::DoNotOptimize(t.Overlay(jwwpicture::OneLayer(0, 0)));
  });
}

// The first tooltip of a drawing: the layer index, the region, the grey
// backdrop and the overlay of the largest layer (at most 0.3 of reading).
void BM_FirstTooltip(benchmark::State& state) {
  if (!Usable(state)) return;
  const TJGdata& d = *Drawing().data;
  const auto census = jwwpicture::TakeCensus(d);
  std::size_t largest = 0;
  for (std::size_t l = 0; l < census.layers.size(); ++l) {
    if (census.layers[l].total > census.layers[largest].total) largest = l;
  }
  jwwpicture::LayerSet chosen;
  chosen.set(largest);
  Measure(state, [&] {
    const jwwpicture::Thumbnails t(d, census, kTooltip);
    benchmark::DoNotOptimize(t.Overlay(chosen));
  });
}

// Bytes written to a sink that only counts them.
ssize_t CountBytes(void* cookie, const char*, size_t size) {
  *static_cast<std::size_t*>(cookie) += size;
  return static_cast<ssize_t>(size);
}

void BM_SvgOfAll(benchmark::State& state) {
  if (!Usable(state)) return;
  const TJGdata& d = *Drawing().data;
  std::size_t bytes = 0;
  cookie_io_functions_t io{};
  io.write = CountBytes;
  std::FILE* sink = ::fopencookie(&bytes, "wb", io);
  std::size_t runs = 0;
  Measure(state, [&] {
    jwwpicture::WriteSvg(d, jwwpicture::AllLayers(), sink);
    ++runs;
  });
  std::fclose(sink);
  state.counters["bytes_per_entity"] =
      static_cast<double>(bytes) / static_cast<double>(runs) / d.EntN;
}

BENCHMARK(BM_Census)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ThumbnailBackdrop)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ThumbnailLargestLayer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ThumbnailOneLayerOfAll)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ThumbnailOverlayOfAll)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_FirstTooltip)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SvgOfAll)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchdata::TakeDataFolder(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
