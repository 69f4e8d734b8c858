// Checks what an example tool made of a temp file, by reading the temp file
// and the tool's result back through the library and comparing relations
// (not fixed totals, so the sample drawing may grow):
//   example_check report TEMP STDOUT
//   example_check move   TEMP COMMANDS FROM TO COLOUR
//   example_check grid   TEMP COMMANDS COLUMNS ROWS SPACING
//   example_check erase  TEMP COMMANDS LAYER
//   example_check csv    TEMP STDOUT
//   example_check replace TEMP COMMANDS FROM TO
//   example_check frame  TEMP COMMANDS LAYER TO
// Prints every failed check and exits with 1 when there is one.
#include <array>     // counts per layer and kind
#include <cmath>     // std::abs
#include <cstdio>    // std::printf
#include <cstdlib>   // std::strtol, std::strtod
#include <fstream>   // the tool's output
#include <iterator>  // std::istreambuf_iterator
#include <map>       // the checks by tool
#include <sstream>   // the report's tokens
#include <string>    // std::string
#include <vector>    // arguments

#include "JwwCensus.h"
#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "MyFunc.h"

namespace {

int failures = 0;

void Expect(bool ok, const std::string& what) {
  if (!ok) {
    std::printf("FAILED: %s\n", what.c_str());
    ++failures;
  }
}

using jwwgaibu::ToUtf8;

// Entities per layer (group * 16 + layer) and kind, all of them or only
// those of one colour.
using Table =
    std::array<std::array<int, jwwgaibu::kKindSlots>, jwwgaibu::kLayerCount>;

Table Tally(const TJGdata& d, int colour = -1) {
  Table t{};
  jwwgaibu::ForEachEntity(
      d, [&](const jwwgaibu::EntityEntry& e, const auto& entity) {
        const TJwwEntAttr& a = entity.att;
        const bool counted = colour < 0 || a.Col == colour;
        if (counted && a.LGrp >= 0 && a.LGrp < 16 && a.Lay >= 0 && a.Lay < 16)
          ++t[a.LGrp * 16 + a.Lay][e.kind];
      });
  return t;
}

constexpr int kBlocks = jwwgaibu::kEntBlk;

// The layer table names every group and layer, says how many entities there
// are, and its counts per layer and kind add up to the lists' counts.
void CheckReport(const TJGdata& in, const std::string& text,
                 const std::vector<std::string>&) {
  const std::string total = "entities: " + std::to_string(in.EntN);
  const auto at = text.find(total);  // a line of its own, LF or CR LF
  Expect(at != std::string::npos &&
             text.find_first_of("\r\n", at) == at + total.size(),
         "the total of " + std::to_string(in.EntN) + " entities");
  for (const auto& name : in.LGrpName)
    Expect(text.find(ToUtf8(name)) != std::string::npos,
           "group " + ToUtf8(name));
  for (const auto& name : in.LayName)
    Expect(text.find(ToUtf8(name)) != std::string::npos,
           "layer " + ToUtf8(name));
  std::map<std::string, int> per_kind;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto eq = word.find('=');
    if (eq != std::string::npos)
      per_kind[word.substr(0, eq)] += std::atoi(word.c_str() + eq + 1);
  }
  jwwgaibu::ForEachKindList(in, [&](const auto&, int count, int kind) {
    const std::string name(jwwgaibu::KindName(kind));
    Expect(per_kind[name] == count, name + " add up to " +
                                        std::to_string(count) + ", not " +
                                        std::to_string(per_kind[name]));
  });
}

// Every entity of FROM is on TO in COLOUR, every other one where it was,
// and each kind as many times as before; only block inserts are left out.
void CheckMove(const TJGdata& in, const TJGdata& out,
               const std::vector<std::string>& args) {
  const int from =
      static_cast<int>(std::strtol(args.at(0).c_str(), nullptr, 16));
  const int to = static_cast<int>(std::strtol(args.at(1).c_str(), nullptr, 16));
  const int colour =
      static_cast<int>(std::strtol(args.at(2).c_str(), nullptr, 10));
  const Table before = Tally(in), after = Tally(out);
  const Table coloured = Tally(out, colour);
  int moved = 0;
  for (int layer = 0; layer < jwwgaibu::kLayerCount; ++layer) {
    for (int kind = 1; kind < 16; ++kind) {
      const std::string where = "layer " + std::to_string(layer) + " kind " +
                                std::to_string(kind) + ": ";
      const int was = before[layer][kind], now = after[layer][kind];
      if (kind == kBlocks) {
        Expect(now == 0, where + "block inserts are not written");
      } else if (layer == to) {
        const int arriving = before[from][kind];
        moved += arriving;
        Expect(now == was + arriving, where + std::to_string(now) + " = " +
                                          std::to_string(was) + " + " +
                                          std::to_string(arriving));
        Expect(coloured[layer][kind] >= arriving,
               where + "the moved entities are in colour " +
                   std::to_string(colour));
      } else if (layer == from) {
        Expect(now == 0, where + "nothing is left");
      } else {
        Expect(now == was,
               where + std::to_string(now) + " kept of " + std::to_string(was));
      }
    }
  }
  Expect(moved > 0, "the sample has entities on the layer moved");
}

// COLUMNS x ROWS points at SPACING, each in a circle, each with its number
// beside it, on the host's current layer of the temp file.
void CheckGrid(const TJGdata& in, const TJGdata& out,
               const std::vector<std::string>& args) {
  const int columns = std::atoi(args.at(0).c_str());
  const int rows = std::atoi(args.at(1).c_str());
  const double spacing = std::strtod(args.at(2).c_str(), nullptr);
  const int n = columns * rows;
  Expect(out.EntPntN == n && out.EntCircN == n && out.EntTextN == n &&
             out.EntN == 3 * n,
         "one point, circle and label per node");
  if (failures > 0) return;
  for (int i = 0; i < n; ++i) {
    const auto& p = out.EntPnt[i];
    const auto& c = out.EntCirc[i];
    const auto& t = out.EntText[i];
    const std::string node = "node " + std::to_string(i + 1) + ": ";
    Expect(p.px == (i % columns) * spacing && p.py == (i / columns) * spacing,
           node + "point on the grid");
    Expect(c.cx == p.px && c.cy == p.py && c.cr > 0.0 && c.cr < spacing / 2,
           node + "circle round the point");
    Expect(t.st == ToStr(i + 1) && Distance(t.x1, t.y1, p.px, p.py) < spacing,
           node + "numbered label beside the point");
    for (const TJwwEntAttr* a : {&p.att, &c.att, &t.att})
      Expect(a->LGrp == in.CurLGrp && a->Lay == in.CurLay,
             node + "on the host's current layer");
  }
}

// The temp file written back whole and read again: what a write-back can
// give back at all.
TJGdata WrittenBack(const std::string& temp, const std::string& scratch) {
  TJGdata whole;
  whole.OpenTempFile(temp);
  whole.S_Init();
  whole.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  Expect(whole.SaveTempFile(scratch), "write " + scratch);
  TJGdata back;
  Expect(back.OpenTempFile(scratch), "read " + scratch);
  return back;
}

// Nothing on LAYER, every other layer as a whole write-back leaves it.
void CheckErase(const TJGdata& reference, const TJGdata& out,
                const std::vector<std::string>& args) {
  const int erased =
      static_cast<int>(std::strtol(args.at(0).c_str(), nullptr, 16));
  const Table before = Tally(reference), after = Tally(out);
  int kept = 0;
  for (int layer = 0; layer < jwwgaibu::kLayerCount; ++layer) {
    for (int kind = 1; kind <= jwwgaibu::kEntKindCount; ++kind) {
      const std::string where = "layer " + std::to_string(layer) + " kind " +
                                std::to_string(kind) + ": ";
      const int want = layer == erased ? 0 : before[layer][kind];
      Expect(after[layer][kind] == want,
             where + std::to_string(after[layer][kind]) + " instead of " +
                 std::to_string(want));
      kept += want;
    }
  }
  Expect(before[erased] != Table::value_type{},
         "the sample has entities on the layer erased");
  Expect(kept > 0, "the rest of the drawing is kept");
}

// Every text of a whole write-back, with each FROM replaced by TO, in its
// place; every other entity as a whole write-back leaves it.
void CheckReplace(const TJGdata& reference, const TJGdata& out,
                  const std::vector<std::string>& args) {
  const std::u16string from = jwwgaibu::FromUtf8(args.at(0));
  const std::u16string to = jwwgaibu::FromUtf8(args.at(1));
  Expect(Tally(reference) == Tally(out), "every layer holds what it held");
  Expect(reference.EntTextN == out.EntTextN, "as many texts as before");
  if (failures > 0) return;
  int changed = 0;
  for (int i = 0; i < out.EntTextN; ++i) {
    const TJwwEntText& was = reference.EntText[i];
    const TJwwEntText& now = out.EntText[i];
    std::u16string want = was.st;
    for (auto at = want.find(from); at != std::u16string::npos;
         at = want.find(from, at + to.size()))
      want.replace(at, from.size(), to);
    changed += want != was.st;
    Expect(now.st == want, "text " + ToUtf8(was.st) + " became " +
                               ToUtf8(now.st) + ", not " + ToUtf8(want));
    Expect(now.x1 == was.x1 && now.y1 == was.y1 &&
               now.att.LGrp == was.att.LGrp && now.att.Lay == was.att.Lay,
           "text " + ToUtf8(was.st) + " in its place");
  }
  Expect(changed > 0, "the sample has texts containing " + args.at(0));
}

// A whole write-back, and on TO four lines round the box of LAYER's
// entities and a text naming LAYER.
void CheckFrame(const TJGdata& in, const TJGdata& reference, const TJGdata& out,
                const std::vector<std::string>& args) {
  const int framed =
      static_cast<int>(std::strtol(args.at(0).c_str(), nullptr, 16));
  const int to = static_cast<int>(std::strtol(args.at(1).c_str(), nullptr, 16));
  Table want = Tally(reference);
  want[to][jwwgaibu::kEntLine] += 4;
  want[to][jwwgaibu::kEntText] += 1;
  Expect(Tally(out) == want,
         "the drawing as it was, four lines and a text "
         "added on the frame's layer");
  if (failures > 0 || out.EntLineN < 4 || out.EntTextN < 1) return;
  jwwpicture::Box frame;
  for (int i = out.EntLineN - 4; i < out.EntLineN; ++i) {
    const TJwwEntLine& l = out.EntLine[i];
    Expect(l.att.LGrp * 16 + l.att.Lay == to, "a frame line on the layer");
    Expect(l.x1 == l.x2 || l.y1 == l.y2, "a frame line is upright or level");
    frame.Add(l.x1, l.y1);
    frame.Add(l.x2, l.y2);
  }
  const jwwpicture::Box box = jwwpicture::TakeCensus(in).layers[framed].box;
  Expect(!box.Empty(), "the sample has entities on the layer framed");
  Expect(frame.minX < box.minX && frame.maxX > box.maxX &&
             frame.minY < box.minY && frame.maxY > box.maxY,
         "the frame lies round the layer's entities");
  const TJwwEntText& label = out.EntText[out.EntTextN - 1];
  Expect(label.att.LGrp * 16 + label.att.Lay == to &&
             label.st.find(in.LayName[framed]) != std::u16string::npos &&
             label.y1 > frame.maxY,
         "the layer's name above the frame");
}

// A header, then one row per text and dimension text, each text quoted.
void CheckCsv(const TJGdata& in, const std::string& text) {
  int rows = -1;  // the header
  for (const char c : text) rows += c == '\n';
  Expect(rows == in.EntTextN + in.EntDimN,
         std::to_string(rows) + " rows for " +
             std::to_string(in.EntTextN + in.EntDimN) + " texts");
  for (const TJwwEntText& t : jwwgaibu::Entities<jwwgaibu::kEntText>(in)) {
    std::string field = "\"";
    for (const char c : ToUtf8(t.st))
      field += c == '"' ? "\"\"" : std::string(1, c);
    Expect(text.find(field + '"') != std::string::npos,
           "the text " + ToUtf8(t.st));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::printf(
        "usage: example_check report|move|grid|erase|csv|replace|frame TEMP "
        "RESULT "
        "[ARGS]\n");
    return 2;
  }
  const std::string mode = argv[1];
  // In UTF-8 on Windows too, where argv is in the ANSI code page.
  const std::vector<std::string> all = jwwgaibu::Utf8Arguments(argc, argv);
  const std::vector<std::string> args(all.begin() + 4, all.end());
  TJGdata in;
  Expect(in.OpenTempFile(argv[2]), std::string("read ") + argv[2]);
  if (mode == "report" || mode == "csv") {
    std::ifstream file(argv[3], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    if (mode == "report") CheckReport(in, text, args);
    if (mode == "csv") CheckCsv(in, text);
  } else {
    TJGdata out;
    Expect(out.OpenTempFile(argv[3]), std::string("read ") + argv[3]);
    Expect(out.MojiCode == in.MojiCode,
           "commands in the temp file's code page");
    if (mode == "move") CheckMove(in, out, args);
    if (mode == "grid") CheckGrid(in, out, args);
    if (mode == "erase")
      CheckErase(WrittenBack(argv[2], std::string(argv[3]) + ".whole"), out,
                 args);
    if (mode == "replace")
      CheckReplace(WrittenBack(argv[2], std::string(argv[3]) + ".whole"), out,
                   args);
    if (mode == "frame")
      CheckFrame(in, WrittenBack(argv[2], std::string(argv[3]) + ".whole"), out,
                 args);
  }
  std::printf("%s: %d failed checks\n", mode.c_str(), failures);
  return failures == 0 ? 0 : 1;
}
