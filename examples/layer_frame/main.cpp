// add and write back: a rectangle round the entities of one layer and its
// name above it, drawn on another layer; the whole drawing goes back as
// commands with every entity as it was.
// Usage: layer_frame LAYER TO [--force]
//   LAYER: two hexadecimal digits, group then layer ("11"), or a layer name
//   (names repeat: of the layers so named, the one that holds entities; a
//   name that leaves more than one is refused with their numbers); TO: two
//   hexadecimal digits. A temp file that is not whole is refused, unless
//   --force.
// Reads JWC_TEMP.TXT in the program's folder, writes JWC_TEMP_OUT.TXT there.
#include <algorithm>  // std::max
#include <charconv>   // std::from_chars
#include <cstdio>     // stdout, stderr
#include <string>     // std::string, std::u16string
#include <vector>     // the arguments, the layers of a name

#include "JwwCensus.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "JwwWriteBack.h"

namespace {

// A layer from its two hexadecimal digits, or -1.
int Layer(const std::string& text) {
  int value = -1;
  const char* end = text.data() + text.size();
  const auto [rest, ec] = std::from_chars(text.data(), end, value, 16);
  return ec == std::errc() && rest == end && text.size() == 2 ? value : -1;
}

std::string Digits(int layer) {
  return {"0123456789ABCDEF"[layer / 16], "0123456789ABCDEF"[layer % 16]};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = jwwgaibu::Utf8Arguments(argc, argv);
  const bool force = args.size() == 4 && args[3] == "--force";
  const int to = args.size() == 3 || force ? Layer(args[2]) : -1;
  if (to < 0) {
    jwwgaibu::Print(stderr,
                    "usage: layer_frame LAYER TO [--force] (e.g. 11 1F, or "
                    "平面図 1F)\n");
    return 2;
  }
  TJGdata jg;
  const jwwgaibu::WriteBackStart start =
      jwwgaibu::StartWriteBack(jg, "layer_frame", force);
  if (!start) return 1;

  // Two digits name a layer by number, anything else by its name: names
  // repeat, so of the layers so named the one that holds entities.
  const jwwpicture::Census census = jwwpicture::TakeCensus(jg);
  int framed = Layer(args[1]);
  if (framed < 0) {
    std::vector<int> holding;
    std::string which;
    for (const jwwgaibu::LayerRef& l :
         jwwgaibu::LayersNamed(jg, jwwgaibu::FromUtf8(args[1]))) {
      which += " " + Digits(l.Index());
      if (!census.layers[static_cast<std::size_t>(l.Index())].box.Empty())
        holding.push_back(l.Index());
    }
    if (holding.size() != 1) {
      jwwgaibu::Print(stderr, "layer_frame: " + std::to_string(holding.size()) +
                                  " layers named " + args[1] +
                                  " hold entities (so named:" +
                                  (which.empty() ? " none" : which) +
                                  "); give one by its number\n");
      return 2;
    }
    framed = holding[0];
  }
  const jwwpicture::Box box =
      census.layers[static_cast<std::size_t>(framed)].box;
  if (box.Empty()) {
    jwwgaibu::Print(stderr, "layer_frame: layer " + Digits(framed) +
                                " holds no entity to frame\n");
    return 1;
  }

  // Everything as it was, then the frame: a margin of a twentieth of the
  // larger side, the name above the top left corner at that height.
  jwwgaibu::LossReport losses;
  if (!jwwgaibu::Reemit(jg, jwwgaibu::EntryChoice{}, {},
                        jwwgaibu::Curves::AsPolylines, losses)) {
    jwwgaibu::Print(stderr, "layer_frame: stopped, nothing handed back\n");
    return 1;
  }
  if (!losses.Lossless())
    jwwgaibu::Print(stderr, "layer_frame: " + jwwgaibu::DescribeLosses(losses));
  const double margin =
      std::max({box.maxX - box.minX, box.maxY - box.minY, 1.0}) / 20;
  const double left = box.minX - margin, right = box.maxX + margin;
  const double bottom = box.minY - margin, top = box.maxY + margin;
  jg.S_LGrp(to / 16);
  jg.S_Lay(to % 16);
  jg.S_Col(jg.CurCol, 0);
  jg.S_Ltp(1, 0);
  jg.S_Line(left, bottom, right, bottom);
  jg.S_Line(right, bottom, right, top);
  jg.S_Line(right, top, left, top);
  jg.S_Line(left, top, left, bottom);
  const std::u16string label = jg.LayName[static_cast<std::size_t>(framed)] +
                               u" (" + jwwgaibu::FromUtf8(Digits(framed)) +
                               u")";
  jg.S_Mjs(0, margin / 2, margin / 2, 0.0, jg.CurCol, 0);
  jg.S_Mbs(0);
  jg.S_Text(0, left, top + margin / 4,
            margin / 2 * static_cast<double>(label.size()), 0.0, label);
  jg.S_LGrp(jg.CurLGrp);  // the host's current layer, as re-emission left it
  jg.S_Lay(jg.CurLay);

  const jwwgaibu::SaveReport saved =
      jwwgaibu::SaveCommandFile(jg, start.commandFile);
  if (!saved) {
    jwwgaibu::Print(stderr, u"layer_frame: could not write " +
                                start.commandFile.u16string() + u": " +
                                jwwgaibu::FromUtf8(saved.error.message()) +
                                u"\n");
    return 1;
  }
  jwwgaibu::Print(stdout, "layer " + Digits(framed) + " framed on layer " +
                              Digits(to) + "; " +
                              jwwgaibu::ToUtf8(start.commandFile.u16string()) +
                              ": " + jwwgaibu::DescribeSave(saved));
  return 0;
}
