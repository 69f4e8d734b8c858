// Re-emission: every stored entity written back as command lines, each after
// the attribute commands it needs; curve lines optionally as polyline groups.
#include <algorithm>  // std::min, std::sort
#include <array>      // the re-emitter of each kind
#include <climits>    // INT_MAX
#include <cstddef>    // std::size_t
#include <utility>    // std::pair
#include <vector>     // std::vector

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "MyFunc.h"
#include "format/CommandFormat.h"

namespace {

// The keyboard is asked once per this many positions of a pass.
constexpr int kPollEvery = 100;

// The override value that keeps an entity's own colour, line type, width,
// text colour or base point code.
constexpr int kKeep = -1;

// On solids, the pen colour kSolidPen stands for an RGB colour: a solid's
// own Color, or the override's solidRgb.
using jwwgaibu::detail::kSolidPen;

// The caller's eight overrides, in the host's own numbering; each one that
// holds its "keep" value (see JwwReemit.h) leaves the entity's own value.
using jwwgaibu::Overrides;

// Entry `no` of the list of kind code Kind, or nullptr: counts and index
// entries are public fields, so an entry that names no stored entity is
// skipped instead of read.
template <int Kind>
const auto* Stored(const TJGdata& d, int no) {
  return jwwgaibu::detail::StoredRecord<Kind>(d, no);
}

// The positions of the order index that hold entries.
int UsablePositions(const TJGdata& d) {
  return static_cast<int>(jwwgaibu::EntityOrder(d).size());
}

int Own(int over, int own) { return over != kKeep ? over : own; }

// Group and layer overrides outside the numbers of groups and layers keep
// the entity's own.
int OwnGroup(int over, int own) {
  return jwwgaibu::detail::IsGroup(over) ? over : own;
}
int OwnLayer(int over, int own) {
  return jwwgaibu::detail::IsLayer(over) ? over : own;
}

void WriteLayer(TJGdata& d, const TJwwEntAttr& att, const Overrides& o) {
  d.S_LGrp(OwnGroup(o.group, att.LGrp));
  d.S_Lay(OwnLayer(o.layer, att.Lay));
}

void WritePen(TJGdata& d, const TJwwEntAttr& att, const Overrides& o) {
  d.S_Col(Own(o.colour, att.Col), 0);
  d.S_Ltp(Own(o.lineType, att.Ltp), 0);
  d.S_Wid(Own(o.width, att.Wid));
}

// An overridden text colour turns the text into the free type with its own
// sizes, since only the free type carries a colour of its own.
void WriteTextType(TJGdata& d, const TJwwEntText& t, const Overrides& o) {
  if (o.textColour == kKeep)
    d.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  else
    d.S_Mjs(0, t.mw, t.mh, t.md, o.textColour, 0);
  d.S_Mbs(Own(o.basePoint, t.cc));
  d.S_Font(t.fo);
}

void WriteSolidColour(TJGdata& d, const TJwwEntAttr& att, int colour,
                      const Overrides& o) {
  if (o.colour == kKeep) {
    if (att.Col == kSolidPen)
      d.S_SCol(colour);
    else
      d.S_Col(att.Col, 0);
  } else if (o.colour == kSolidPen) {
    d.S_SCol(o.solidRgb);
  } else {
    d.S_Col(o.colour, 0);
  }
}

// --- One entity --------------------------------------------------------

void ReemitLine(TJGdata& d, const TJwwEntLine& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WritePen(d, e.att, o);
  d.S_Attr(e.att.Attr);
  d.S_Line(e.x1, e.y1, e.x2, e.y2);
}

// `pos` is the position whose successor decides whether the open group goes
// on; `marker` holds the curve number of the open group, 0 for none.
// Returns true while the group stays open.
bool ReemitPLine(TJGdata& d, int no, int pos, int& marker, const Overrides& o) {
  const TJwwEntLine* e = Stored<jwwgaibu::kEntLine>(d, no);
  if (e == nullptr) return false;
  WriteLayer(d, e->att, o);
  WritePen(d, e->att, o);
  if (e->CrvNo > 0 && e->CrvNo != marker) {
    d.S_PLineStart();
    marker = e->CrvNo;
  }
  d.S_Attr(e->att.Attr);
  d.S_Line(e->x1, e->y1, e->x2, e->y2);

  bool goesOn = false;
  const long long next = static_cast<long long>(pos) + 1;
  if (next >= 0 && next < UsablePositions(d) && marker > 0) {
    const TJwwEntNo& entry = d.EntNo[static_cast<std::size_t>(next)];
    const TJwwEntLine* following = entry.yn == jwwgaibu::kEntLine
                                       ? Stored<jwwgaibu::kEntLine>(d, entry.no)
                                       : nullptr;
    goesOn = following != nullptr && following->CrvNo == marker;
  }
  if (!goesOn) {
    if (marker > 0) d.S_PLineEnd();
    marker = 0;
  }
  return goesOn;
}

void ReemitCircle(TJGdata& d, const TJwwEntCircle& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WritePen(d, e.att, o);
  d.S_Attr(e.att.Attr);
  d.S_Circle(e.cx, e.cy, e.cr);
}

void ReemitArc(TJGdata& d, const TJwwEntArc& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WritePen(d, e.att, o);
  d.S_Attr(e.att.Attr);
  d.S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

void ReemitPoint(TJGdata& d, const TJwwEntPnt& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  d.S_PCol(Own(o.colour, e.att.Col), 0);
  d.S_Wid(Own(o.width, e.att.Wid));
  d.S_Attr(e.att.Attr);
  d.S_Ten(e.px, e.py);
}

void ReemitMark(TJGdata& d, const TJwwEntMark& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  d.S_PCol(Own(o.colour, e.att.Col), 0);
  d.S_Wid(Own(o.width, e.att.Wid));
  d.S_Attr(e.att.Attr);
  d.S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

void ReemitText(TJGdata& d, const TJwwEntText& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteTextType(d, e, o);
  d.S_Attr(e.att.Attr);
  d.S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

// Layer and attribute bits come from the dimension itself, pen settings from
// its line part, the text settings from its text part.
void ReemitDim(TJGdata& d, const TJwwEntDim& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WritePen(d, e.lin.att, o);
  WriteTextType(d, e.txt, o);
  d.S_Attr(e.att.Attr);
  d.S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2,
          e.txt.y2, e.txt.st);
}

void ReemitSolid2(TJGdata& d, const TJwwEntSld2& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteSolidColour(d, e.att, e.Color, o);
  d.S_Wid(Own(o.width, e.att.Wid));
  d.S_Attr(e.att.Attr);
  d.S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

void ReemitSolid3(TJGdata& d, const TJwwEntSld3& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteSolidColour(d, e.att, e.Color, o);
  d.S_Attr(e.att.Attr);
  d.S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

void ReemitSolid4(TJGdata& d, const TJwwEntSld4& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteSolidColour(d, e.att, e.Color, o);
  d.S_Attr(e.att.Attr);
  d.S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

// The "sc" and "se" kinds share their record; the "se" line also carries
// the width.
void ReemitSolidC(TJGdata& d, const TJwwEntSldC& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteSolidColour(d, e.att, e.Color, o);
  d.S_Attr(e.att.Attr);
  d.S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

void ReemitSolidE(TJGdata& d, const TJwwEntSldC& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteSolidColour(d, e.att, e.Color, o);
  d.S_Wid(Own(o.width, e.att.Wid));
  d.S_Attr(e.att.Attr);
  d.S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

// The "so" and "sg" kinds share their record.
void ReemitSolidO(TJGdata& d, const TJwwEntSldD& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteSolidColour(d, e.att, e.Color, o);
  d.S_Attr(e.att.Attr);
  d.S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

void ReemitSolidG(TJGdata& d, const TJwwEntSldD& e, const Overrides& o) {
  WriteLayer(d, e.att, o);
  WriteSolidColour(d, e.att, e.Color, o);
  d.S_Attr(e.att.Attr);
  d.S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

// --- Every entity ------------------------------------------------------

// The re-emitter of each record, one overload per record type; records that
// two kinds share go by the entry's kind. A block insert has no command
// line of its own, so it is not written. A record without an overload here
// stops the build (below), so a new kind cannot be skipped unnoticed.
struct KindReemitter {
  TJGdata& d;
  const Overrides& o;

  void operator()(const TJwwEntLine& e) const { ReemitLine(d, e, o); }
  void operator()(const TJwwEntCircle& e) const { ReemitCircle(d, e, o); }
  void operator()(const TJwwEntArc& e) const { ReemitArc(d, e, o); }
  void operator()(const TJwwEntText& e) const { ReemitText(d, e, o); }
  void operator()(const TJwwEntPnt& e) const { ReemitPoint(d, e, o); }
  void operator()(const TJwwEntMark& e) const { ReemitMark(d, e, o); }
  void operator()(const TJwwEntDim& e) const { ReemitDim(d, e, o); }
  void operator()(const TJwwEntBlk&) const {}  // not written
  void operator()(const TJwwEntSld2& e) const { ReemitSolid2(d, e, o); }
  void operator()(const TJwwEntSld3& e) const { ReemitSolid3(d, e, o); }
  void operator()(const TJwwEntSld4& e) const { ReemitSolid4(d, e, o); }
  void operator()(const jwwgaibu::EntityEntry& entry,
                  const TJwwEntSldC& e) const {
    if (entry.kind == jwwgaibu::kEntSldE)
      ReemitSolidE(d, e, o);
    else
      ReemitSolidC(d, e, o);
  }
  void operator()(const jwwgaibu::EntityEntry& entry,
                  const TJwwEntSldD& e) const {
    if (entry.kind == jwwgaibu::kEntSldG)
      ReemitSolidG(d, e, o);
    else
      ReemitSolidO(d, e, o);
  }
};
static_assert(
    jwwgaibu::detail::kTakesEveryKind<const KindReemitter, const TJGdata>,
    "one re-emitter per record");

// Re-emits the entity at one position of the order index by its kind;
// entries that name no stored entity are skipped.
void ReemitOne(TJGdata& d, TJwwEntNo entry, const Overrides& o) {
  const TJGdata& stored = d;
  jwwgaibu::VisitEntity(stored, entry, KindReemitter{d, o});
}

// Walks the positions of the order index, asking the keyboard every
// hundredth position. Returns false when the Escape key stopped the walk
// (the command list is then already discarded).
template <class Emit>
bool WalkIndex(TJGdata& d, int n, Emit emit) {
  for (int i = 0; i < n; ++i) {
    if (i % kPollEvery == 0 && EscapeDown()) {
      d.StopJwwGaibu();
      return false;
    }
    emit(i, d.EntNo[static_cast<std::size_t>(i)]);
  }
  return true;
}

// Every run starts with "bz" where the temp file had it, and ends with the
// host's current layer group and layer set back.
void OpenRun(TJGdata& d) {
  if (d.Zusun)
    d.SendMem(jwwgaibu::detail::CommandLine(
        jwwgaibu::detail::keyword::kDimensionsOn));
}
void CloseRun(TJGdata& d) {
  d.S_LGrp(d.CurLGrp);
  d.S_Lay(d.CurLay);
}

// The overrides of the entry at `position`, or nullptr when it is left out;
// with no plan, every entry with `all`.
const Overrides* Planned(const TJGdata& d, const jwwgaibu::EntryPlan& plan,
                         const Overrides& all, int position, TJwwEntNo entry) {
  if (!plan) return &all;
  const Overrides* o = nullptr;
  jwwgaibu::VisitEntity(
      d, entry,
      [&](const jwwgaibu::EntityEntry& e, const auto& record) {
        o = plan(e, record.att);
      },
      position);
  return o;
}

bool ReemitLines(TJGdata& d, const jwwgaibu::EntryPlan& plan,
                 const Overrides& all) {
  OpenRun(d);
  const bool completed = WalkIndex(
      d, UsablePositions(d), [&](int pos, TJwwEntNo entry) {
        if (const Overrides* o = Planned(d, plan, all, pos, entry))
          ReemitOne(d, entry, *o);
      });
  CloseRun(d);
  return completed;
}

// Lines of a curve wait for the second pass, which writes one "pl" ... "#"
// group per curve number in increasing order, each curve's lines in index
// order. The lines are grouped once by (curve number, position) instead of
// scanning the whole index per curve number; the groups and their lines,
// and the look-ahead positions given to ReemitPLine, are the same.
bool ReemitPolylines(TJGdata& d, const jwwgaibu::EntryPlan& plan,
                     const Overrides& all) {
  OpenRun(d);
  const int n = UsablePositions(d);
  struct CurveLine {
    int curve;
    int position;
    const Overrides* overrides;
  };
  std::vector<CurveLine> curveLines;
  bool completed = WalkIndex(d, n, [&](int pos, TJwwEntNo entry) {
    const Overrides* o = Planned(d, plan, all, pos, entry);
    if (o == nullptr) return;
    if (entry.yn != jwwgaibu::kEntLine) return ReemitOne(d, entry, *o);
    const TJwwEntLine* line = Stored<jwwgaibu::kEntLine>(d, entry.no);
    if (line == nullptr) return;
    if (line->CrvNo > 0) {
      curveLines.push_back({line->CrvNo, pos, o});
      return;
    }
    int marker = 0;
    ReemitPLine(d, entry.no, pos, marker, *o);
  });

  // Positions are unique, so sorting by (curve, position) orders each
  // curve's lines by position.
  std::sort(curveLines.begin(), curveLines.end(),
            [](const CurveLine& a, const CurveLine& b) {
              return std::pair(a.curve, a.position) <
                     std::pair(b.curve, b.position);
            });
  const int past = n < INT_MAX ? n + 1 : INT_MAX;  // "no next line"
  for (std::size_t g = 0; completed && g < curveLines.size();) {
    // One poll per curve number that has lines; unused numbers yield
    // nothing and are not visited.
    if (EscapeDown()) {
      completed = false;
      break;
    }
    const int curve = curveLines[g].curve;
    std::size_t end = g;
    while (end < curveLines.size() && curveLines[end].curve == curve) ++end;
    int marker = 0;
    for (std::size_t k = g; k < end; ++k) {
      const int pos = curveLines[k].position;
      const int lookAhead = k + 1 < end ? curveLines[k + 1].position - 1 : past;
      const int no = d.EntNo[static_cast<std::size_t>(pos)].no;
      ReemitPLine(d, no, lookAhead, marker, *curveLines[k].overrides);
    }
    g = end;
  }
  if (!completed) d.StopJwwGaibu();
  CloseRun(d);
  return completed;
}

bool ReemitPlanned(TJGdata& d, const jwwgaibu::EntryPlan& plan,
                   const Overrides& all, jwwgaibu::Curves curves) {
  return curves == jwwgaibu::Curves::AsPolylines ? ReemitPolylines(d, plan, all)
                                                 : ReemitLines(d, plan, all);
}

}  // namespace

void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                       int a8) {
  ReemitLines(*this, {}, Overrides{a1, a2, a3, a4, a5, a6, a7, a8});
}

void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                        int a8) {
  ReemitPolylines(*this, {}, Overrides{a1, a2, a3, a4, a5, a6, a7, a8});
}

namespace jwwgaibu {

bool ReemitEach(TJGdata& data, const EntryPlan& plan, Curves curves) {
  // An empty plan writes every entry as it is.
  static const Overrides kAsItIs{};
  return ReemitPlanned(data, plan, kAsItIs, curves);
}

bool Reemit(TJGdata& data, const EntryChoice& choose,
            const Overrides& overrides, Curves curves) {
  if (!choose) return ReemitPlanned(data, {}, overrides, curves);
  return ReemitPlanned(
      data,
      [&](const EntityEntry& e, const TJwwEntAttr& att) {
        return choose(e, att) ? &overrides : nullptr;
      },
      overrides, curves);
}

bool Reemit(TJGdata& data, const LayerSet& layers, const Overrides& overrides,
            Curves curves) {
  return Reemit(data, OnLayers(layers), overrides, curves);
}

EntryChoice OnLayers(const LayerSet& layers) {
  return [layers](const EntityEntry&, const TJwwEntAttr& att) {
    const unsigned g = static_cast<unsigned>(att.LGrp);
    const unsigned l = static_cast<unsigned>(att.Lay);
    return g < kGroupCount && l < kLayersPerGroup &&
           layers.test(g * kLayersPerGroup + l);
  };
}

EntryChoice OfKinds(std::initializer_list<int> kinds) {
  std::bitset<kEntKindCount + 1> chosen;
  for (const int k : kinds)
    if (k >= 1 && k <= kEntKindCount) chosen.set(static_cast<std::size_t>(k));
  return [chosen](const EntityEntry& e, const TJwwEntAttr&) {
    return chosen.test(static_cast<std::size_t>(e.kind));
  };
}

}  // namespace jwwgaibu
