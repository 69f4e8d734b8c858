// Prints the layer groups and layers of a temp file as a table.
// Usage: layer_table [path of JWC_TEMP.TXT]
#include <cstdio>      // std::printf
#include <filesystem>  // std::filesystem::path
#include <string>      // std::string

#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

// UTF-16 to UTF-8 for the terminal. The library's interface hands out
// UTF-16 only, so an example that keeps to it converts for itself.
std::string Utf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

const char* kDigits = "0123456789ABCDEF";

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path file =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::path("JWC_TEMP.TXT");
  TJGdata jg;
  if (!jg.OpenTempFile(file))
    std::printf("(no temp file read from %s; showing the defaults)\n",
                file.string().c_str());
  jg.S_Init();
  std::printf("entities: %d\n", jg.EntN);
  for (int g = 0; g < 16; ++g) {
    std::printf("[%c] %-24s state %d\n", kDigits[g],
                Utf8(jg.LGrpName[g]).c_str(), jg.LGrpStat[g]);
    for (int l = 0; l < 16; ++l)
      std::printf("    (%c) %-20s state %d\n", kDigits[l],
                  Utf8(jg.LayName[g * 16 + l]).c_str(), jg.LayStat[g * 16 + l]);
  }
  return 0;
}
