// Entity building through the C interface: the A_ setters of the working
// attributes and the adders, with the entity's own attributes or without.
#include "Handle.h"
#include "JwwText.h"

namespace {

// Copies the caller's C struct into the attribute type the adders take, so nothing of the caller's
// memory is kept. Values pass unchecked: a group of 16 goes through as 16, and the census has its
// `unplaced` count for entities whose group or layer lies outside 0..15.
TJwwEntAttr AttrOf(const JwwAttr& a) {
  // The values are matched by position, not by name, so this order has to follow TJwwEntAttr. Two
  // integers swapped here would still compile and, for example, put layer 3 of group 0 on layer 0
  // of group 3.
  return TJwwEntAttr{a.point_number, a.group, a.layer, a.colour,
                     a.line_type,    a.width, a.bits};
}

// Runs a setter on the drawing's TJGdata.
template <class F>
JwwStatus Set(JwwDrawing* d, F&& f) {
  // Capturing by reference is enough because the lambda is used up before Set returns. Unlike Add,
  // this path does not call Changed(), so it suits only calls that leave the drawing's UTF-8
  // copies valid.
  return capi::Guard([&] {
    // Has to come before `d->data` is formed; on a null drawing the setter is not run at all.
    if (d == nullptr) return capi::NullArgument("drawing");
    // The setter's own outcome is not looked at: JWW_OK means that it returned, not that the value
    // was in range.
    f(d->data);
    return JWW_OK;
  });
}

// Adds an entity: `with(jg, attr)` when the caller gave attributes, else
// `without(jg)`; the drawing's UTF-8 copies go stale.
template <class With, class Without>
JwwStatus Add(JwwDrawing* d, const JwwAttr* at, With&& with,
              Without&& without) {
  // Exactly one of the two callables runs, once, and both get the drawing's own TJGdata by
  // reference, so the entity is added in place.
  return capi::Guard([&] {
    if (d == nullptr) return capi::NullArgument("drawing");
    // A null `at` is a valid choice here, not an error, unlike a null drawing. The temporary made
    // by AttrOf lives until `with` returns, so an adder may use its `Attr` reference during the
    // call only.
    if (at != nullptr)
      with(d->data, AttrOf(*at));
    else
      without(d->data);
    // Comes after the adder, and is reached for both branches. A new adder that goes through Add
    // gets this for free; one that used Set would leave the old UTF-8 copies in use.
    d->Changed();
    return JWW_OK;
  });
}

using Attr = const TJwwEntAttr&;

}  // namespace

extern "C" {

// Pattern of all the setters: the arguments are captured by value and handed to the TJGdata method
// of the same name, in the same order and without range checks.
JWW_API JwwStatus jww_A_LGrp(JwwDrawing* d, int lgrp) {
  return Set(d, [=](TJGdata& jg) { jg.A_LGrp(lgrp); });
}
JWW_API JwwStatus jww_A_Lay(JwwDrawing* d, int lay) {
  return Set(d, [=](TJGdata& jg) { jg.A_Lay(lay); });
}
JWW_API JwwStatus jww_A_Col(JwwDrawing* d, int col, int mode) {
  return Set(d, [=](TJGdata& jg) { jg.A_Col(col, mode); });
}
JWW_API JwwStatus jww_A_Ltp(JwwDrawing* d, int ltp, int mode) {
  return Set(d, [=](TJGdata& jg) { jg.A_Ltp(ltp, mode); });
}
JWW_API JwwStatus jww_A_Wid(JwwDrawing* d, int wid) {
  return Set(d, [=](TJGdata& jg) { jg.A_Wid(wid); });
}
JWW_API JwwStatus jww_A_Mjs(JwwDrawing* d, int mjs, double mw, double mh,
                            double md, int col, int mode) {
  return Set(d, [=](TJGdata& jg) { jg.A_Mjs(mjs, mw, mh, md, col, mode); });
}
JWW_API JwwStatus jww_A_Mbs(JwwDrawing* d, int mbs) {
  return Set(d, [=](TJGdata& jg) { jg.A_Mbs(mbs); });
}
// The pointer is tested before Set, so when both arguments are null the status names "font", not
// "drawing".
JWW_API JwwStatus jww_A_Font(JwwDrawing* d, const char* font) {
  if (font == nullptr) return capi::NullArgument("font");
  // Only the pointer is captured, not the characters; that holds because the lambda runs before
  // this function returns. The conversion from UTF-8 happens inside Guard and only once the
  // drawing is known not to be null.
  return Set(d, [=](TJGdata& jg) { jg.A_Font(jwwgaibu::FromUtf8(font)); });
}
JWW_API JwwStatus jww_A_PCol(JwwDrawing* d, int col, int mode) {
  return Set(d, [=](TJGdata& jg) { jg.A_PCol(col, mode); });
}
JWW_API JwwStatus jww_A_SCol(JwwDrawing* d, int rgb) {
  return Set(d, [=](TJGdata& jg) { jg.A_SCol(rgb); });
}
JWW_API JwwStatus jww_A_Attr(JwwDrawing* d, int bits) {
  return Set(d, [=](TJGdata& jg) { jg.A_Attr(bits); });
}

// Pattern of all the adders: C has no overloading, so one function with a nullable `at` stands for
// the two C++ overloads, with and without attributes. Both lambdas must pass the same geometry in
// the same order, or the result would depend on whether `at` was given.
JWW_API JwwStatus jww_A_Line(JwwDrawing* d, const JwwAttr* at, double x1,
                             double y1, double x2, double y2) {
  return Add(
      d, at, [=](TJGdata& jg, Attr a) { jg.A_Line(a, x1, y1, x2, y2); },
      [=](TJGdata& jg) { jg.A_Line(x1, y1, x2, y2); });
}
JWW_API JwwStatus jww_A_Ten(JwwDrawing* d, const JwwAttr* at, double x,
                            double y) {
  return Add(
      d, at, [=](TJGdata& jg, Attr a) { jg.A_Ten(a, x, y); },
      [=](TJGdata& jg) { jg.A_Ten(x, y); });
}
JWW_API JwwStatus jww_A_Mark(JwwDrawing* d, const JwwAttr* at, double x,
                             double y, double bai, double ang, int cod) {
  return Add(
      d, at, [=](TJGdata& jg, Attr a) { jg.A_Mark(a, x, y, bai, ang, cod); },
      [=](TJGdata& jg) { jg.A_Mark(x, y, bai, ang, cod); });
}
JWW_API JwwStatus jww_A_Circle(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r) {
  return Add(
      d, at, [=](TJGdata& jg, Attr a) { jg.A_Circle(a, x, y, r); },
      [=](TJGdata& jg) { jg.A_Circle(x, y, r); });
}
// Here `sa` and `ea` come before `h` and `ka`, while the circular solids below take `h` and `ka`
// first. As all are doubles, arguments copied from one call to the other compile without a
// warning.
JWW_API JwwStatus jww_A_Arc(JwwDrawing* d, const JwwAttr* at, double x,
                            double y, double r, double sa, double ea, double h,
                            double ka) {
  return Add(
      d, at, [=](TJGdata& jg, Attr a) { jg.A_Arc(a, x, y, r, sa, ea, h, ka); },
      [=](TJGdata& jg) { jg.A_Arc(x, y, r, sa, ea, h, ka); });
}
JWW_API JwwStatus jww_A_Text(JwwDrawing* d, const JwwAttr* at, int no,
                             double x1, double y1, double x2, double y2,
                             const char* text) {
  // Tested ahead of the drawing, as in jww_A_Font; an empty string is not null and is passed on.
  if (text == nullptr) return capi::NullArgument("text");
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) {
        // The conversion stands in both lambdas rather than once ahead of Add: it then runs inside
        // Guard, after the drawing check, and still only once per call.
        jg.A_Text(a, no, x1, y1, x2, y2, jwwgaibu::FromUtf8(text));
      },
      [=](TJGdata& jg) {
        jg.A_Text(no, x1, y1, x2, y2, jwwgaibu::FromUtf8(text));
      });
}
JWW_API JwwStatus jww_A_Dim(JwwDrawing* d, const JwwAttr* at, double lx1,
                            double ly1, double lx2, double ly2, double tx1,
                            double ty1, double tx2, double ty2,
                            const char* text) {
  if (text == nullptr) return capi::NullArgument("text");
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) {
        // Eight doubles in a row: the `l` pairs go first, then the `t` pairs, and the compiler
        // cannot notice a swap.
        jg.A_Dim(a, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2,
                 jwwgaibu::FromUtf8(text));
      },
      [=](TJGdata& jg) {
        jg.A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2,
                 jwwgaibu::FromUtf8(text));
      });
}
JWW_API JwwStatus jww_A_Solid2(JwwDrawing* d, const JwwAttr* at, double x1,
                               double y1, double x2, double y2) {
  return Add(
      d, at, [=](TJGdata& jg, Attr a) { jg.A_Solid2(a, x1, y1, x2, y2); },
      [=](TJGdata& jg) { jg.A_Solid2(x1, y1, x2, y2); });
}
JWW_API JwwStatus jww_A_Solid3(JwwDrawing* d, const JwwAttr* at, double x1,
                               double y1, double x2, double y2, double x3,
                               double y3) {
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) { jg.A_Solid3(a, x1, y1, x2, y2, x3, y3); },
      [=](TJGdata& jg) { jg.A_Solid3(x1, y1, x2, y2, x3, y3); });
}
JWW_API JwwStatus jww_A_Solid4(JwwDrawing* d, const JwwAttr* at, double x1,
                               double y1, double x2, double y2, double x3,
                               double y3, double x4, double y4) {
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) {
        jg.A_Solid4(a, x1, y1, x2, y2, x3, y3, x4, y4);
      },
      [=](TJGdata& jg) { jg.A_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); });
}
// The last parameter is an int, as in jww_A_SolidD. A C caller passing 2.5 has it converted to 2
// by the prototype, whereas jww_A_SolidO and jww_A_SolidG take a double there and keep 2.5.
JWW_API JwwStatus jww_A_SolidC(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, int cod) {
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) { jg.A_SolidC(a, x, y, r, h, ka, sa, da, cod); },
      [=](TJGdata& jg) { jg.A_SolidC(x, y, r, h, ka, sa, da, cod); });
}
JWW_API JwwStatus jww_A_SolidD(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, int cod) {
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) { jg.A_SolidD(a, x, y, r, h, ka, sa, da, cod); },
      [=](TJGdata& jg) { jg.A_SolidD(x, y, r, h, ka, sa, da, cod); });
}
JWW_API JwwStatus jww_A_SolidO(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, double ri) {
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) { jg.A_SolidO(a, x, y, r, h, ka, sa, da, ri); },
      [=](TJGdata& jg) { jg.A_SolidO(x, y, r, h, ka, sa, da, ri); });
}
JWW_API JwwStatus jww_A_SolidG(JwwDrawing* d, const JwwAttr* at, double x,
                               double y, double r, double h, double ka,
                               double sa, double da, double ri) {
  return Add(
      d, at,
      [=](TJGdata& jg, Attr a) { jg.A_SolidG(a, x, y, r, h, ka, sa, da, ri); },
      [=](TJGdata& jg) { jg.A_SolidG(x, y, r, h, ka, sa, da, ri); });
}

}  // extern "C"
