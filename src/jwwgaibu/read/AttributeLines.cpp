// Attribute lines: pen colour, line type and width, font, text type, base
// point, attribute bits and point colour, which set the working attributes
// and, the first time, the host's current settings.
#include <algorithm>  // std::min

#include "format/CommandFormat.h"
#include "read/FieldValues.h"
#include "read/Reader.h"

using namespace jwwgaibu::detail;        // the format's vocabulary
using namespace jwwgaibu::detail::read;  // field values

void TJGdata::Reader::PenColour(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  const int c = KeywordNumber(f[0]);
  if (d.w_FlgCol) {
    d.CurCol = c;
    d.w_FlgCol = false;
  }
  d.w_Col = c;
  if (c == kSolidPen && f.Count() >= 2) d.w_SlCol = Integer(f, 1);
  d.w_CrvFl = false;
}
void TJGdata::Reader::LineType(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  const int t = KeywordNumber(f[0]);
  if (d.w_FlgLtp) {
    d.CurLtp = t;
    d.w_FlgLtp = false;
  }
  d.w_Ltp = t;
  d.w_CrvFl = false;
}
void TJGdata::Reader::LineWidth(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  const int w = KeywordNumber(f[0]);
  if (d.w_FlgWid) {
    d.CurWid = w;
    d.w_FlgWid = false;
  }
  d.w_Wid = w;
  d.w_CrvFl = false;
  d.WidF = true;
}
void TJGdata::Reader::Font(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  r.AssignText(d.w_Font, Tail(f[0], 3));
  if (d.CurFont.empty()) d.CurFont = d.w_Font;
  d.w_CrvFl = false;
}
void TJGdata::Reader::TextType(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  const int m = KeywordNumber(f[0]);
  // Only the free type 0 carries its own sizes and colour.
  const bool sizes = m == kFreeTextType && f.Count() >= 5;
  if (d.w_FlgMjs) {
    d.CurMjs = m;
    if (sizes) {
      d.CurMjsW = Real(f, 1);
      d.CurMjsH = Real(f, 2);
      d.CurMjsD = Real(f, 3);
      d.CurMjsC = Integer(f, 4);
    }
    d.w_FlgMjs = false;
  }
  d.w_Mjs = m;
  if (sizes) {
    d.w_MjsW = Real(f, 1);
    d.w_MjsH = Real(f, 2);
    d.w_MjsD = Real(f, 3);
    d.w_MjsC = Integer(f, 4);
  }
  d.w_CrvFl = false;
}
void TJGdata::Reader::BasePoint(Reader& r, const Fields& f) {
  const std::string_view f0 = f[0];
  const int b =
      t318::text::ReadInt(f0.substr(std::min<std::size_t>(2, f0.size()), 1));
  r.d.w_Mbs = ZeroUnlessWithin(b, 0, kMaxBasePoint);
  r.d.w_CrvFl = false;
}
void TJGdata::Reader::AttrBit(Reader& r, const Fields& f) {
  r.d.w_Attr |= jwwgaibu::detail::AttrBit(IndexOf(kAttrBitWords, f[0]));
}
void TJGdata::Reader::PointColour(Reader& r, const Fields& f) {
  r.d.w_PtCol = KeywordNumber(f[0]);
  r.d.w_CrvFl = false;
}
