// change and write back: moves every entity of one layer to another layer,
// in another colour, and writes the whole drawing back as commands, every
// other entity as it was.
// Usage: move_layer FROM TO COLOUR
//   FROM, TO: a layer as two hexadecimal digits, group then layer ("04");
//   COLOUR: a colour number in the host's numbering.
// Reads JWC_TEMP.TXT in the program's folder, writes JWC_TEMP_OUT.TXT there.
#include <array>         // the path buffer on Windows
#include <charconv>      // std::from_chars
#include <cstdio>        // std::printf, std::fprintf
#include <cstring>       // std::strlen
#include <filesystem>    // std::filesystem::path
#include <system_error>  // std::error_code
#include <vector>        // the parts of the order index

#ifdef _WIN32
#include <windows.h>  // GetModuleFileNameW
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

// A number from an argument, or -1 when it is not one.
int Number(const char* text, int base) {
  int value = -1;
  const char* end = text + std::strlen(text);
  const auto [rest, ec] = std::from_chars(text, end, value, base);
  return ec == std::errc() && rest == end && *text != '\0' ? value : -1;
}

// The layer (group * 16 + layer) of every entity, by kind and index.
using Layers = std::array<std::vector<int>, 16>;

template <class List>
void Collect(const List& list, int n, int kind, Layers& layers) {
  for (int i = 0; i < n; ++i)
    layers[kind].push_back(list[i].att.LGrp * 16 + list[i].att.Lay);
}

}  // namespace

int main(int argc, char** argv) {
  const int from = argc == 4 ? Number(argv[1], 16) : -1;
  const int to = argc == 4 ? Number(argv[2], 16) : -1;
  const int colour = argc == 4 ? Number(argv[3], 10) : -1;
  if (from < 0 || from > 255 || to < 0 || to > 255 || colour < 0) {
    std::fprintf(stderr, "usage: move_layer FROM TO COLOUR (e.g. 04 1F 5)\n");
    return 2;
  }
  const auto folder = ToolFolder();
  TJGdata jg;
  if (!jg.OpenTempFile(folder / "JWC_TEMP.TXT")) {
    std::fprintf(stderr, "move_layer: no JWC_TEMP.TXT in %s\n",
                 folder.string().c_str());
    return 1;
  }
  jg.S_Init();  // after reading, before the first command
  if (jg.EntBlkN > 0)
    std::fprintf(stderr, "move_layer: %d block inserts are not written back\n",
                 jg.EntBlkN);

  Layers layers;
  Collect(jg.EntLine, jg.EntLineN, jwwgaibu::kEntLine, layers);
  Collect(jg.EntCirc, jg.EntCircN, jwwgaibu::kEntCirc, layers);
  Collect(jg.EntArc, jg.EntArcN, jwwgaibu::kEntArc, layers);
  Collect(jg.EntText, jg.EntTextN, jwwgaibu::kEntText, layers);
  Collect(jg.EntPnt, jg.EntPntN, jwwgaibu::kEntPnt, layers);
  Collect(jg.EntMark, jg.EntMarkN, jwwgaibu::kEntMark, layers);
  Collect(jg.EntDim, jg.EntDimN, jwwgaibu::kEntDim, layers);
  Collect(jg.EntBlk, jg.EntBlkN, jwwgaibu::kEntBlk, layers);
  Collect(jg.EntSld2, jg.EntSld2N, jwwgaibu::kEntSld2, layers);
  Collect(jg.EntSld3, jg.EntSld3N, jwwgaibu::kEntSld3, layers);
  Collect(jg.EntSld4, jg.EntSld4N, jwwgaibu::kEntSld4, layers);
  Collect(jg.EntSldC, jg.EntSldCN, jwwgaibu::kEntSldC, layers);
  Collect(jg.EntSldE, jg.EntSldEN, jwwgaibu::kEntSldE, layers);
  Collect(jg.EntSldO, jg.EntSldON, jwwgaibu::kEntSldO, layers);
  Collect(jg.EntSldG, jg.EntSldGN, jwwgaibu::kEntSldG, layers);

  // The overrides of a re-emission apply to every entity of EntNo, so the
  // index is split: the entities to move, and the rest.
  const auto layer_of = [&layers](TJwwEntNo e) {
    const bool known = e.yn >= 1 && e.yn <= 15 && e.no >= 0 &&
                       static_cast<std::size_t>(e.no) < layers[e.yn].size();
    return known ? layers[e.yn][e.no] : -1;
  };
  std::vector<TJwwEntNo> moved, kept;
  for (int i = 0; i < jg.EntN; ++i)
    (layer_of(jg.EntNo[i]) == from ? moved : kept).push_back(jg.EntNo[i]);
  const std::vector<TJwwEntNo> all(jg.EntNo.begin(),
                                   jg.EntNo.begin() + jg.EntN);

  // Escape stops a re-emission and empties the command list, this first
  // line with it: then no part of the drawing may be handed back.
  jg.S_Comment(u"move_layer");
  const auto intact = [&jg] {
    return jg.t_MemN > 0 && jg.t_Mem[0] == u"h#move_layer";
  };
  jg.EntNo = kept;
  jg.EntN = static_cast<int>(kept.size());
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);  // everything else, unchanged
  jg.EntNo = moved;
  jg.EntN = static_cast<int>(moved.size());
  jg.Zusun = false;  // "bz" once, at the start
  if (intact())      // layer group, layer, pen and text colour overridden
    jg.S_EntAllp(to / 16, to % 16, colour, -1, -1, colour, -1, 0);
  const bool stopped = !intact();
  jg.EntNo = all;
  jg.EntN = static_cast<int>(all.size());
  if (stopped) jg.StopJwwGaibu();  // hand back no commands

  const auto out = folder / "JWC_TEMP_OUT.TXT";
  if (!jg.SaveTempFile(out)) {
    std::fprintf(stderr, "move_layer: could not write %s\n",
                 out.string().c_str());
    return 1;
  }
  std::printf("%zu of %d entities moved; %d command lines in %s\n",
              moved.size(), jg.EntN, jg.t_MemN, out.string().c_str());
  return stopped ? 1 : 0;
}
