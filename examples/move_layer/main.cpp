// change and write back: moves every entity of one layer to another layer,
// in another colour, and writes the whole drawing back as commands, every
// other entity as it was and in its place.
// Usage: move_layer FROM TO COLOUR [--force]
//   FROM, TO: a layer as two hexadecimal digits, group then layer ("04");
//   COLOUR: a colour number in the host's numbering; a temp file that is
//   not whole is refused, unless --force.
// Reads JWC_TEMP.TXT in the program's folder, writes JWC_TEMP_OUT.TXT there.
#include <charconv>  // std::from_chars
#include <cstdio>    // stderr
#include <cstring>   // std::strcmp, std::strlen
#include <string>    // std::string, std::to_string

#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "JwwWriteBack.h"

namespace {

// A number from an argument, or -1 when it is not one.
int Number(const char* text, int base) {
  int value = -1;
  const char* end = text + std::strlen(text);
  const auto [rest, ec] = std::from_chars(text, end, value, base);
  return ec == std::errc() && rest == end && *text != '\0' ? value : -1;
}

void Say(const std::u16string& text) { jwwgaibu::Print(stderr, text); }

}  // namespace

int main(int argc, char** argv) {
  const bool force = argc == 5 && std::strcmp(argv[4], "--force") == 0;
  const bool args = argc == 4 || force;
  const int from = args ? Number(argv[1], 16) : -1;
  const int to = args ? Number(argv[2], 16) : -1;
  const int colour = args ? Number(argv[3], 10) : -1;
  if (from < 0 || from > 255 || to < 0 || to > 255 || colour < 0) {
    jwwgaibu::Print(stderr,
                    "usage: move_layer FROM TO COLOUR [--force] "
                    "(e.g. 04 1F 5)\n");
    return 2;
  }
  // Removes the last run's command file, reads the temp file and refuses
  // one that is not whole (unless --force) or is no temp file.
  TJGdata jg;
  const jwwgaibu::WriteBackStart start =
      jwwgaibu::StartWriteBack(jg, "move_layer", force);
  if (!start) return 1;

  // Layer group, layer, pen and text colour overridden for the entities of
  // FROM; every other entity written back as it is.
  const jwwgaibu::Overrides moved{.group = to / 16,
                                  .layer = to % 16,
                                  .colour = colour,
                                  .textColour = colour};
  const jwwgaibu::Overrides same{};
  int movedCount = 0;
  jwwgaibu::LossReport losses;
  const bool completed = jwwgaibu::ReemitEach(
      jg,
      [&](const jwwgaibu::EntityEntry&, const TJwwEntAttr& att) {
        if (att.LGrp * 16 + att.Lay != from) return &same;
        ++movedCount;
        return &moved;
      },
      jwwgaibu::Curves::AsPolylines, losses);
  if (!completed) {  // Escape: the command list is empty
    jwwgaibu::Print(stderr, "move_layer: stopped, nothing handed back\n");
    return 1;
  }
  // What could not be written back as it was: block inserts, ...
  if (!losses.Lossless())
    jwwgaibu::Print(stderr, "move_layer: " + jwwgaibu::DescribeLosses(losses));

  const jwwgaibu::SaveReport saved =
      jwwgaibu::SaveCommandFile(jg, start.commandFile);
  if (!saved) {
    Say(u"move_layer: could not write " + start.commandFile.u16string() +
        u": " + jwwgaibu::FromUtf8(saved.error.message()) + u"\n");
    return 1;
  }
  jwwgaibu::Print(stdout, std::to_string(movedCount) + " of " +
                              std::to_string(jg.EntN) + " entities moved; " +
                              jwwgaibu::ToUtf8(start.commandFile.u16string()) +
                              ": " + jwwgaibu::DescribeSave(saved));
  return 0;
}
