// Re-emission: every stored entity written back as command lines, each after
// the attribute commands it needs; curve lines optionally as polyline groups.
#include <algorithm>  // std::min, std::sort
#include <climits>    // INT_MAX
#include <cstddef>    // std::size_t
#include <utility>    // std::pair
#include <vector>     // std::vector

#include "EntityKind.h"
#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

// The keyboard is asked once per this many positions of a pass.
constexpr int kPollEvery = 100;

// The caller's overrides, in the host's own numbering.
struct Overrides {
  int a1, a2, a3, a4, a5, a6, a7, a8;
};

// Counts and index entries are public fields: an entry that names no stored
// entity is skipped instead of read.
template <class T>
const T* Stored(const std::vector<T>& list, int count, int no) {
  if (no < 0 || no >= count || static_cast<std::size_t>(no) >= list.size())
    return nullptr;
  return &list[static_cast<std::size_t>(no)];
}

// The positions of the order index that hold entries.
int UsablePositions(int entN, const std::vector<TJwwEntNo>& entNo) {
  if (entN <= 0) return 0;
  return static_cast<int>(
      std::min(static_cast<std::size_t>(entN), entNo.size()));
}

int Own(int over, int own) { return over != -1 ? over : own; }

int OwnLayer(int over, int own) {
  return (over >= 0 && over <= 15) ? over : own;
}

void WriteLayer(TJGdata& d, const TJwwEntAttr& att, int a1, int a2) {
  d.S_LGrp(OwnLayer(a1, att.LGrp));
  d.S_Lay(OwnLayer(a2, att.Lay));
}

void WritePen(TJGdata& d, const TJwwEntAttr& att, int a3, int a4, int a5) {
  d.S_Col(Own(a3, att.Col), 0);
  d.S_Ltp(Own(a4, att.Ltp), 0);
  d.S_Wid(Own(a5, att.Wid));
}

// An overridden text colour turns the text into the free type with its own
// sizes, since only the free type carries a colour of its own.
void WriteTextType(TJGdata& d, const TJwwEntText& t, int a6, int a7) {
  if (a6 == -1)
    d.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  else
    d.S_Mjs(0, t.mw, t.mh, t.md, a6, 0);
  d.S_Mbs(Own(a7, t.cc));
  d.S_Font(t.fo);
}

// Pen colour 10 means "the solid's own RGB colour".
void WriteSolidColour(TJGdata& d, const TJwwEntAttr& att, int colour, int a3,
                      int a8) {
  if (a3 == -1) {
    if (att.Col == 10)
      d.S_SCol(colour);
    else
      d.S_Col(att.Col, 0);
  } else if (a3 == 10) {
    d.S_SCol(a8);
  } else {
    d.S_Col(a3, 0);
  }
}

}  // namespace

// --- One entity --------------------------------------------------------

void TJGdata::S_EntLine(int no, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntLine* e = Stored(EntLine, EntLineN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Line(e->x1, e->y1, e->x2, e->y2);
}

// `pos` is the position whose successor decides whether the open group goes
// on; `marker` holds the curve number of the open group, 0 for none.
// Returns true while the group stays open.
bool TJGdata::S_EntPLine(int no, int pos, int& marker, int a1, int a2, int a3,
                         int a4, int a5) {
  const TJwwEntLine* e = Stored(EntLine, EntLineN, no);
  if (e == nullptr) return false;
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->att, a3, a4, a5);
  if (e->CrvNo > 0 && e->CrvNo != marker) {
    S_PLineStart();
    marker = e->CrvNo;
  }
  S_Attr(e->att.Attr);
  S_Line(e->x1, e->y1, e->x2, e->y2);

  bool goesOn = false;
  const long long next = static_cast<long long>(pos) + 1;
  if (next >= 0 && next < UsablePositions(EntN, EntNo) && marker > 0) {
    const TJwwEntNo& entry = EntNo[static_cast<std::size_t>(next)];
    const TJwwEntLine* following = entry.yn == jwwgaibu::detail::kLine
                                       ? Stored(EntLine, EntLineN, entry.no)
                                       : nullptr;
    goesOn = following != nullptr && following->CrvNo == marker;
  }
  if (!goesOn) {
    if (marker > 0) S_PLineEnd();
    marker = 0;
  }
  return goesOn;
}

void TJGdata::S_EntCircle(int no, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntCircle* e = Stored(EntCirc, EntCircN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::S_EntArc(int no, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntArc* e = Stored(EntArc, EntArcN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

void TJGdata::S_EntTen(int no, int a1, int a2, int a3, int a5) {
  const TJwwEntPnt* e = Stored(EntPnt, EntPntN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  S_PCol(Own(a3, e->att.Col), 0);
  S_Wid(Own(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Ten(e->px, e->py);
}

void TJGdata::S_EntMark(int no, int a1, int a2, int a3, int a5) {
  const TJwwEntMark* e = Stored(EntMark, EntMarkN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  S_PCol(Own(a3, e->att.Col), 0);
  S_Wid(Own(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

void TJGdata::S_EntText(int no, int a1, int a2, int a6, int a7) {
  const TJwwEntText* e = Stored(EntText, EntTextN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteTextType(*this, *e, a6, a7);
  S_Attr(e->att.Attr);
  S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

// Layer and attribute bits come from the dimension itself, pen settings from
// its line part, the text settings from its text part.
void TJGdata::S_EntDim(int no, int a1, int a2, int a3, int a4, int a5, int a6,
                       int a7) {
  const TJwwEntDim* e = Stored(EntDim, EntDimN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->lin.att, a3, a4, a5);
  WriteTextType(*this, e->txt, a6, a7);
  S_Attr(e->att.Attr);
  S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1,
        e->txt.x2, e->txt.y2, e->txt.st);
}

void TJGdata::S_EntSolid2(int no, int a1, int a2, int a3, int a8, int a5) {
  const TJwwEntSld2* e = Stored(EntSld2, EntSld2N, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Wid(Own(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntSolid3(int no, int a1, int a2, int a3, int a8) {
  const TJwwEntSld3* e = Stored(EntSld3, EntSld3N, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::S_EntSolid4(int no, int a1, int a2, int a3, int a8) {
  const TJwwEntSld4* e = Stored(EntSld4, EntSld4N, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::S_EntSolidC(int no, int a1, int a2, int a3, int a8) {
  const TJwwEntSldC* e = Stored(EntSldC, EntSldCN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

// Kind 13, stored in EntSldE.
void TJGdata::S_EntSolidD(int no, int a1, int a2, int a3, int a8, int a5) {
  const TJwwEntSldC* e = Stored(EntSldE, EntSldEN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Wid(Own(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSolidO(int no, int a1, int a2, int a3, int a8) {
  const TJwwEntSldD* e = Stored(EntSldO, EntSldON, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::S_EntSolidG(int no, int a1, int a2, int a3, int a8) {
  const TJwwEntSldD* e = Stored(EntSldG, EntSldGN, no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

// --- Every entity ------------------------------------------------------

namespace {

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

}  // namespace

// Re-emits the entity at one position of the order index by its kind.
void TJGdata::S_EntOne(TJwwEntNo entry, int a1, int a2, int a3, int a4, int a5,
                       int a6, int a7, int a8) {
  switch (entry.yn) {
    case jwwgaibu::detail::kLine:
      return S_EntLine(entry.no, a1, a2, a3, a4, a5);
    case jwwgaibu::detail::kCircle:
      return S_EntCircle(entry.no, a1, a2, a3, a4, a5);
    case jwwgaibu::detail::kArc:
      return S_EntArc(entry.no, a1, a2, a3, a4, a5);
    case jwwgaibu::detail::kText:
      return S_EntText(entry.no, a1, a2, a6, a7);
    case jwwgaibu::detail::kPoint:
      return S_EntTen(entry.no, a1, a2, a3, a5);
    case jwwgaibu::detail::kMark:
      return S_EntMark(entry.no, a1, a2, a3, a5);
    case jwwgaibu::detail::kDim:
      return S_EntDim(entry.no, a1, a2, a3, a4, a5, a6, a7);
    case jwwgaibu::detail::kSolid2:
      return S_EntSolid2(entry.no, a1, a2, a3, a8, a5);
    case jwwgaibu::detail::kSolid3:
      return S_EntSolid3(entry.no, a1, a2, a3, a8);
    case jwwgaibu::detail::kSolid4:
      return S_EntSolid4(entry.no, a1, a2, a3, a8);
    case jwwgaibu::detail::kSolidC:
      return S_EntSolidC(entry.no, a1, a2, a3, a8);
    case jwwgaibu::detail::kSolidE:
      return S_EntSolidD(entry.no, a1, a2, a3, a8, a5);
    case jwwgaibu::detail::kSolidO:
      return S_EntSolidO(entry.no, a1, a2, a3, a8);
    case jwwgaibu::detail::kSolidG:
      return S_EntSolidG(entry.no, a1, a2, a3, a8);
    default:
      return;  // blocks and unknown kinds: nothing
  }
}

void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                       int a8) {
  if (Zusun) SendMem(u"bz");
  WalkIndex(*this, UsablePositions(EntN, EntNo), [&](int, TJwwEntNo entry) {
    S_EntOne(entry, a1, a2, a3, a4, a5, a6, a7, a8);
  });
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

// Lines of a curve wait for the second pass, which writes one "pl" ... "#"
// group per curve number in increasing order, each curve's lines in index
// order. The lines are grouped once by (curve number, position) instead of
// scanning the whole index per curve number; the groups and their lines,
// and the look-ahead positions given to S_EntPLine, are the same.
void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                        int a8) {
  if (Zusun) SendMem(u"bz");
  const int n = UsablePositions(EntN, EntNo);
  std::vector<std::pair<int, int>> curveLines;  // (curve number, position)
  bool completed = WalkIndex(*this, n, [&](int pos, TJwwEntNo entry) {
    if (entry.yn != jwwgaibu::detail::kLine)
      return S_EntOne(entry, a1, a2, a3, a4, a5, a6, a7, a8);
    const TJwwEntLine* line = Stored(EntLine, EntLineN, entry.no);
    if (line == nullptr) return;
    if (line->CrvNo > 0) {
      curveLines.emplace_back(line->CrvNo, pos);
      return;
    }
    int marker = 0;
    S_EntPLine(entry.no, pos, marker, a1, a2, a3, a4, a5);
  });

  // Positions are unique, so sorting the pairs orders each curve's lines by
  // position.
  std::sort(curveLines.begin(), curveLines.end());
  const int past = n < INT_MAX ? n + 1 : INT_MAX;  // "no next line"
  for (std::size_t g = 0; completed && g < curveLines.size();) {
    // One poll per curve number that has lines; unused numbers yield
    // nothing and are not visited.
    if (EscapeDown()) {
      completed = false;
      break;
    }
    const int curve = curveLines[g].first;
    std::size_t end = g;
    while (end < curveLines.size() && curveLines[end].first == curve) ++end;
    int marker = 0;
    for (std::size_t k = g; k < end; ++k) {
      const int pos = curveLines[k].second;
      const int lookAhead = k + 1 < end ? curveLines[k + 1].second - 1 : past;
      const int no = EntNo[static_cast<std::size_t>(pos)].no;
      S_EntPLine(no, lookAhead, marker, a1, a2, a3, a4, a5);
    }
    g = end;
  }
  if (!completed) StopJwwGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}
