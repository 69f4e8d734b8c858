// Header lines: the drawing file, axis angle, group scales, sheet size,
// text types, dimensions, area and colour table.
#include <algorithm>  // std::min

#include "format/CommandFormat.h"
#include "read/FieldValues.h"
#include "read/Reader.h"

using namespace jwwgaibu::detail;        // the format's vocabulary
using namespace jwwgaibu::detail::read;  // field values

using jwwgaibu::kGroupCount;

void TJGdata::Reader::DrawingFile(Reader& r, const Fields& f) {
  const std::string_view f0 = f[0];
  // F0 without its first five characters; five ASCII bytes are five
  // characters.
  if (IsAscii(f0.substr(0, 5))) return r.AssignText(r.d.ZumenFile, Tail(f0, 5));
  const std::u16string chars = r.Decoded(f0);
  r.d.ZumenFile.assign(Tail(std::u16string_view(chars), 5));
}
void TJGdata::Reader::AxisAngle(Reader& r, const Fields& f) {
  r.d.Jikukaku = Real(f, 1);
}
void TJGdata::Reader::GroupScales(Reader& r, const Fields& f) {
  for (int g = 0; g < kGroupCount; ++g) r.d.LGrpScale[g] = Real(f, g + 1);
}
void TJGdata::Reader::SheetSize(Reader& r, const Fields& f) {
  r.d.ZumenXsize = Real(f, 1);
  r.d.ZumenYsize = Real(f, 2);
}
void TJGdata::Reader::TextWidths(Reader& r, const Fields& f) {
  for (int k = kFirstTextType; k <= kLastTextType; ++k)
    r.d.Mojisyu[k].mw = Real(f, k);
}
void TJGdata::Reader::TextHeights(Reader& r, const Fields& f) {
  for (int k = kFirstTextType; k <= kLastTextType; ++k)
    r.d.Mojisyu[k].mh = Real(f, k);
}
void TJGdata::Reader::TextSpacings(Reader& r, const Fields& f) {
  for (int k = kFirstTextType; k <= kLastTextType; ++k)
    r.d.Mojisyu[k].md = Real(f, k);
}
void TJGdata::Reader::TextColours(Reader& r, const Fields& f) {
  for (int k = kFirstTextType; k <= kLastTextType; ++k)
    r.d.Mojisyu[k].col = Integer(f, k);
}
void TJGdata::Reader::DimensionsOn(Reader& r, const Fields&) {
  r.d.Zusun = true;
}
void TJGdata::Reader::Area(Reader& r, const Fields& f) {
  r.d.AreaX1 = Real(f, 1);
  r.d.AreaY1 = Real(f, 2);
  r.d.AreaX2 = Real(f, 3);
  r.d.AreaY2 = Real(f, 4);
}
void TJGdata::Reader::ColourTable(Reader& r, const Fields& f) {
  // Values beyond the table's last entry are ignored.
  const int last =
      std::min(f.Count() - 1, static_cast<int>(r.d.RGB.size()) - 1);
  for (int k = 1; k <= last; ++k) r.d.RGB[k] = Integer(f, k);
}
