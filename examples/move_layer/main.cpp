// change and write back: moves every entity of one layer to another layer,
// in another colour, and writes the whole drawing back as commands, every
// other entity as it was and in its place.
// Usage: move_layer FROM TO COLOUR [--force]
//   FROM, TO: a layer as two hexadecimal digits, group then layer ("04");
//   COLOUR: a colour number in the host's numbering; a temp file that is
//   not whole is refused, unless --force.
// Reads JWC_TEMP.TXT in the program's folder, writes JWC_TEMP_OUT.TXT there.
#include <charconv>    // std::from_chars
#include <cstdio>      // stderr
#include <cstring>     // std::strcmp, std::strlen
#include <filesystem>  // std::filesystem::path
#include <string>      // std::string, std::to_string

#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "JwwReemit.h"
#include "JwwText.h"
#include "JwwTool.h"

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
  const auto folder = jwwgaibu::ToolFolder();
  TJGdata jg;
  const jwwgaibu::ReadReport read =
      jwwgaibu::ReadTempFile(jg, folder / jwwgaibu::kTempFileName);
  if (read.error) {
    Say(u"move_layer: cannot read " +
        (folder / jwwgaibu::kTempFileName).u16string() + u": " +
        jwwgaibu::FromUtf8(read.error.message()) + u"\n");
    return 1;
  }
  // A host that replaces the drawing would lose what a cut file lacks.
  if (read.verdict != jwwgaibu::ReadVerdict::Whole) {
    jwwgaibu::Print(
        stderr, "move_layer: JWC_TEMP.TXT is " +
                    std::string(jwwgaibu::VerdictName(read.verdict)) + ": " +
                    jwwgaibu::VerdictReason(read) + "\n");
    // --force writes back what a possibly cut file holds; a file that is
    // no temp file would hand the host an empty drawing.
    if (!force || read.verdict == jwwgaibu::ReadVerdict::NotATempFile) return 1;
  }
  jg.S_Init();  // after reading, before the first command
  if (jg.EntBlkN > 0)
    jwwgaibu::Print(stderr, "move_layer: " + std::to_string(jg.EntBlkN) +
                                " block inserts are not written back\n");

  // Layer group, layer, pen and text colour overridden for the entities of
  // FROM; every other entity written back as it is.
  const jwwgaibu::Overrides moved{.group = to / 16,
                                  .layer = to % 16,
                                  .colour = colour,
                                  .textColour = colour};
  const jwwgaibu::Overrides same{};
  int movedCount = 0;
  const bool completed = jwwgaibu::ReemitEach(
      jg,
      [&](const jwwgaibu::EntityEntry&, const TJwwEntAttr& att) {
        if (att.LGrp * 16 + att.Lay != from) return &same;
        ++movedCount;
        return &moved;
      },
      jwwgaibu::Curves::AsPolylines);
  if (!completed) {  // Escape: the command list is empty
    jwwgaibu::Print(stderr, "move_layer: stopped, nothing handed back\n");
    return 1;
  }

  const auto out = folder / "JWC_TEMP_OUT.TXT";
  if (!jg.SaveTempFile(out)) {
    Say(u"move_layer: could not write " + out.u16string() + u"\n");
    return 1;
  }
  jwwgaibu::Print(stdout, std::to_string(movedCount) + " of " +
                              std::to_string(jg.EntN) + " entities moved; " +
                              std::to_string(jg.t_MemN) + " command lines in " +
                              jwwgaibu::ToUtf8(out.u16string()) + "\n");
  return 0;
}
