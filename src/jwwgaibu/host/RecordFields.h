// Every field of two entity records of one kind, in order, handed to one
// callable as pairs: what the comparison of two drawings hashes and
// compares.
#pragma once

#include "JwwGaibu.h"

namespace jwwgaibu::detail {

// Hands f the seven attribute pairs; the overloads for the entity kinds call this one first and
// then add their own fields. The return value of f is ignored and nothing stops early, so f has to
// keep its own running hash or verdict. The overloads pass f on by reference, so one object sees
// the whole sequence.
template <class F>
void VisitFields(const TJwwEntAttr& a, const TJwwEntAttr& b, F&& f) {
  // The comma operator fixes the order from left to right, which a hash that depends on order
  // needs.
  f(a.IPNo, b.IPNo), f(a.LGrp, b.LGrp), f(a.Lay, b.Lay), f(a.Col, b.Col),
      f(a.Ltp, b.Ltp), f(a.Wid, b.Wid), f(a.Attr, b.Attr);
}
// The two curve flags are temporaries, so f must take its arguments by value or const reference.
// Curve numbers 7 and 12 both arrive as 1 and match, while 0 against 12 arrives as 0 and 1.
template <class F>
void VisitFields(const TJwwEntLine& e, const TJwwEntLine& o, F&& f) {
  VisitFields(e.att, o.att, f);
  // The host numbers the curves of a command file itself: what a line
  // carries is whether it belongs to a curve, not which number that has.
  f(e.CrvNo > 0 ? 1 : 0, o.CrvNo > 0 ? 1 : 0), f(e.x1, o.x1), f(e.y1, o.y1),
      f(e.x2, o.x2), f(e.y2, o.y2);
}
template <class F>
void VisitFields(const TJwwEntCircle& e, const TJwwEntCircle& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.cx, o.cx), f(e.cy, o.cy), f(e.cr, o.cr);
}
template <class F>
void VisitFields(const TJwwEntArc& e, const TJwwEntArc& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.cx, o.cx), f(e.cy, o.cy), f(e.cr, o.cr), f(e.sa, o.sa), f(e.ea, o.ea),
      f(e.he, o.he), f(e.ka, o.ka);
}
template <class F>
void VisitFields(const TJwwEntText& e, const TJwwEntText& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.no, o.no), f(e.cc, o.cc), f(e.cn, o.cn), f(e.mw, o.mw), f(e.mh, o.mh),
      f(e.md, o.md);
  f(e.x1, o.x1), f(e.y1, o.y1), f(e.x2, o.x2), f(e.y2, o.y2), f(e.fo, o.fo),
      f(e.st, o.st);
}
template <class F>
void VisitFields(const TJwwEntPnt& e, const TJwwEntPnt& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.px, o.px), f(e.py, o.py);
}
template <class F>
void VisitFields(const TJwwEntMark& e, const TJwwEntMark& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.px, o.px), f(e.py, o.py), f(e.bai, o.bai), f(e.ang, o.ang),
      f(e.cod, o.cod);
}
// Visits three sets of attributes: the dimension's own, its line's and its text's. That makes 7 +
// 12 + 19 = 38 pairs. This overload has to stay below those for line and text, because lookup in a
// template body relies on what is declared above it.
template <class F>
void VisitFields(const TJwwEntDim& e, const TJwwEntDim& o, F&& f) {
  VisitFields(e.att, o.att, f);
  VisitFields(e.lin, o.lin, f);
  VisitFields(e.txt, o.txt, f);
}
template <class F>
void VisitFields(const TJwwEntBlk& e, const TJwwEntBlk& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.px, o.px), f(e.py, o.py), f(e.nam, o.nam);
}
template <class F>
void VisitFields(const TJwwEntSld2& e, const TJwwEntSld2& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.Color, o.Color), f(e.x1, o.x1), f(e.y1, o.y1), f(e.x2, o.x2),
      f(e.y2, o.y2);
}
template <class F>
void VisitFields(const TJwwEntSld3& e, const TJwwEntSld3& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.Color, o.Color), f(e.x1, o.x1), f(e.y1, o.y1), f(e.x2, o.x2),
      f(e.y2, o.y2), f(e.x3, o.x3), f(e.y3, o.y3);
}
template <class F>
void VisitFields(const TJwwEntSld4& e, const TJwwEntSld4& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.Color, o.Color), f(e.x1, o.x1), f(e.y1, o.y1), f(e.x2, o.x2),
      f(e.y2, o.y2), f(e.x3, o.x3), f(e.y3, o.y3);
  f(e.x4, o.x4), f(e.y4, o.y4);
}
template <class F>
void VisitFields(const TJwwEntSldC& e, const TJwwEntSldC& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.Color, o.Color), f(e.cx, o.cx), f(e.cy, o.cy), f(e.cr, o.cr),
      f(e.he, o.he), f(e.ka, o.ka), f(e.sa, o.sa), f(e.da, o.da);
  f(e.fl, o.fl);
}
template <class F>
void VisitFields(const TJwwEntSldD& e, const TJwwEntSldD& o, F&& f) {
  VisitFields(e.att, o.att, f);
  f(e.Color, o.Color), f(e.cx, o.cx), f(e.cy, o.cy), f(e.cr, o.cr),
      f(e.he, o.he), f(e.ka, o.ka), f(e.sa, o.sa), f(e.da, o.da);
  // Takes the place of the fl that the previous overload ends with; the eight fields before it are
  // the same.
  f(e.ri, o.ri);
}

}  // namespace jwwgaibu::detail
