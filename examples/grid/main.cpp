// generate: adds a grid of points, each in a circle and with its number
// beside it, on the host's current layer, through the entity commands.
// Usage: grid [COLUMNS ROWS SPACING]   (4 3 10 when not given)
// Reads JWC_TEMP.TXT in the program's folder, writes JWC_TEMP_OUT.TXT there.
#include <charconv>    // std::from_chars
#include <cstdio>      // std::printf, std::fprintf
#include <cstring>     // std::strlen
#include <filesystem>  // std::filesystem::path
#include <string>      // std::u16string

#include "JwwGaibu.h"
#include "JwwTool.h"
#include "MyFunc.h"

namespace {

// A positive number from an argument, or 0 when it is not one.
double Positive(const char* text) {
  double value = 0.0;
  const char* end = text + std::strlen(text);
  const auto [rest, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && rest == end && value > 0.0 ? value : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool given = argc == 4;
  const double columns = given ? Positive(argv[1]) : 4.0;
  const double rows = given ? Positive(argv[2]) : 3.0;
  const double spacing = given ? Positive(argv[3]) : 10.0;
  if (columns < 1.0 || columns > 100.0 || rows < 1.0 || rows > 100.0 ||
      spacing <= 0.0) {
    std::fprintf(stderr, "usage: grid [COLUMNS ROWS SPACING] (e.g. 4 3 10)\n");
    return 2;
  }
  const auto folder = jwwgaibu::ToolFolder();
  TJGdata jg;
  // The temp file tells the code page of the command file and the host's
  // current layer and colour; without one the defaults hold.
  jg.OpenTempFile(folder / jwwgaibu::kTempFileName);
  jg.S_Init();  // after reading, before the first command

  // S_Init went back to layer group 0, layer 0 and colour 1: ask for the
  // host's current settings explicitly.
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
  jg.S_Col(jg.CurCol, 0);
  jg.S_Ltp(jg.CurLtp, 0);
  jg.S_PCol(jg.CurCol, 0);
  // Labels in the free text type, whose size and colour are its own.
  const double size = spacing / 5;
  jg.S_Mjs(0, size, size, 0.0, jg.CurCol, 0);

  int number = 0;
  for (int row = 0; row < static_cast<int>(rows); ++row) {
    for (int column = 0; column < static_cast<int>(columns); ++column) {
      const double x = column * spacing;
      const double y = row * spacing;
      const std::u16string label = ToStr(++number);
      jg.S_Ten(x, y);
      jg.S_Circle(x, y, spacing / 4);
      // The second pair is the text's run along its baseline, not a point.
      jg.S_Text(0, x + spacing / 4, y + spacing / 4,
                size * static_cast<double>(label.size()), 0.0, label);
    }
  }

  const auto out = folder / "JWC_TEMP_OUT.TXT";
  if (!jg.SaveTempFile(out)) {
    std::fprintf(stderr, "grid: could not write %s\n", out.string().c_str());
    return 1;
  }
  std::printf("%d points, circles and labels; %d command lines in %s\n", number,
              jg.t_MemN, out.string().c_str());
  return 0;
}
