// Saving a command list of 1,000,000 realistic lines, against the floor of
// encoding the same text once and writing it with one buffered write.
#include <benchmark/benchmark.h>

#include <cstdio>      // std::fopen, std::fwrite
#include <filesystem>  // the output file
#include <string>      // std::u16string

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "sys/TextFile.h"

namespace {

constexpr int kLines = 1000000;

// Coordinates, attribute changes every few entities, and some Japanese texts.
TJGdata& Commands() {
  static TJGdata* j = [] {
    auto* d = new TJGdata;
    d->S_Init();
    const std::u16string text = u"壁の仕上げ ｱｲｳ 寸法 12.5";
    for (int i = 0; d->t_MemN < kLines; ++i) {
      if (i % 40 == 0) {
        d->S_LGrp(i / 40 % 16);
        d->S_Lay(i / 7 % 16);
        d->S_Col(i % 9 + 1, 0);
      }
      const double x = 1000.0 + i * 0.125, y = -250.75 + i % 977 * 1.5;
      if (i % 20 == 0) {
        d->S_Text(0, x, y, 3, 0, text);
      } else if (i % 13 == 0) {
        d->S_Circle(x, y, 12.345678);
      } else {
        d->S_Line(x, y, x + 123.456, y - 78.9);
      }
    }
    return d;
  }();
  return *j;
}

// The same lines as one text with CR LF, as the command file holds them.
const std::u16string& JoinedText(bool utf8) {
  static std::u16string joined[2];
  auto& text = joined[utf8];
  if (text.empty()) {
    const TJGdata& j = Commands();
    if (utf8) text += u'\uFEFF';
    for (int i = 0; i < j.t_MemN; ++i) {
      text += j.t_Mem[i];
      text += u"\r\n";
    }
  }
  return text;
}

std::filesystem::path OutFile() {
  return std::filesystem::temp_directory_path() / "t318-writer-bench.txt";
}

void SaveTempFile(benchmark::State& state) {
  TJGdata& j = Commands();
  j.MojiCode = state.range(0) != 0;
  const auto file = OutFile();
  for (auto _ : state) benchmark::DoNotOptimize(j.SaveTempFile(file));
  state.SetItemsProcessed(state.iterations() * j.t_MemN);
  std::filesystem::remove(file);
}

void Floor(benchmark::State& state) {
  const bool utf8 = state.range(0) != 0;
  const std::u16string& text = JoinedText(utf8);
  const auto encoding =
      utf8 ? t318::text::TextEncoding::Utf8 : t318::text::TextEncoding::Legacy;
  const auto file = OutFile();
  for (auto _ : state) {
    const std::string bytes = t318::sys::EncodeText(text, encoding);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) {
      state.SkipWithError("cannot open the output file");
      break;
    }
    benchmark::DoNotOptimize(std::fwrite(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  state.SetItemsProcessed(state.iterations() * Commands().t_MemN);
  std::filesystem::remove(file);
}

}  // namespace

// Argument: 1 for UTF-8 with its mark, 0 for Windows-31J.
BENCHMARK(Floor)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveTempFile)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
