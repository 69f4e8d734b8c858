// erase and write back: every entity of the drawing but those of one layer,
// written back as commands, for a host that replaces the drawing it handed
// over with the command file. The command file is read back: when it holds
// fewer entities than were to be kept (block inserts, empty texts and texts
// without a run cannot be written), they would be lost with the layer, so
// the tool removes it and fails, unless told to go on.
// Usage: erase_layer LAYER [--force]
//   LAYER: two hexadecimal digits, group then layer ("04").
// Reads JWC_TEMP.TXT in the program's folder, writes JWC_TEMP_OUT.TXT there.
#include <charconv>      // std::from_chars
#include <cstdio>        // stderr
#include <cstring>       // std::strcmp, std::strlen
#include <filesystem>    // std::filesystem::path
#include <string>        // std::to_string
#include <system_error>  // std::error_code

#include "JwwEntities.h"  // EntityOrder, EntityLayerIndex
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "JwwReemit.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "JwwWriteBack.h"

namespace {

// A layer from its two hexadecimal digits, or -1.
int Layer(const char* text) {
  int value = -1;
  const char* end = text + std::strlen(text);
  const auto [rest, ec] = std::from_chars(text, end, value, 16);
  return ec == std::errc() && rest == end && std::strlen(text) == 2 ? value
                                                                    : -1;
}

// The entities of the command file `file`, read back as the host will; -1
// when it cannot be read, or a line of it is cut or taken by no rule. A
// command file has no header, so its verdict is no temp file: the facts of
// its lines tell.
int EntitiesIn(const std::filesystem::path& file) {
  TJGdata back;
  const jwwgaibu::ReadReport read = jwwgaibu::ReadTempFile(back, file);
  if (read.error || read.untakenLines > 0 || !read.endsWithBreak) return -1;
  return back.EntN;
}

}  // namespace

int main(int argc, char** argv) {
  const bool force = argc == 3 && std::strcmp(argv[2], "--force") == 0;
  const int erased = argc == 2 || force ? Layer(argv[1]) : -1;
  if (erased < 0) {
    jwwgaibu::Print(stderr, "usage: erase_layer LAYER [--force] (e.g. 04)\n");
    return 2;
  }
  // Removes the last run's command file, reads the temp file and refuses
  // one that is not whole (unless --force) or is no temp file.
  TJGdata jg;
  const jwwgaibu::WriteBackStart start =
      jwwgaibu::StartWriteBack(jg, "erase_layer", force);
  if (!start) return 1;

  jwwgaibu::LayerSet kept;
  kept.set();
  kept.reset(static_cast<std::size_t>(erased));
  int keeping = 0;
  for (const TJwwEntNo& e : jwwgaibu::EntityOrder(jg))
    keeping += jwwgaibu::EntityLayerIndex(jg, e) != erased;
  jwwgaibu::LossReport losses;
  if (!jwwgaibu::Reemit(jg, kept, {}, jwwgaibu::Curves::AsPolylines, losses)) {
    jwwgaibu::Print(stderr, "erase_layer: stopped, nothing handed back\n");
    return 1;
  }
  // What would be erased with the layer, since it cannot be written back.
  if (!losses.Lossless())
    jwwgaibu::Print(stderr, "erase_layer: " + jwwgaibu::DescribeLosses(losses));
  const auto& out = start.commandFile;
  const jwwgaibu::SaveReport saved = jwwgaibu::SaveCommandFile(jg, out);
  if (!saved) {
    jwwgaibu::Print(stderr,
                    u"erase_layer: could not write " + out.u16string() + u": " +
                        jwwgaibu::FromUtf8(saved.error.message()) + u"\n");
    return 1;
  }
  if (const int written = EntitiesIn(out); written != keeping) {
    jwwgaibu::Print(stderr, "erase_layer: " + std::to_string(keeping) +
                                " entities to keep, " +
                                std::to_string(written) +
                                " in the command file");
    if (!force) {
      std::error_code ec;
      std::filesystem::remove(out, ec);
      jwwgaibu::Print(stderr,
                      "; nothing handed back (--force hands back "
                      "what could be written)\n");
      return 1;
    }
    jwwgaibu::Print(stderr, "\n");
  }
  jwwgaibu::Print(stdout, std::to_string(keeping) + " entities kept; " +
                              jwwgaibu::ToUtf8(out.u16string()) + ": " +
                              jwwgaibu::DescribeSave(saved));
  return 0;
}
