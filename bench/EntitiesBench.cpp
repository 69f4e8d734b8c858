// Visiting every entity of a large drawing: ForEachEntity with a generic and
// with an overloaded callable, against the switch over kind codes that a
// tool would otherwise write by hand.
#include <benchmark/benchmark.h>

#include <cstddef>  // std::size_t

#include "BuiltDrawing.h"
#include "JwwEntities.h"
#include "JwwGaibu.h"

namespace {

using benchdrawing::Drawing;

// The work done per entity: a little arithmetic on its attributes.
inline void Use(const TJwwEntAttr& att, long long& sum) {
  // Colour 3 on layer 2 adds 3 * 3 + 2 = 11. All three benchmarks go through here, so their times
  // differ only in how each record is reached.
  sum += att.Col * 3 + att.Lay;
}

// True when `no` can index `list`. It must lie below both the stated count and the vector's real
// size: with count 5 and three stored records, 4 passes the first test and fails the second.
template <class T>
bool In(const std::vector<T>& list, int count, int no) {
  return no >= 0 && no < count && static_cast<std::size_t>(no) < list.size();
}

void BM_HandSwitch(benchmark::State& state) {
  // The first call builds the drawing and later calls return the same object, so calling it before
  // the loop keeps the construction out of the timing.
  const TJGdata& d = Drawing();
  for (auto _ : state) {
    long long sum = 0;
    for (int i = 0; i < d.EntN; ++i) {
      const TJwwEntNo e = d.EntNo[static_cast<std::size_t>(i)];
      // A negative number would wrap to a huge index here, so `n` may be used only after In() has
      // accepted `e.no`.
      const auto n = static_cast<std::size_t>(e.no);
      // Each kind code has its own vector and count, and a case must name the matching pair in
      // both the check and the access.
      switch (e.yn) {
        case 1:
          if (In(d.EntLine, d.EntLineN, e.no)) Use(d.EntLine[n].att, sum);
          break;
        case 2:
          if (In(d.EntCirc, d.EntCircN, e.no)) Use(d.EntCirc[n].att, sum);
          break;
        case 3:
          if (In(d.EntArc, d.EntArcN, e.no)) Use(d.EntArc[n].att, sum);
          break;
        case 4:
          if (In(d.EntText, d.EntTextN, e.no)) Use(d.EntText[n].att, sum);
          break;
        case 5:
          if (In(d.EntPnt, d.EntPntN, e.no)) Use(d.EntPnt[n].att, sum);
          break;
        case 6:
          if (In(d.EntMark, d.EntMarkN, e.no)) Use(d.EntMark[n].att, sum);
          break;
        case 7:
          if (In(d.EntDim, d.EntDimN, e.no)) Use(d.EntDim[n].att, sum);
          break;
        case 8:
          if (In(d.EntBlk, d.EntBlkN, e.no)) Use(d.EntBlk[n].att, sum);
          break;
        case 9:
          if (In(d.EntSld2, d.EntSld2N, e.no)) Use(d.EntSld2[n].att, sum);
          break;
        case 10:
          if (In(d.EntSld3, d.EntSld3N, e.no)) Use(d.EntSld3[n].att, sum);
          break;
        case 11:
          if (In(d.EntSld4, d.EntSld4N, e.no)) Use(d.EntSld4[n].att, sum);
          break;
        case 12:
          if (In(d.EntSldC, d.EntSldCN, e.no)) Use(d.EntSldC[n].att, sum);
          break;
        case 13:
          if (In(d.EntSldE, d.EntSldEN, e.no)) Use(d.EntSldE[n].att, sum);
          break;
        case 14:
          if (In(d.EntSldO, d.EntSldON, e.no)) Use(d.EntSldO[n].att, sum);
          break;
        case 15:
          if (In(d.EntSldG, d.EntSldGN, e.no)) Use(d.EntSldG[n].att, sum);
          break;
        // An unknown kind adds nothing to the sum, though it still counts as an item below.
        default:
          break;
      }
    }
    // Without a use of the sum the optimizer could drop the whole walk.
    benchmark::DoNotOptimize(sum);
  }
  // Items are entities, passes times EntN, which makes the rates of the three benchmarks
  // comparable.
  state.SetItemsProcessed(state.iterations() * d.EntN);
}

void BM_ForEachEntity(benchmark::State& state) {
  const TJGdata& d = Drawing();
  for (auto _ : state) {
    long long sum = 0;
    jwwgaibu::ForEachEntity(d, [&](const auto& r) { Use(r.att, sum); });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * d.EntN);
}

void BM_ForEachEntityOverloaded(benchmark::State& state) {
  const TJGdata& d = Drawing();
  for (auto _ : state) {
    long long sum = 0;
    // Both lambdas accept a text record equally well, and overload resolution then prefers the
    // non-template one; other kinds fall to the generic lambda.
    jwwgaibu::ForEachEntity(
        d, jwwgaibu::Overloaded{[&](const TJwwEntText& t) { Use(t.att, sum); },
                                [&](const auto& r) { Use(r.att, sum); }});
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * d.EntN);
}

// The 1M in the names is plain text and has to follow kEntities by hand.
BENCHMARK(BM_HandSwitch)->Name("hand_switch/1M")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForEachEntity)
    ->Name("ForEachEntity/1M")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForEachEntityOverloaded)
    ->Name("ForEachEntity_overloaded/1M")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
