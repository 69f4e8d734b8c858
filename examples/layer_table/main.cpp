// report: the layer table of a temp file, with the number of entities of
// each kind on every layer that holds any.
// Usage: layer_table [path of JWC_TEMP.TXT]
//   (without a path: JWC_TEMP.TXT in the program's own folder)
#include <array>         // the counts per layer and kind
#include <cstdio>        // std::printf
#include <filesystem>    // std::filesystem::path
#include <string>        // std::string
#include <string_view>   // std::u16string_view
#include <system_error>  // std::error_code

#ifdef _WIN32
#include <windows.h>  // GetModuleFileNameW, SetConsoleOutputCP
#endif

#include "JwwGaibu.h"

namespace {

// The folder of this program: the host writes JWC_TEMP.TXT there.
std::filesystem::path ToolFolder() {
#ifdef _WIN32
  std::array<wchar_t, 32768> buffer{};
  const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), buffer.size());
  if (n == 0 || n >= buffer.size()) return {};
  return std::filesystem::path(buffer.data()).parent_path();
#else
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
#endif
}

// UTF-16 to UTF-8 for the terminal: the library hands out UTF-16 only.
std::string Utf8(std::u16string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    const int n = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(n == 1 ? c : kLead[n] | (c >> (6 * (n - 1))));
    for (int k = n - 2; k >= 0; --k)
      out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
  }
  return out;
}

// Entities per layer (group * 16 + layer) and kind (1..15).
using Counts = std::array<std::array<int, 16>, jwwgaibu::kLayerCount>;

template <class List>
void Count(const List& list, int n, int kind, Counts& counts) {
  for (int i = 0; i < n; ++i) {
    const TJwwEntAttr& a = list[i].att;
    if (a.LGrp >= 0 && a.LGrp < 16 && a.Lay >= 0 && a.Lay < 16)
      ++counts[a.LGrp * 16 + a.Lay][kind];
  }
}

constexpr const char* kKinds[16] = {"",        "lines",   "circles", "arcs",
                                    "texts",   "points",  "marks",   "dims",
                                    "blocks",  "solids2", "solids3", "solids4",
                                    "solidsC", "solidsE", "solidsO", "solidsG"};
constexpr const char* kDigits = "0123456789ABCDEF";

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  SetConsoleOutputCP(CP_UTF8);  // the names are printed in UTF-8
#endif
  const std::filesystem::path file =
      argc > 1 ? std::filesystem::path(argv[1]) : ToolFolder() / "JWC_TEMP.TXT";
  TJGdata jg;
  if (!jg.OpenTempFile(file))
    std::printf("(no temp file read from %s; showing the defaults)\n",
                file.string().c_str());

  Counts counts{};
  Count(jg.EntLine, jg.EntLineN, jwwgaibu::kEntLine, counts);
  Count(jg.EntCirc, jg.EntCircN, jwwgaibu::kEntCirc, counts);
  Count(jg.EntArc, jg.EntArcN, jwwgaibu::kEntArc, counts);
  Count(jg.EntText, jg.EntTextN, jwwgaibu::kEntText, counts);
  Count(jg.EntPnt, jg.EntPntN, jwwgaibu::kEntPnt, counts);
  Count(jg.EntMark, jg.EntMarkN, jwwgaibu::kEntMark, counts);
  Count(jg.EntDim, jg.EntDimN, jwwgaibu::kEntDim, counts);
  Count(jg.EntBlk, jg.EntBlkN, jwwgaibu::kEntBlk, counts);
  Count(jg.EntSld2, jg.EntSld2N, jwwgaibu::kEntSld2, counts);
  Count(jg.EntSld3, jg.EntSld3N, jwwgaibu::kEntSld3, counts);
  Count(jg.EntSld4, jg.EntSld4N, jwwgaibu::kEntSld4, counts);
  Count(jg.EntSldC, jg.EntSldCN, jwwgaibu::kEntSldC, counts);
  Count(jg.EntSldE, jg.EntSldEN, jwwgaibu::kEntSldE, counts);
  Count(jg.EntSldO, jg.EntSldON, jwwgaibu::kEntSldO, counts);
  Count(jg.EntSldG, jg.EntSldGN, jwwgaibu::kEntSldG, counts);

  std::printf("entities: %d\n", jg.EntN);
  for (int g = 0; g < 16; ++g) {
    std::printf("[%c] %-24s state %d\n", kDigits[g],
                Utf8(jg.LGrpName[g]).c_str(), jg.LGrpStat[g]);
    for (int l = 0; l < 16; ++l) {
      std::printf("    (%c) %-20s state %d", kDigits[l],
                  Utf8(jg.LayName[g * 16 + l]).c_str(), jg.LayStat[g * 16 + l]);
      for (int kind = 1; kind < 16; ++kind)
        if (counts[g * 16 + l][kind] > 0)
          std::printf(" %s=%d", kKinds[kind], counts[g * 16 + l][kind]);
      std::printf("\n");
    }
  }
  return 0;
}
