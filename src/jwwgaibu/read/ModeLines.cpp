// Mode lines: a polyline run, dimension mode and their end, each with what
// it does to the counts of the first pass.
#include <climits>  // INT_MAX

#include "read/Reader.h"

void TJGdata::Reader::PolylineStart(Reader& r, const Fields&) {
  TJGdata& d = r.d;
  if (d.w_CrvNo < INT_MAX) ++d.w_CrvNo;
  d.w_CrvFl = true;
  d.w_DimFl = false;
}
void TJGdata::Reader::DimensionStart(Reader& r, const Fields&) {
  r.d.w_DimFl = true;
  r.d.w_CrvFl = false;
}
void TJGdata::Reader::ModeEnd(Reader& r, const Fields&) {
  r.d.w_CrvFl = false;
  r.d.w_DimFl = false;
}

// A polyline run ends dimension mode; so does the end line.
void TJGdata::Reader::CountModeEnd(Counts& c, const Fields&) {
  c.dimension = false;
}
void TJGdata::Reader::CountDimensionStart(Counts& c, const Fields&) {
  c.dimension = true;
}
