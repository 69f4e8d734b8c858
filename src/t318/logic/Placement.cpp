// Reading and writing the placement file, and keeping a placement within
// what a window can take.
#include "Placement.h"

#include <iterator>     // std::begin, std::end
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view, std::u16string_view

#include "MyFunc.h"
#include "sys/TextFile.h"

namespace t318 {

namespace {

using namespace sys;   // text file reading and writing
using namespace text;  // encodings, line breaks

// The file's lines in order, each with its default.
struct Line {
  PlacementEdge edge;
  int fallback;
};
constexpr Line kLines[] = {{PlacementEdge::Left, 50},
                           {PlacementEdge::Top, 50},
                           {PlacementEdge::Width, 320},
                           {PlacementEdge::Height, 240}};

}  // namespace

std::filesystem::path PlacementFileOf(const std::filesystem::path& executable) {
  return std::filesystem::path(executable).replace_extension(".dat");
}

void ReadPlacementFile(const std::filesystem::path& file,
                       WindowPlacement& window) {
  for (const Line& line : kLines) window.SetOuter(line.edge, line.fallback);

  if (!FileFound(file)) return;
  const auto bytes = ReadFileBytes(file);
  if (!bytes) return;
  std::size_t markLength = 0;
  const TextEncoding encoding = DetectEncoding(*bytes, markLength);
  const std::u16string text =
      DecodeText(std::string_view(*bytes).substr(markLength), encoding);
  const Line* next = std::begin(kLines);
  ForEachLine(text, [&](std::u16string_view line) {
    if (next == std::end(kLines)) return;
    window.SetOuter((next++)->edge, ToInt(line));
  });
}

void WritePlacementFile(const std::filesystem::path& file,
                        WindowPlacement& window) {
  std::u16string text;
  for (const Line& line : kLines) {
    text += ToStr(window.Outer(line.edge));
    text += u"\r\n";
  }
  const std::string bytes =
      "\xEF\xBB\xBF" + EncodeText(text, TextEncoding::Utf8);
  // A half-written placement would misplace the next start; none is better.
  if (WriteFileBytes(file, bytes) && FileFound(file)) FileRemove(file);
}

}  // namespace t318
