// Writes a realistic temp file of N entities, for the reader's benchmark and
// for trying the tools on large drawings. What the file holds goes to
// standard error, as the reader must find it.
// Usage: gen_temp_file --entities N --encoding cp932|utf8 --out FILE [--seed S]
#include <charconv>      // std::from_chars
#include <cstdint>       // std::uint64_t
#include <cstdio>        // std::fprintf
#include <string>        // the file's text and bytes
#include <string_view>   // arguments
#include <system_error>  // std::errc

#include "TempFileGenerator.h"
#include "sys/TextFile.h"

namespace {

template <class T>
bool Parse(std::string_view s, T& value) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

int Usage() {
  std::fprintf(stderr,
               "usage: gen_temp_file --entities N --encoding cp932|utf8 "
               "--out FILE [--seed S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int entities = -1;
  std::uint64_t seed = 1;
  std::string_view encoding, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i], value = argv[i + 1];
    bool ok = true;
    if (option == "--entities")
      ok = Parse(value, entities) && entities >= 0;
    else if (option == "--seed")
      ok = Parse(value, seed);
    else if (option == "--encoding")
      encoding = value;
    else if (option == "--out")
      out = value;
    else
      ok = false;
    if (!ok) return Usage();
  }
  if (argc % 2 == 0 || entities < 0 || out.empty() ||
      (encoding != "cp932" && encoding != "utf8"))
    return Usage();

  bench::TempFileContent content;
  const std::string bytes =
      bench::EncodeTempText(bench::GenerateTempText(entities, seed, content),
                            encoding == "utf8" ? bench::TempEncoding::Utf8
                                               : bench::TempEncoding::Cp932);
  if (const std::error_code error =
          t318::sys::WriteFileBytes(std::string(out), bytes)) {
    std::fprintf(stderr, "gen_temp_file: cannot write %s: %s\n",
                 std::string(out).c_str(), error.message().c_str());
    return 1;
  }
  std::fprintf(stderr, "gen_temp_file: bytes=%zu lines=%d entities=%d",
               bytes.size(), content.lines, content.entities);
  for (int k = 1; k < 16; ++k)
    std::fprintf(stderr, " %s=%d", bench::kKindNames[k], content.kinds[k]);
  std::fprintf(stderr, " polyline_runs=%d run_lines=%d\n", content.polylines,
               content.polylineLines);
  return 0;
}
