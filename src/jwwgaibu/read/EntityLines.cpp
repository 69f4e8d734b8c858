// Entity lines other than solids: circles, arcs, texts and dimensions,
// points, marks, block inserts and plain lines, each with what it adds to
// the counts of the first pass.
#include "format/CommandFormat.h"
#include "read/FieldValues.h"
#include "read/Reader.h"

using namespace jwwgaibu;                // kind codes
using namespace jwwgaibu::detail;        // the format's vocabulary
using namespace jwwgaibu::detail::read;  // field values

void TJGdata::Reader::Circle(Reader& r, const Fields& f) {
  TJwwEntCircle& e = r.Append<kEntCirc>();
  e.cx = Real(f, 1);
  e.cy = Real(f, 2);
  e.cr = Real(f, 3);
  EntityDone(r.d);
}

void TJGdata::Reader::Arc(Reader& r, const Fields& f) {
  TJwwEntArc& e = r.Append<kEntArc>();
  e.cx = Real(f, 1);
  e.cy = Real(f, 2);
  e.cr = Real(f, 3);
  e.sa = Real(f, 4);
  e.ea = Real(f, 5);
  e.he = Real(f, 6);
  e.ka = Real(f, 7);
  EntityDone(r.d);
}

// A text's sizes and colour come from its text type, or from the free
// type when the type is not one of 1..10.
void TJGdata::Reader::FillText(TJwwEntText& t, int code, const Fields& f) {
  d.SetEntAttr(t.att);
  t.no = code;
  d.SetEntTextType(t);
  t.x1 = Real(f, 1);
  t.y1 = Real(f, 2);
  t.x2 = Real(f, 3);
  t.y2 = Real(f, 4);
  AssignText(t.st, f[5]);
}

namespace {

// In dimension mode the "cs" text completes the dimension whose line is
// waiting; any other text is a text.
bool CompletesDimension(bool dimensionMode, const LineFields& f) {
  return dimensionMode && IndexOf(kTextWords, f[0]) == kDimensionTextCode;
}

}  // namespace

void TJGdata::Reader::Text(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  const int code = IndexOf(kTextWords, f[0]);
  if (CompletesDimension(d.w_DimFl, f)) {
    TJwwEntDim& dim = r.Append<kEntDim>();
    dim.lin = d.EntSunLine;
    dim.lin.CrvNo = 0;
    r.FillText(dim.txt, code, f);
  } else {
    TJwwEntText& text = r.Append<kEntText>();
    r.FillText(text, code, f);
  }
  EntityDone(d);
}
void TJGdata::Reader::CountText(Counts& c, const Fields& f) {
  ++c.kinds[CompletesDimension(c.dimension, f) ? kEntDim : kEntText];
  c.dimension = false;
}

void TJGdata::Reader::PointEntity(Reader& r, const Fields& f) {
  TJwwEntPnt& e = r.Append<kEntPnt>();
  e.att.Col = r.d.w_PtCol;
  e.px = Real(f, 1);
  e.py = Real(f, 2);
  EntityDone(r.d);
}

void TJGdata::Reader::Mark(Reader& r, const Fields& f) {
  TJwwEntMark& e = r.Append<kEntMark>();
  e.att.Col = r.d.w_PtCol;
  e.px = Real(f, 1);
  e.py = Real(f, 2);
  e.bai = Real(f, 3);
  e.ang = Real(f, 4);
  e.cod = Integer(f, 5);
  EntityDone(r.d);
}

void TJGdata::Reader::Block(Reader& r, const Fields& f) {
  TJwwEntBlk& e = r.Append<kEntBlk>();
  e.px = Real(f, 1);
  e.py = Real(f, 2);
  r.AssignText(e.nam, f[3]);
  EntityDone(r.d);
}

// Four numbers: a line, or in dimension mode the line that the next "cs"
// text turns into a dimension. It leaves a polyline run open.
void TJGdata::Reader::Line(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  TJwwEntLine* line = &d.EntSunLine;
  if (d.w_DimFl) {
    d.SetEntAttr(line->att);
    line->CrvNo = 0;
  } else {
    line = &r.Append<kEntLine>();
    line->CrvNo = d.w_CrvFl ? d.w_CrvNo : 0;
  }
  line->x1 = Real(f, 0);
  line->y1 = Real(f, 1);
  line->x2 = Real(f, 2);
  line->y2 = Real(f, 3);
  d.w_Attr = 0;
  d.w_IPNo = 0;
}
// The line of a dimension is stored by the "cs" text that completes it.
void TJGdata::Reader::CountLine(Counts& c, const Fields&) {
  if (!c.dimension) ++c.kinds[kEntLine];
}
