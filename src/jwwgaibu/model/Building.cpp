// Entity building: the attribute setters that the next entities take, and
// the adders that check an entity and append it to its list.
#include <string>   // std::u16string
#include <utility>  // std::move
#include <vector>   // std::vector

#include "model/Growth.h"
#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "format/CommandFormat.h"
#include "format/CommandTexts.h"
#include "format/Geometry.h"
#include "format/SolidReduction.h"

namespace {

using namespace jwwgaibu;          // kind codes
using namespace jwwgaibu::detail;  // the format's vocabulary

// Runs `add` and, when it appended to `list`, gives the new last entry the
// caller's attributes. `at` is the caller's copy, taken before anything grew.
template <int Kind, class Add>
bool AddWithAttr(TJGdata& d, const TJwwEntAttr& at, Add add) {
  auto& list = jwwgaibu::KindList<Kind>(d);
  // A reference, not a copy: the comparison after add() has to see the count that the adder
  // changed.
  const int& count = jwwgaibu::KindCount<Kind>(d);
  const int before = count;
  add();
  // An unchanged count means that the adder refused the entity. Going on would overwrite the
  // attributes of an older entry.
  if (count == before || count <= 0) return false;
  // Replaces the whole attribute record, including a colour that the adder took from the point or
  // text settings.
  list[static_cast<std::size_t>(count - 1)].att = at;
  return true;
}

// Appends a zeroed entry of kind `kind` with the working attributes. The
// index is recorded after the append, so a count that a caller left out of
// range is mended by the append and the index still names the entry.
template <int Kind>
auto& AppendEntity(TJGdata& d) {
  int& count = jwwgaibu::KindCount<Kind>(d);
  // The reference stays valid through the next calls because SetEntNo grows EntNo, a different
  // vector. Another append to this same list could move the entry.
  auto& entry =
      jwwgaibu::detail::AppendEntry(jwwgaibu::KindList<Kind>(d), count);
  d.SetEntNo(Kind, count - 1);
  d.SetEntAttr(entry.att);
  return entry;
}

}  // namespace

// --- Attribute setters -------------------------------------------------

void TJGdata::A_LGrp(int lgrp) { w_LGrp = lgrp; }

// Stored as given, without a range check, and copied into entities by SetEntAttr.
void TJGdata::A_Lay(int lay) { w_Lay = lay; }

// With mode 1 the number is gap-free and is converted: 9 stays 9, 10 becomes 101, and 0 or less
// takes CurCol as it is at this moment. Any other mode stores the number as given. aCol then gets
// the screen colour, which is 0 for a number without a host pen.
void TJGdata::A_Col(int col, int mode) {
  if (mode == 1) col = GetColNo(col);
  w_Col = col;
  aCol = GetColorDisp(col);
}

// With mode 1, 9 stays 9, 10 becomes 11, 18 becomes 19 and 19 becomes 31; 0 or less takes CurLtp.
void TJGdata::A_Ltp(int ltp, int mode) {
  if (mode == 1) ltp = GetLtpNo(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(int wid) {
  // -1 stands for the current width and has to be replaced before the range check, which starts at
  // 0. CurWid goes through the same check.
  if (wid == -1) wid = CurWid;
  w_Wid = ZeroUnlessWithin(wid, 0, kMaxWidth);
}

void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col,
                    int mode) {
  // Converts only the caller's colour. A colour taken from CurMjsC below is used without
  // conversion.
  if (mode == 1) col = GetColNo(col);
  // A type that is not valid falls back to the current one. The current sizes and colour come
  // along only if that is the free type; for types 1..10 SetEntTextType reads them from Mojisyu,
  // not from the w_Mjs fields.
  if (!IsTextType(mjs)) {
    mjs = CurMjs;
    if (CurMjs == kFreeTextType) {
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
      col = CurMjsC;
    }
  }
  w_MjsW = mw;
  w_MjsH = mh;
  w_MjsD = md;
  w_MjsC = col;
  w_Mjs = mjs;
  aCol = GetColorDisp(col);
}

// SetEntTextType later copies this into the cc of a text.
void TJGdata::A_Mbs(int mbs) {
  w_Mbs = ZeroUnlessWithin(mbs, 0, kMaxBasePoint);
}

void TJGdata::A_Font(std::u16string_view fnt) {
  if (NamesCurrentFont(fnt))
    w_Font = CurFont;
  else
    w_Font = fnt;
}

// Kept apart from w_Col: only points and marks take w_PtCol. aCol is shared with A_Col and A_Mjs,
// so it shows whichever was set last.
void TJGdata::A_PCol(int col, int mode) {
  if (mode == 1) col = GetColNo(col);
  w_PtCol = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int col) {
  w_SlCol = ZeroUnlessWithin(col, 0, kMaxRGB);
  aSCol = GetColorDisp(w_SlCol);
}

void TJGdata::A_SColRGB(int r, int g, int b) {
  // Each component is checked by itself, so one out of range does not discard the other two.
  const auto component = [](int v) {
    return ZeroUnlessWithin(v, 0, kMaxComponent);
  };
  w_SlCol = MakeRGB(component(r), component(g), component(b));
  // The value is already RGB, so it needs no lookup by pen number.
  aSCol = w_SlCol;
}

// The bits are filtered when the setting is stored; SetEntAttr copies w_Attr without filtering
// again.
void TJGdata::A_Attr(int att) { w_Attr = KeptAttrBits(att); }

// --- Adders with the working attributes --------------------------------

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  // The check comes before the append, so a refused line leaves no entry in the list or in the
  // order index. The other adders keep the same order.
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  auto& e = AppendEntity<kEntLine>(*this);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  auto& e = AppendEntity<kEntPnt>(*this);
  // Has to follow AppendEntity, which has just filled in w_Col.
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
  auto& e = AppendEntity<kEntMark>(*this);
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
  e.bai = OneIfNone(abai);
  e.ang = aang;
  e.cod = MarkCode(acod);
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  // The second argument states how a NaN radius is to be treated: it is accepted here.
  if (!DrawableLength(ar, IfNaN::kAccept)) return;
  auto& e = AppendEntity<kEntCirc>(*this);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  if (!DrawableLength(ar, IfNaN::kAccept)) return;
  auto& e = AppendEntity<kEntArc>(*this);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.sa = asa;
  e.ea = aea;
  // A flat ratio would make the arc unwritable; a circular arc is meant.
  e.he = OneIfNone(ah);
  e.ka = aka;
}

void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  // The second pair is a direction, not an end point, so it is tested against zero and not against
  // the first pair. A text at (5, 5) with direction (5, 5) is kept; direction (0, 0) is refused.
  if (ZeroVector(ax2, ay2) || !HasVisible(am)) return;
  auto& e = AppendEntity<kEntText>(*this);
  e.no = TextCodeOrPlain(ano);
  // Overwrites the colour from AppendEntity with that of the text type. With the values from
  // DataInit, type 3 gives a size of 3.0 by 3.0 and colour 2.
  SetEntTextType(e);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.st = am;
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
                    double ty1, double tx2, double ty2, std::u16string_view m) {
  if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
  // The string is built before the append because m may view the text of an entry in EntDim, whose
  // storage can move when the list grows. A text with nothing visible is replaced by the measured
  // length of the line.
  std::u16string text =
      HasVisible(m) ? std::u16string(m)
                    : jwwgaibu::detail::MeasuredLength(lx1, ly1, lx2, ly2);
  auto& e = AppendEntity<kEntDim>(*this);
  // AppendEntity filled only the dimension's own attributes; the line and the text inside it carry
  // separate records.
  SetEntAttr(e.lin.att);
  SetEntAttr(e.txt.att);
  e.lin.CrvNo = 0;
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;
  e.txt.no = kDimensionTextCode;
  // Has to come after SetEntAttr on the same text, or w_Col would replace the colour of the text
  // type.
  SetEntTextType(e.txt);
  e.txt.x1 = tx1;
  e.txt.y1 = ty1;
  e.txt.x2 = tx2;
  e.txt.y2 = ty2;
  e.txt.st = std::move(text);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  auto& e = AppendEntity<kEntSld2>(*this);
  // The solid's colour is separate from att.Col, which keeps the working pen colour.
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  // All three sides are tested, including the closing one from the third point back to the first.
  if (SamePoint(ax1, ay1, ax2, ay2) || SamePoint(ax2, ay2, ax3, ay3) ||
      SamePoint(ax3, ay3, ax1, ay1))
    return;
  auto& e = AppendEntity<kEntSld3>(*this);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  // Arrays let the indices that the reduction returns pick out corners. A triangle of 0, 1, 3
  // means the first, second and fourth points.
  const double xs[] = {ax1, ax2, ax3, ax4};
  const double ys[] = {ay1, ay2, ay3, ay4};
  const GivenCorners kept = ReduceGivenCorners(xs, ys);
  // Nothing drawable is left, so neither list grows.
  if (kept.count == 0) return;
  if (kept.count == 3) {
    const auto [a, b, c] = kept.triangle;
    // Goes through the three-point adder, so the entry lands in EntSld3 with that kind in the
    // order index, and EntSld4 stays as it was.
    return A_Solid3(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c]);
  }
  auto& e = AppendEntity<kEntSld4>(*this);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
  e.x4 = ax4;
  e.y4 = ay4;
}

namespace {

// Fills the eight fields that the round solids share. The caller appends the entry first, since
// appending resets it, and then sets fl or ri itself.
template <class T>
void FillRoundSolid(T& e, int colour, double ax, double ay, double ar,
                    double ah, double aka, double asa, double ada) {
  e.Color = colour;
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.he = ah;
  e.ka = aka;
  e.sa = asa;
  e.da = ada;
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int acod) {
  // A code that is not in the list refuses the whole solid; no default takes its place.
  if (!DrawableRound(ar, ah, IfNaN::kAccept) || !Listed(kSolidCCodes, acod))
    return;
  auto& e = AppendEntity<kEntSldC>(*this);
  FillRoundSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.fl = acod;
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int acod) {
  // Same shape check as A_SolidC, but with its own list of codes and its own entity list.
  if (!DrawableRound(ar, ah, IfNaN::kAccept) || !Listed(kSolidECodes, acod))
    return;
  auto& e = AppendEntity<kEntSldE>(*this);
  FillRoundSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.fl = acod;
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  // Both radii and the ratio are checked together, as one ring.
  if (!DrawableRing(ar, ah, ari, IfNaN::kAccept)) return;
  auto& e = AppendEntity<kEntSldO>(*this);
  FillRoundSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.ri = ari;
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  if (!DrawableRing(ar, ah, ari, IfNaN::kAccept)) return;
  auto& e = AppendEntity<kEntSldG>(*this);
  FillRoundSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.ri = ari;
}

// --- Adders with given attributes --------------------------------------
// `at` is a by-value copy, so an entry of a list that grows may be passed.

void TJGdata::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2,
                     double ay2) {
  // The lambda's arguments select the overload without attributes, so the checks and the append
  // exist only there and the call does not recurse.
  AddWithAttr<kEntLine>(*this, at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(TJwwEntAttr at, double ax, double ay) {
  // The caller's Col also replaces the w_PtCol that the inner adder stored.
  AddWithAttr<kEntPnt>(*this, at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(TJwwEntAttr at, double ax, double ay, double abai,
                     double aang, int acod) {
  AddWithAttr<kEntMark>(*this, at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
  AddWithAttr<kEntCirc>(*this, at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa,
                    double aea, double ah, double aka) {
  AddWithAttr<kEntArc>(*this, at,
                       [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

// The caller's colour wins over the text type's, whatever the type.
void TJGdata::A_Text(TJwwEntAttr at, int ano, double ax1, double ay1,
                     double ax2, double ay2, std::u16string_view am) {
  AddWithAttr<kEntText>(*this, at,
                        [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

// All three attribute records take the caller's; the text of a type 1..10
// keeps that type's colour.
void TJGdata::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2,
                    double ly2, double tx1, double ty1, double tx2, double ty2,
                    std::u16string_view m) {
  const bool added = AddWithAttr<kEntDim>(
      *this, at, [&] { A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m); });
  // Without this exit a refused dimension would change the line and text of the one added before
  // it.
  if (!added) return;
  TJwwEntDim& e = EntDim[static_cast<std::size_t>(EntDimN - 1)];
  e.lin.att = at;
  e.txt.att = at;
  // The test also guards the index into Mojisyu. With a caller's colour of 4 and text type 3 at
  // its DataInit colour 2, the line gets 4 and the text gets 2.
  if (IsTableTextType(e.txt.cn))
    e.txt.att.Col = Mojisyu[static_cast<std::size_t>(e.txt.cn)].col;
}

void TJGdata::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2,
                       double ay2) {
  AddWithAttr<kEntSld2>(*this, at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2,
                       double ay2, double ax3, double ay3) {
  AddWithAttr<kEntSld3>(*this, at,
                        [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// The four points may reduce to a triangle, which lands in the
// three-point list; whichever list grew takes the caller's attributes.
void TJGdata::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2,
                       double ay2, double ax3, double ay3, double ax4,
                       double ay4) {
  // Taken before the call, because AddWithAttr watches only the four-point list and returns false
  // both for a refusal and for a triangle.
  const int triangles = EntSld3N;
  const bool added4 = AddWithAttr<kEntSld4>(
      *this, at, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
  // Tells those two cases apart. If EntSld3N went from 2 to 3, the new triangle is entry 2 and
  // takes the attributes; if it is still 2, nothing was added.
  if (!added4 && EntSld3N != triangles && EntSld3N > 0)
    EntSld3[static_cast<std::size_t>(EntSld3N - 1)].att = at;
}

void TJGdata::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       int acod) {
  AddWithAttr<kEntSldC>(*this, at,
                        [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       int acod) {
  // Has to name the kind that A_SolidD appends to, kEntSldE; with another kind the count would not
  // change and the attributes would be dropped.
  AddWithAttr<kEntSldE>(*this, at,
                        [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       double ari) {
  AddWithAttr<kEntSldO>(*this, at,
                        [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       double ari) {
  // A refused ring leaves the count unchanged, so the attributes are not applied to an earlier
  // entry.
  AddWithAttr<kEntSldG>(*this, at,
                        [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
