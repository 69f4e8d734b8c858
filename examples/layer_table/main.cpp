// report: the layer table of a temp file, with the number of entities of
// each kind on every layer that holds any.
// Usage: layer_table [path of JWC_TEMP.TXT]
//   (without a path: JWC_TEMP.TXT in the program's own folder)
#include <array>       // the counts per layer and kind
#include <cstdio>      // std::snprintf
#include <filesystem>  // std::filesystem::path
#include <string>      // std::string

#include "JwwCodePage.h"
#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwText.h"
#include "JwwTool.h"

namespace {

// Entities per layer (group * 16 + layer) and kind (1..15).
using Counts = std::array<std::array<int, jwwgaibu::kEntKindCount + 1>,
                          jwwgaibu::kLayerCount>;

constexpr const char* kDigits = "0123456789ABCDEF";

// A line of the table: the number in brackets, the name padded to `width`
// characters, and the state.
std::string Row(const char* open, char digit, char close,
                const std::u16string& name, int width, int state) {
  std::string row =
      std::string(open) + digit + close + " " + jwwgaibu::ToUtf8(name);
  for (int k = static_cast<int>(name.size()); k < width; ++k) row += ' ';
  return row + " state " + std::to_string(state);
}

}  // namespace

int main(int argc, char** argv) {
  // The host writes its files in CP932, whatever the desktop's code page.
  if (const auto ec = jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage))
    jwwgaibu::Print(stderr, "layer_table: " + ec.message() + "\n");
  const std::filesystem::path file =
      argc > 1 ? std::filesystem::path(argv[1])
               : jwwgaibu::ToolFolder() / jwwgaibu::kTempFileName;
  TJGdata jg;
  if (!jg.OpenTempFile(file))
    jwwgaibu::Print(stdout, u"(no temp file read from " + file.u16string() +
                                u"; showing the defaults)\n");

  Counts counts{};
  jwwgaibu::ForEachEntity(
      jg, [&](const jwwgaibu::EntityEntry& e, const auto& entity) {
        const TJwwEntAttr& a = entity.att;
        if (a.LGrp >= 0 && a.LGrp < 16 && a.Lay >= 0 && a.Lay < 16)
          ++counts[a.LGrp * 16 + a.Lay][e.kind];
      });

  std::string table = "entities: " + std::to_string(jg.EntN) + "\n";
  for (int g = 0; g < 16; ++g) {
    table +=
        Row("[", kDigits[g], ']', jg.LGrpName[g], 24, jg.LGrpStat[g]) + "\n";
    for (int l = 0; l < 16; ++l) {
      const int layer = g * 16 + l;
      table += Row("    (", kDigits[l], ')', jg.LayName[layer], 20,
                   jg.LayStat[layer]);
      for (int kind = 1; kind <= jwwgaibu::kEntKindCount; ++kind)
        if (counts[layer][kind] > 0)
          table += " " + std::string(jwwgaibu::KindName(kind)) + "=" +
                   std::to_string(counts[layer][kind]);
      table += "\n";
    }
  }
  // UTF-8 on Linux; characters in a Windows console, whatever its code page.
  return jwwgaibu::Print(stdout, table) ? 1 : 0;
}
