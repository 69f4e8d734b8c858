// Layer lines: group and layer names and states, and the current group
// and layer.
#include "format/CommandFormat.h"
#include "read/FieldValues.h"
#include "read/Reader.h"

using namespace jwwgaibu::detail;        // the format's vocabulary
using namespace jwwgaibu::detail::read;  // field values

// Callers may have moved the working group or layer outside 0..15 (the
// builder's setters and the writer store any value) before a file is read;
// a name or state that would then land outside the arrays is ignored.

// Layer names: the rest of F0, then every further field after one space.
void TJGdata::Reader::BuildName(std::u16string& name, const Fields& f) const {
  AssignText(name, Tail(f[0], 3));
  for (int k = 1; k < f.Count(); ++k) {
    name += u' ';
    AppendText(name, f[k]);
  }
}
void TJGdata::Reader::GroupName(Reader& r, const Fields& f) {
  if (!IsGroup(r.d.w_LGrp)) return;
  r.BuildName(r.d.LGrpName[r.d.w_LGrp], f);
}
void TJGdata::Reader::LayerName(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  if (!IsGroup(d.w_LGrp) || !IsLayer(d.w_Lay)) return;
  r.BuildName(d.LayName[LayerIndex(d.w_LGrp, d.w_Lay)], f);
}
void TJGdata::Reader::Group(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  const int g = LayerDigit(f[0]);
  if (d.w_FlgLGrp) {
    d.CurLGrp = g;
    d.w_FlgLGrp = false;
  }
  d.w_LGrp = g;
  if (f.Count() >= 2) d.LGrpStat[g] = Integer(f, 1);
  d.w_CrvFl = false;
}
void TJGdata::Reader::Layer(Reader& r, const Fields& f) {
  TJGdata& d = r.d;
  const int l = LayerDigit(f[0]);
  if (d.w_FlgLay) {
    d.CurLay = l;
    d.w_FlgLay = false;
  }
  d.w_Lay = l;
  if (f.Count() >= 2 && IsGroup(d.w_LGrp))
    d.LayStat[LayerIndex(d.w_LGrp, l)] = Integer(f, 1);
  d.w_CrvFl = false;
}
