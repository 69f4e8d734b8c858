// The entities through the C interface: the file order with each entry's
// layer, and the records of each kind copied into arrays of C structs.
#include <cstring>
#include <string>
#include <type_traits>

#include "Handle.h"
#include "JwwEntities.h"

namespace {

// The C struct of each kind code; a kind without one does not compile.
template <int Kind>
struct CRecordOf;
// jww_record_size and jww_records both take the struct from these specialisations, so the size a
// caller is told and the layout it gets cannot drift apart.
template <>
struct CRecordOf<jwwgaibu::kEntLine> {
  using type = JwwLine;
};
template <>
struct CRecordOf<jwwgaibu::kEntCirc> {
  using type = JwwCircle;
};
template <>
struct CRecordOf<jwwgaibu::kEntArc> {
  using type = JwwArc;
};
template <>
struct CRecordOf<jwwgaibu::kEntText> {
  using type = JwwText;
};
template <>
struct CRecordOf<jwwgaibu::kEntPnt> {
  using type = JwwPoint;
};
template <>
struct CRecordOf<jwwgaibu::kEntMark> {
  using type = JwwMark;
};
template <>
struct CRecordOf<jwwgaibu::kEntDim> {
  using type = JwwDimension;
};
template <>
struct CRecordOf<jwwgaibu::kEntBlk> {
  using type = JwwBlock;
};
template <>
struct CRecordOf<jwwgaibu::kEntSld2> {
  using type = JwwSolid2;
};
template <>
struct CRecordOf<jwwgaibu::kEntSld3> {
  using type = JwwSolid3;
};
template <>
struct CRecordOf<jwwgaibu::kEntSld4> {
  using type = JwwSolid4;
};
template <>
struct CRecordOf<jwwgaibu::kEntSldC> {
  using type = JwwSolidC;
};
// Shares JwwSolidC with kEntSldC. The struct has no field for the kind, so the caller has to
// remember which code it asked for. The same goes for kEntSldO and kEntSldG with JwwSolidD.
template <>
struct CRecordOf<jwwgaibu::kEntSldE> {
  using type = JwwSolidC;
};
template <>
struct CRecordOf<jwwgaibu::kEntSldO> {
  using type = JwwSolidD;
};
template <>
struct CRecordOf<jwwgaibu::kEntSldG> {
  using type = JwwSolidD;
};

// Filled by position, like most structs in the Convert overloads below. The values must follow the
// field order of the C struct, since swapping two of the same type would still compile.
JwwAttr AttrOf(const TJwwEntAttr& a) {
  return JwwAttr{a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}

// The strings of the kinds that hold any, one per record; the rest give
// none.
struct Strings {
  // The defaults keep both pointers non-null where a kind sets only one of them.
  const char* font = "";
  const char* text = "";
};

// The overloads let jww_records make the same call for any kind, with the compiler picking the
// conversion by record type. Kinds without strings ignore the third argument.
void Convert(const TJwwEntLine& r, JwwLine& c, Strings) {
  c = JwwLine{AttrOf(r.att), r.CrvNo, r.x1, r.y1, r.x2, r.y2};
}
void Convert(const TJwwEntCircle& r, JwwCircle& c, Strings) {
  c = JwwCircle{AttrOf(r.att), r.cx, r.cy, r.cr};
}
void Convert(const TJwwEntArc& r, JwwArc& c, Strings) {
  c = JwwArc{AttrOf(r.att), r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka};
}
void Convert(const TJwwEntText& r, JwwText& c, Strings s) {
  c = JwwText{AttrOf(r.att), r.no, r.cc, r.cn, r.mw,   r.mh,  r.md,
              r.x1,          r.y1, r.x2, r.y2, s.font, s.text};
}
void Convert(const TJwwEntPnt& r, JwwPoint& c, Strings) {
  c = JwwPoint{AttrOf(r.att), r.px, r.py};
}
void Convert(const TJwwEntMark& r, JwwMark& c, Strings) {
  c = JwwMark{AttrOf(r.att), r.px, r.py, r.bai, r.ang, r.cod};
}
// The line and the text inside a dimension carry attributes of their own, so they go through their
// own overloads, which must be declared above this one. The strings end up in the text part.
void Convert(const TJwwEntDim& r, JwwDimension& c, Strings s) {
  c.att = AttrOf(r.att);
  Convert(r.lin, c.line, s);
  Convert(r.txt, c.text, s);
}
// A block's name travels in `text`.
void Convert(const TJwwEntBlk& r, JwwBlock& c, Strings s) {
  c = JwwBlock{AttrOf(r.att), r.px, r.py, s.text};
}
void Convert(const TJwwEntSld2& r, JwwSolid2& c, Strings) {
  c = JwwSolid2{AttrOf(r.att), r.Color, r.x1, r.y1, r.x2, r.y2};
}
void Convert(const TJwwEntSld3& r, JwwSolid3& c, Strings) {
  c = JwwSolid3{AttrOf(r.att), r.Color, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3};
}
void Convert(const TJwwEntSld4& r, JwwSolid4& c, Strings) {
  c = JwwSolid4{AttrOf(r.att), r.Color, r.x1, r.y1, r.x2,
                r.y2,          r.x3,    r.y3, r.x4, r.y4};
}
void Convert(const TJwwEntSldC& r, JwwSolidC& c, Strings) {
  c = JwwSolidC{AttrOf(r.att), r.Color, r.cx, r.cy, r.cr,
                r.he,          r.ka,    r.sa, r.da, r.fl};
}
void Convert(const TJwwEntSldD& r, JwwSolidD& c, Strings) {
  c = JwwSolidD{AttrOf(r.att), r.Color, r.cx, r.cy, r.cr,
                r.he,          r.ka,    r.sa, r.da, r.ri};
}

// The UTF-8 copies of the strings of kind Kind, made once per change.
template <int Kind>
void MakeStrings(JwwDrawing& d) {
  // Pointers given out by earlier jww_records calls lead into these strings, so they must not be
  // rebuilt while they are still current.
  if (d.textsReady[Kind]) return;
  auto& fonts = d.fonts[Kind];
  auto& texts = d.texts[Kind];
  // A run cut short by an exception may have left strings behind while the flag stayed false.
  // Without clearing, they would shift the positions of the new ones.
  fonts.clear();
  texts.clear();
  // Adds one entry per record in list order, so position i belongs to record i of the kind. Blocks
  // fill only `texts`.
  for (const auto& r : jwwgaibu::Entities<Kind>(d.data)) {
    using Record = std::remove_cvref_t<decltype(r)>;
    if constexpr (std::is_same_v<Record, TJwwEntText>) {
      fonts.push_back(capi::Utf8(r.fo));
      texts.push_back(capi::Utf8(r.st));
    } else if constexpr (std::is_same_v<Record, TJwwEntDim>) {
      fonts.push_back(capi::Utf8(r.txt.fo));
      texts.push_back(capi::Utf8(r.txt.st));
    } else if constexpr (std::is_same_v<Record, TJwwEntBlk>) {
      texts.push_back(capi::Utf8(r.nam));
    }
  }
  d.textsReady[Kind] = true;
}

// Has to name the same kinds as the branches in MakeStrings. A kind listed here without a branch
// there would leave its lists empty, and jww_records would index past their end.
template <int Kind>
constexpr bool kHasStrings =
    Kind == jwwgaibu::kEntText || Kind == jwwgaibu::kEntDim ||
    Kind == jwwgaibu::kEntBlk;

// The range 1..15 in BadKind is fixed text, so a new kind needs a change there as well.
static_assert(JWW_KIND_COUNT == jwwgaibu::kEntKindCount);

JwwStatus BadKind(int kind) {
  return capi::Fail(JWW_ERR_ARGUMENT,
                    "kind " + std::to_string(kind) + " is outside 1..15");
}

// The part of a list from `first` that `count` asks for, never past `size`.
bool Window(int64_t first, int64_t count, std::size_t size, std::size_t& from,
            std::size_t& n) {
  // Negative values are refused before the casts to unsigned, which would make them huge. `from`
  // and `n` are not written in that case.
  if (first < 0 || count < 0) return false;
  const auto total = static_cast<uint64_t>(size);
  const auto start = static_cast<uint64_t>(first);
  // A start beyond the end is pulled back to it, which gives an empty window and no error. With
  // size 10, first 8 and count 5 give from 8 and n 2, while first 12 gives from 10 and n 0.
  from = static_cast<std::size_t>(start < total ? start : total);
  const uint64_t left = total - from;
  // Comparing `count` with what is left avoids the sum of first and count, which could overflow
  // for a very large count.
  n = static_cast<std::size_t>(static_cast<uint64_t>(count) < left
                                   ? static_cast<uint64_t>(count)
                                   : left);
  return true;
}

JwwStatus BadWindow() {
  return capi::Fail(JWW_ERR_ARGUMENT, "first and count must not be negative");
}

}  // namespace

extern "C" {

JWW_API JwwStatus jww_entry_count(const JwwDrawing* drawing, int64_t* count) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (count == nullptr) return capi::NullArgument("count");
    *count = static_cast<int64_t>(jwwgaibu::EntityOrder(drawing->data).size());
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_entries(const JwwDrawing* drawing, int64_t first,
                              int64_t count, JwwEntry* out, size_t element_size,
                              int64_t* copied) {
  return capi::Guard([&] {
    // Set before the checks, so that a failed call leaves 0 here and not an old value.
    if (copied != nullptr) *copied = 0;
    if (drawing == nullptr) return capi::NullArgument("drawing");
    // A null array is accepted when the count is 0.
    if (out == nullptr && count > 0) return capi::NullArgument("out");
    if (element_size < sizeof(JwwEntry))
      return capi::Fail(JWW_ERR_STRUCT_SIZE, "element_size " +
                                                 std::to_string(element_size) +
                                                 " is below sizeof(JwwEntry)");
    const TJGdata& jg = drawing->data;
    const auto order = jwwgaibu::EntityOrder(jg);
    std::size_t from = 0, n = 0;
    if (!Window(first, count, order.size(), from, n)) return BadWindow();
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    for (std::size_t i = 0; i < n; ++i) {
      const TJwwEntNo e = order[from + i];
      const TJwwEntAttr* att = jwwgaibu::EntityAttr(jg, e);
      // An entry without attributes goes out with -1 for group and layer, which lies outside the
      // real range of 0..15.
      const JwwEntry entry{e.yn, e.no, att != nullptr ? att->LGrp : -1,
                           att != nullptr ? att->Lay : -1};
      // Steps by the caller's element_size, which may be larger than the struct. With element_size
      // 40, element 2 starts at byte 80, and the bytes of a slot beyond the struct stay as they
      // were.
      std::memcpy(bytes + i * element_size, &entry, sizeof entry);
    }
    if (copied != nullptr) *copied = static_cast<int64_t>(n);
    return JWW_OK;
  });
}

JWW_API JwwStatus jww_record_count(const JwwDrawing* drawing, int kind,
                                   int64_t* count) {
  return capi::Guard([&] {
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (count == nullptr) return capi::NullArgument("count");
    // WithKind turns the run-time code into a type, so that `decltype(k)::value` is a constant fit
    // for a template argument. It returns false for an unknown code, which becomes the BadKind
    // error.
    const bool known = jwwgaibu::WithKind(kind, [&](auto k) {
      *count = static_cast<int64_t>(
          jwwgaibu::Entities<decltype(k)::value>(drawing->data).size());
    });
    return known ? JWW_OK : BadKind(kind);
  });
}

// Gives the smallest element_size that jww_records accepts for the kind, and needs no drawing for
// it.
JWW_API JwwStatus jww_record_size(int kind, size_t* size) {
  return capi::Guard([&] {
    if (size == nullptr) return capi::NullArgument("size");
    const bool known = jwwgaibu::WithKind(kind, [&](auto k) {
      *size = sizeof(typename CRecordOf<decltype(k)::value>::type);
    });
    return known ? JWW_OK : BadKind(kind);
  });
}

JWW_API JwwStatus jww_records(JwwDrawing* drawing, int kind, int64_t first,
                              int64_t count, void* out, size_t element_size,
                              int64_t* copied) {
  return capi::Guard([&] {
    if (copied != nullptr) *copied = 0;
    if (drawing == nullptr) return capi::NullArgument("drawing");
    if (out == nullptr && count > 0) return capi::NullArgument("out");
    // A `return` inside the lambda leaves only the lambda, so errors found there are carried out
    // through `status`.
    JwwStatus status = JWW_OK;
    const bool known = jwwgaibu::WithKind(kind, [&](auto k) {
      constexpr int code = decltype(k)::value;
      using C = typename CRecordOf<code>::type;
      // The minimum depends on the kind, so it can be checked only once C is known.
      if (element_size < sizeof(C)) {
        status = capi::Fail(JWW_ERR_STRUCT_SIZE,
                            "element_size " + std::to_string(element_size) +
                                " is below the " + std::to_string(sizeof(C)) +
                                " bytes of kind " + std::to_string(code));
        return;
      }
      const auto list = jwwgaibu::Entities<code>(drawing->data);
      std::size_t from = 0, n = 0;
      if (!Window(first, count, list.size(), from, n)) {
        status = BadWindow();
        return;
      }
      // Done before the loop, which takes pointers into the lists. The strings of the whole kind
      // are made at once, whatever the window, so later windows find them ready and earlier
      // pointers stay valid.
      if constexpr (kHasStrings<code>) MakeStrings<code>(*drawing);
      auto* bytes = static_cast<unsigned char*>(out);
      for (std::size_t i = 0; i < n; ++i) {
        Strings s;
        if constexpr (kHasStrings<code>) {
          // Counted from the start of the list, not of the window: with from 8, the first record
          // copied takes string 8.
          s.text = drawing->texts[code][from + i].c_str();
          if constexpr (code != jwwgaibu::kEntBlk)
            s.font = drawing->fonts[code][from + i].c_str();
        }
        C c{};
        Convert(list[from + i], c, s);
        std::memcpy(bytes + i * element_size, &c, sizeof c);
      }
      if (copied != nullptr) *copied = static_cast<int64_t>(n);
    });
    // `known` has to be looked at first, because `status` is still JWW_OK when the kind was
    // unknown.
    return known ? status : BadKind(kind);
  });
}

}  // extern "C"
