// Reading the temp file: loading, and the ordered list of rules that turns
// each line into header values, layer names and states, working attributes
// and entities.
#include <algorithm>    // std::min, std::find
#include <array>        // rule and keyword tables
#include <climits>      // INT_MAX
#include <cmath>        // std::fabs
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint8_t
#include <iterator>     // std::begin, std::end
#include <optional>     // the file's bytes
#include <span>         // keyword lists in the rule table
#include <string>       // std::string, std::u16string
#include <string_view>  // std::u16string_view
#include <vector>       // entity lists

#include "EntityKind.h"
#include "Growth.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "Tokenizer.h"
#include "platform/FileBuffer.h"
#include "platform/TextFile.h"

namespace {

using namespace detail;  // kind codes

using Fields = detail::LineFields;

// Text keywords; a text's `no` is the keyword's place in this list.
constexpr std::u16string_view kTextWords[] = {
    u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
constexpr int kDimensionTextCode = 2;  // "cs" closes a waiting dimension

// Attribute-bit lines; "z1" sets bit 0, "z5" bit 4.
constexpr std::u16string_view kAttrBitWords[] = {u"z1", u"z2", u"z3", u"z4",
                                                 u"z5"};

// `s` without its first `k` code units; empty when it is shorter.
std::u16string_view Tail(std::u16string_view s, std::size_t k) {
  return s.substr(std::min(k, s.size()));
}

// Place of `word` in `words`, or -1.
template <std::size_t N>
int IndexOf(const std::u16string_view (&words)[N], std::u16string_view word) {
  const auto* it = std::find(std::begin(words), std::end(words), word);
  return it == std::end(words) ? -1 : static_cast<int>(it - std::begin(words));
}

// The number after a two-letter attribute keyword ("lc10" gives 10).
int KeywordNumber(std::u16string_view f0) { return ToInt(Tail(f0, 2)); }

// The one hexadecimal digit of "lg" and "ly" lines: their third character;
// anything else, or none, gives 0.
int LayerDigit(std::u16string_view f0) {
  if (f0.size() < 3) return 0;
  const char16_t hex[] = {u'$', f0[2]};
  return ToInt(std::u16string_view(hex, 2));
}

// Layer names: the rest of F0, then every further field after one space.
void BuildName(std::u16string& name, const Fields& f) {
  name.assign(Tail(f[0], 3));
  for (int k = 1; k < f.Count(); ++k) {
    name += u' ';
    name += f[k];
  }
}

bool InLayerRange(int v) { return v >= 0 && v <= 15; }

struct Point {
  double x = 0.0, y = 0.0;
};

// Solid corners given by the host count as one point when they lie this
// close, so that degenerate solids are stored with fewer corners.
bool Same(const Point& a, const Point& b) {
  constexpr double kTolerance = 1e-12;
  return std::fabs(a.x - b.x) <= kTolerance &&
         std::fabs(a.y - b.y) <= kTolerance;
}

// Which corners of an "sl" line coincide: same[a][b] for corners a, b.
struct Coincidence {
  bool same[4][4] = {};
  bool operator()(int a, int b) const { return same[a][b]; }
};

// One way of storing an "sl" line: when `applies`, a solid of `kind` made of
// the corners `corners` (0-based), as many as the kind has.
struct Reduction {
  bool (*applies)(const Coincidence&);
  int kind;
  std::array<int, 4> corners;
};

// Three corners: the first case that applies is taken.
constexpr Reduction kThreeCornerReductions[] = {
    {[](const Coincidence& s) { return s(0, 1); }, kSolid2, {0, 2}},
    {[](const Coincidence& s) { return s(1, 2); }, kSolid2, {0, 1}},
    {[](const Coincidence&) { return true; }, kSolid3, {0, 1, 2}},
};

// Four corners: the first case that applies is taken.
constexpr Reduction kFourCornerReductions[] = {
    {[](const Coincidence& s) { return s(0, 1) && s(0, 2); }, kSolid2, {0, 3}},
    {[](const Coincidence& s) { return s(1, 2) && s(1, 3); }, kSolid2, {0, 1}},
    {[](const Coincidence& s) { return s(0, 1) && s(2, 3); }, kSolid2, {0, 2}},
    {[](const Coincidence& s) { return s(3, 0) || s(3, 1) || s(3, 2); },
     kSolid3,
     {0, 1, 2}},
    {[](const Coincidence& s) { return s(2, 0) || s(2, 1); },
     kSolid3,
     {0, 1, 3}},
    {[](const Coincidence& s) { return s(1, 0); }, kSolid3, {0, 2, 3}},
    {[](const Coincidence&) { return true; }, kSolid4, {0, 1, 2, 3}},
};

}  // namespace

// The reader's rule list and its handlers. A nested type of TJGdata, so the
// handlers reach the working attributes.
struct TJGdata::Reader {
  using Apply = void (*)(TJGdata&, const Fields&);
  enum class Match { Is, Begins, Contains, OneOf, Any };
  enum class Count { Any, AtLeast, Exactly };

  struct Rule {
    Match match;
    std::u16string_view word;
    std::span<const std::u16string_view> words;  // for Match::OneOf
    Count count;
    int n;
    Apply apply;
  };

  static const std::array<Rule, 42> kRules;

  // The splitter of the lines being read, its buffer kept between lines.
  Fields fields;

  static Reader& Scratch() {
    thread_local Reader reader;
    return reader;
  }

  static bool Takes(const Rule& rule, const Fields& f) {
    const std::u16string_view f0 = f[0];
    bool word = false;
    switch (rule.match) {
      case Match::Is:
        word = f0 == rule.word;
        break;
      case Match::Begins:
        word = f0.starts_with(rule.word);
        break;
      case Match::Contains:
        word = f0.find(rule.word) != std::u16string_view::npos;
        break;
      case Match::OneOf:
        word = std::find(rule.words.begin(), rule.words.end(), f0) !=
               rule.words.end();
        break;
      case Match::Any:
        word = true;
        break;
    }
    if (!word) return false;
    switch (rule.count) {
      case Count::Any:
        return true;
      case Count::AtLeast:
        return f.Count() >= rule.n;
      case Count::Exactly:
        return f.Count() == rule.n;
    }
    return false;
  }

  // For each first character of F0 (ASCII; the last list for any other),
  // the rules that can take such a line, in list order. Most lines are
  // coordinates, which only two rules can take, so the lookup saves trying
  // the whole list on every line.
  struct Candidates {
    std::array<std::uint8_t, 42> rules;
    std::uint8_t count;
  };
  static const std::array<Candidates, 129>& ByFirstChar() {
    static const std::array<Candidates, 129> table = [] {
      std::array<Candidates, 129> t{};
      for (std::size_t c = 0; c < t.size(); ++c) {
        for (std::size_t r = 0; r < kRules.size(); ++r) {
          const Rule& rule = kRules[r];
          bool possible = false;
          switch (rule.match) {
            case Match::Is:
            case Match::Begins:
              possible = c == rule.word[0];
              break;
            case Match::OneOf:
              for (const auto word : rule.words) possible |= c == word[0];
              break;
            case Match::Contains:
            case Match::Any:
              possible = true;
              break;
          }
          if (possible) t[c].rules[t[c].count++] = static_cast<std::uint8_t>(r);
        }
      }
      return t;
    }();
    return table;
  }

  void Parse(TJGdata& d, std::u16string_view line) {
    fields.Split(line);
    if (fields.Blank()) return;
    const std::u16string_view f0 = fields[0];
    const std::size_t first = f0.empty() || f0[0] > 127 ? 128 : f0[0];
    const Candidates& candidates = ByFirstChar()[first];
    // A rule whose keyword fits but whose field count does not lets the
    // line go on down the list.
    for (std::uint8_t k = 0; k < candidates.count; ++k) {
      const Rule& rule = kRules[candidates.rules[k]];
      if (Takes(rule, fields)) {
        rule.apply(d, fields);
        return;
      }
    }
  }

  // --- Header lines -------------------------------------------------------

  static void DrawingFile(TJGdata& d, const Fields& f) {
    d.ZumenFile.assign(Tail(f[0], 5));
  }
  static void AxisAngle(TJGdata& d, const Fields& f) {
    d.Jikukaku = ToReal(f[1]);
  }
  static void GroupScales(TJGdata& d, const Fields& f) {
    for (int g = 0; g < 16; ++g) d.LGrpScale[g] = ToReal(f[g + 1]);
  }
  static void SheetSize(TJGdata& d, const Fields& f) {
    d.ZumenXsize = ToReal(f[1]);
    d.ZumenYsize = ToReal(f[2]);
  }
  static void TextWidths(TJGdata& d, const Fields& f) {
    for (int k = 1; k <= 10; ++k) d.Mojisyu[k].mw = ToReal(f[k]);
  }
  static void TextHeights(TJGdata& d, const Fields& f) {
    for (int k = 1; k <= 10; ++k) d.Mojisyu[k].mh = ToReal(f[k]);
  }
  static void TextSpacings(TJGdata& d, const Fields& f) {
    for (int k = 1; k <= 10; ++k) d.Mojisyu[k].md = ToReal(f[k]);
  }
  static void TextColours(TJGdata& d, const Fields& f) {
    for (int k = 1; k <= 10; ++k) d.Mojisyu[k].col = ToInt(f[k]);
  }
  static void DimensionsOn(TJGdata& d, const Fields&) { d.Zusun = true; }
  static void Area(TJGdata& d, const Fields& f) {
    d.AreaX1 = ToReal(f[1]);
    d.AreaY1 = ToReal(f[2]);
    d.AreaX2 = ToReal(f[3]);
    d.AreaY2 = ToReal(f[4]);
  }
  static void ColourTable(TJGdata& d, const Fields& f) {
    // Values beyond the table's last entry are ignored.
    const int last =
        std::min(f.Count() - 1, static_cast<int>(d.RGB.size()) - 1);
    for (int k = 1; k <= last; ++k) d.RGB[k] = ToInt(f[k]);
  }

  // --- Layer lines ----------------------------------------------------------
  // Callers may have moved the working group or layer outside 0..15 (the
  // builder's setters and the writer store any value) before a file is read;
  // a name or state that would then land outside the arrays is ignored.

  static void GroupName(TJGdata& d, const Fields& f) {
    if (!InLayerRange(d.w_LGrp)) return;
    BuildName(d.LGrpName[d.w_LGrp], f);
  }
  static void LayerName(TJGdata& d, const Fields& f) {
    if (!InLayerRange(d.w_LGrp) || !InLayerRange(d.w_Lay)) return;
    BuildName(d.LayName[d.w_LGrp * 16 + d.w_Lay], f);
  }
  static void Group(TJGdata& d, const Fields& f) {
    const int g = LayerDigit(f[0]);
    if (d.w_FlgLGrp) {
      d.CurLGrp = g;
      d.w_FlgLGrp = false;
    }
    d.w_LGrp = g;
    if (f.Count() >= 2) d.LGrpStat[g] = ToInt(f[1]);
    d.w_CrvFl = false;
  }
  static void Layer(TJGdata& d, const Fields& f) {
    const int l = LayerDigit(f[0]);
    if (d.w_FlgLay) {
      d.CurLay = l;
      d.w_FlgLay = false;
    }
    d.w_Lay = l;
    if (f.Count() >= 2 && InLayerRange(d.w_LGrp))
      d.LayStat[d.w_LGrp * 16 + l] = ToInt(f[1]);
    d.w_CrvFl = false;
  }

  // --- Attribute lines ------------------------------------------------------

  static void PenColour(TJGdata& d, const Fields& f) {
    const int c = KeywordNumber(f[0]);
    if (d.w_FlgCol) {
      d.CurCol = c;
      d.w_FlgCol = false;
    }
    d.w_Col = c;
    if (c == 10 && f.Count() >= 2) d.w_SlCol = ToInt(f[1]);
    d.w_CrvFl = false;
  }
  static void LineType(TJGdata& d, const Fields& f) {
    const int t = KeywordNumber(f[0]);
    if (d.w_FlgLtp) {
      d.CurLtp = t;
      d.w_FlgLtp = false;
    }
    d.w_Ltp = t;
    d.w_CrvFl = false;
  }
  static void LineWidth(TJGdata& d, const Fields& f) {
    const int w = KeywordNumber(f[0]);
    if (d.w_FlgWid) {
      d.CurWid = w;
      d.w_FlgWid = false;
    }
    d.w_Wid = w;
    d.w_CrvFl = false;
    d.WidF = true;
  }
  static void Font(TJGdata& d, const Fields& f) {
    const std::u16string_view font = Tail(f[0], 3);
    if (d.CurFont.empty()) d.CurFont.assign(font);
    d.w_Font.assign(font);
    d.w_CrvFl = false;
  }
  static void TextType(TJGdata& d, const Fields& f) {
    const int m = KeywordNumber(f[0]);
    // Only the free type 0 carries its own sizes and colour.
    const bool sizes = m == 0 && f.Count() >= 5;
    if (d.w_FlgMjs) {
      d.CurMjs = m;
      if (sizes) {
        d.CurMjsW = ToReal(f[1]);
        d.CurMjsH = ToReal(f[2]);
        d.CurMjsD = ToReal(f[3]);
        d.CurMjsC = ToInt(f[4]);
      }
      d.w_FlgMjs = false;
    }
    d.w_Mjs = m;
    if (sizes) {
      d.w_MjsW = ToReal(f[1]);
      d.w_MjsH = ToReal(f[2]);
      d.w_MjsD = ToReal(f[3]);
      d.w_MjsC = ToInt(f[4]);
    }
    d.w_CrvFl = false;
  }
  static void BasePoint(TJGdata& d, const Fields& f) {
    const std::u16string_view f0 = f[0];
    int b = ToInt(f0.substr(std::min<std::size_t>(2, f0.size()), 1));
    if (b < 0 || b > 8) b = 0;
    d.w_Mbs = b;
    d.w_CrvFl = false;
  }
  static void AttrBit(TJGdata& d, const Fields& f) {
    d.w_Attr |= 1 << IndexOf(kAttrBitWords, f[0]);
  }
  static void PointColour(TJGdata& d, const Fields& f) {
    d.w_PtCol = KeywordNumber(f[0]);
    d.w_CrvFl = false;
  }

  // --- Mode lines -----------------------------------------------------------

  static void PolylineStart(TJGdata& d, const Fields&) {
    if (d.w_CrvNo < INT_MAX) ++d.w_CrvNo;
    d.w_CrvFl = true;
    d.w_DimFl = false;
  }
  static void DimensionStart(TJGdata& d, const Fields&) {
    d.w_DimFl = true;
    d.w_CrvFl = false;
  }
  static void ModeEnd(TJGdata& d, const Fields&) {
    d.w_CrvFl = false;
    d.w_DimFl = false;
  }

  // --- Indexed points -------------------------------------------------------

  static void IndexedPoint(TJGdata& d, const Fields& f) {
    // "hp", the index, and a marker that tells the kind of the point and
    // ends the index: "hp7ln" is point 7 of kind 2.
    static constexpr std::u16string_view kMarkers[] = {u"-", u"ln", u"ci",
                                                       u"ch"};
    const std::u16string_view f0 = f[0];
    std::u16string_view index = Tail(f0, 2);
    int sta = 0;
    for (int m = 0; m < 4; ++m) {
      const std::size_t p = f0.find(kMarkers[m]);
      if (p == std::u16string_view::npos) continue;
      index = p >= 2 ? f0.substr(2, p - 2) : std::u16string_view();
      sta = m + 1;
    }
    const int k = ToInt(index);
    if (k < 1 || k > 99) return;
    TJwwIndPoint& point = d.IPoints[k];
    point.flg = true;
    point.x = ToReal(f[1]);
    point.y = ToReal(f[2]);
    point.sta = sta;
    if (d.IPointN < INT_MAX) ++d.IPointN;
  }
  static void NextPointNo(TJGdata& d, const Fields& f) {
    static constexpr std::u16string_view kMarkers[] = {u"ln", u"ci", u"ch"};
    const std::u16string_view f0 = f[0];
    std::size_t len = f0.size();
    for (const auto marker : kMarkers) {
      const std::size_t p = f0.find(marker);
      if (p != std::u16string_view::npos && p >= 3) len = p - 3;
    }
    d.w_IPNo = ToInt(Tail(f0, 3).substr(0, len));
  }

  // --- Entities -------------------------------------------------------------

  // Appends a record of `kind` with the working attributes and records it in
  // the order index.
  template <class T>
  static T& Append(TJGdata& d, int kind, std::vector<T>& list, int& count) {
    T& entity = detail::AppendEntry(list, count);
    d.SetEntNo(kind, count - 1);
    d.SetEntAttr(entity.att);
    return entity;
  }

  // Attribute bits and the indexed-point number serve one entity; an entity
  // also ends a polyline run and dimension mode.
  static void EntityDone(TJGdata& d) {
    d.w_Attr = 0;
    d.w_IPNo = 0;
    d.w_CrvFl = false;
    d.w_DimFl = false;
  }

  static void Circle(TJGdata& d, const Fields& f) {
    TJwwEntCircle& e = Append(d, kCircle, d.EntCirc, d.EntCircN);
    e.cx = ToReal(f[1]);
    e.cy = ToReal(f[2]);
    e.cr = ToReal(f[3]);
    EntityDone(d);
  }
  static void Arc(TJGdata& d, const Fields& f) {
    TJwwEntArc& e = Append(d, kArc, d.EntArc, d.EntArcN);
    e.cx = ToReal(f[1]);
    e.cy = ToReal(f[2]);
    e.cr = ToReal(f[3]);
    e.sa = ToReal(f[4]);
    e.ea = ToReal(f[5]);
    e.he = ToReal(f[6]);
    e.ka = ToReal(f[7]);
    EntityDone(d);
  }

  // A text's sizes and colour come from its text type, or from the free
  // type when the type is not one of 1..10.
  static void FillText(TJGdata& d, TJwwEntText& t, int code, const Fields& f) {
    d.SetEntAttr(t.att);
    t.no = code;
    d.SetEntTextType(t);
    t.x1 = ToReal(f[1]);
    t.y1 = ToReal(f[2]);
    t.x2 = ToReal(f[3]);
    t.y2 = ToReal(f[4]);
    t.st.assign(f[5]);
  }
  static void Text(TJGdata& d, const Fields& f) {
    const int code = IndexOf(kTextWords, f[0]);
    if (d.w_DimFl && code == kDimensionTextCode) {
      // The "cs" text completes the dimension whose line is waiting.
      TJwwEntDim& dim = Append(d, kDim, d.EntDim, d.EntDimN);
      dim.lin = d.EntSunLine;
      dim.lin.CrvNo = 0;
      FillText(d, dim.txt, code, f);
    } else {
      TJwwEntText& text = Append(d, kText, d.EntText, d.EntTextN);
      FillText(d, text, code, f);
    }
    EntityDone(d);
  }
  static void PointEntity(TJGdata& d, const Fields& f) {
    TJwwEntPnt& e = Append(d, kPoint, d.EntPnt, d.EntPntN);
    e.att.Col = d.w_PtCol;
    e.px = ToReal(f[1]);
    e.py = ToReal(f[2]);
    EntityDone(d);
  }
  static void Mark(TJGdata& d, const Fields& f) {
    TJwwEntMark& e = Append(d, kMark, d.EntMark, d.EntMarkN);
    e.att.Col = d.w_PtCol;
    e.px = ToReal(f[1]);
    e.py = ToReal(f[2]);
    e.bai = ToReal(f[3]);
    e.ang = ToReal(f[4]);
    e.cod = ToInt(f[5]);
    EntityDone(d);
  }
  static void Block(TJGdata& d, const Fields& f) {
    TJwwEntBlk& e = Append(d, kBlock, d.EntBlk, d.EntBlkN);
    e.px = ToReal(f[1]);
    e.py = ToReal(f[2]);
    e.nam.assign(f[3]);
    EntityDone(d);
  }

  // Stores an "sl" line's corners as the solid that `r` chooses.
  static void AddSolid(TJGdata& d, const Reduction& r, const Point* p) {
    const auto c = [&](int k) { return p[r.corners[k]]; };
    switch (r.kind) {
      case kSolid2: {
        TJwwEntSld2& e = Append(d, kSolid2, d.EntSld2, d.EntSld2N);
        e.Color = d.w_SlCol;
        e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
        break;
      }
      case kSolid3: {
        TJwwEntSld3& e = Append(d, kSolid3, d.EntSld3, d.EntSld3N);
        e.Color = d.w_SlCol;
        e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
        e.x3 = c(2).x, e.y3 = c(2).y;
        break;
      }
      default: {
        TJwwEntSld4& e = Append(d, kSolid4, d.EntSld4, d.EntSld4N);
        e.Color = d.w_SlCol;
        e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
        e.x3 = c(2).x, e.y3 = c(2).y, e.x4 = c(3).x, e.y4 = c(3).y;
        break;
      }
    }
    EntityDone(d);
  }
  template <std::size_t N>
  static void ReducedSolid(TJGdata& d, const Fields& f, int corners,
                           const Reduction (&reductions)[N]) {
    Point p[4];
    Coincidence same;
    for (int k = 0; k < corners; ++k)
      p[k] = Point{ToReal(f[2 * k + 1]), ToReal(f[2 * k + 2])};
    for (int a = 0; a < corners; ++a)
      for (int b = 0; b < corners; ++b) same.same[a][b] = Same(p[a], p[b]);
    for (const Reduction& r : reductions) {
      if (r.applies(same)) return AddSolid(d, r, p);
    }
  }
  static void Solid2(TJGdata& d, const Fields& f) {
    const Point p[2] = {{ToReal(f[1]), ToReal(f[2])},
                        {ToReal(f[3]), ToReal(f[4])}};
    AddSolid(d, Reduction{nullptr, kSolid2, {0, 1}}, p);
  }
  static void Solid3(TJGdata& d, const Fields& f) {
    ReducedSolid(d, f, 3, kThreeCornerReductions);
  }
  static void Solid4(TJGdata& d, const Fields& f) {
    ReducedSolid(d, f, 4, kFourCornerReductions);
  }

  template <class T>
  static void FillRound(TJGdata& d, T& e, const Fields& f) {
    e.Color = d.w_SlCol;
    e.cx = ToReal(f[1]);
    e.cy = ToReal(f[2]);
    e.cr = ToReal(f[3]);
    e.he = ToReal(f[4]);
    e.ka = ToReal(f[5]);
    e.sa = ToReal(f[6]);
    e.da = ToReal(f[7]);
  }
  static void SolidC(TJGdata& d, const Fields& f) {
    TJwwEntSldC& e = Append(d, kSolidC, d.EntSldC, d.EntSldCN);
    FillRound(d, e, f);
    e.fl = ToInt(f[8]);
    EntityDone(d);
  }
  static void SolidE(TJGdata& d, const Fields& f) {
    TJwwEntSldC& e = Append(d, kSolidE, d.EntSldE, d.EntSldEN);
    FillRound(d, e, f);
    e.fl = ToInt(f[8]);
    EntityDone(d);
  }
  static void SolidO(TJGdata& d, const Fields& f) {
    TJwwEntSldD& e = Append(d, kSolidO, d.EntSldO, d.EntSldON);
    FillRound(d, e, f);
    e.ri = ToReal(f[8]);
    EntityDone(d);
  }
  static void SolidG(TJGdata& d, const Fields& f) {
    TJwwEntSldD& e = Append(d, kSolidG, d.EntSldG, d.EntSldGN);
    FillRound(d, e, f);
    e.ri = ToReal(f[8]);
    EntityDone(d);
  }

  // Four numbers: a line, or in dimension mode the line that the next "cs"
  // text turns into a dimension. It leaves a polyline run open.
  static void Line(TJGdata& d, const Fields& f) {
    TJwwEntLine* line = &d.EntSunLine;
    if (d.w_DimFl) {
      d.SetEntAttr(line->att);
      line->CrvNo = 0;
    } else {
      line = &Append(d, kLine, d.EntLine, d.EntLineN);
      line->CrvNo = d.w_CrvFl ? d.w_CrvNo : 0;
    }
    line->x1 = ToReal(f[0]);
    line->y1 = ToReal(f[1]);
    line->x2 = ToReal(f[2]);
    line->y2 = ToReal(f[3]);
    d.w_Attr = 0;
    d.w_IPNo = 0;
  }
};

// The rule list, tried in this order; the first rule whose keyword test and
// field-count test both pass takes the line.
const std::array<TJGdata::Reader::Rule, 42> TJGdata::Reader::kRules = {{
    /* 1 */ {Match::Contains, u"file=", {}, Count::Any, 0, &DrawingFile},
    /* 2 */ {Match::Is, u"hk", {}, Count::AtLeast, 2, &AxisAngle},
    /* 3 */ {Match::Is, u"hs", {}, Count::AtLeast, 17, &GroupScales},
    /* 4 */ {Match::Is, u"hzs", {}, Count::AtLeast, 3, &SheetSize},
    /* 5 */ {Match::Is, u"hcw", {}, Count::AtLeast, 11, &TextWidths},
    /* 6 */ {Match::Is, u"hch", {}, Count::AtLeast, 11, &TextHeights},
    /* 7 */ {Match::Is, u"hcd", {}, Count::AtLeast, 11, &TextSpacings},
    /* 8 */ {Match::Is, u"hcc", {}, Count::AtLeast, 11, &TextColours},
    /* 9 */ {Match::Is, u"bz", {}, Count::Any, 0, &DimensionsOn},
    /* 10 */ {Match::Is, u"hn", {}, Count::AtLeast, 5, &Area},
    /* 11 */ {Match::Is, u"hrgb", {}, Count::AtLeast, 9, &ColourTable},
    /* 12 */ {Match::Begins, u"lgn", {}, Count::Any, 0, &GroupName},
    /* 13 */ {Match::Begins, u"lyn", {}, Count::Any, 0, &LayerName},
    /* 14 */ {Match::Begins, u"lg", {}, Count::Any, 0, &Group},
    /* 15 */ {Match::Begins, u"ly", {}, Count::Any, 0, &Layer},
    /* 16 */ {Match::Begins, u"lc", {}, Count::Any, 0, &PenColour},
    /* 17 */ {Match::Begins, u"lt", {}, Count::Any, 0, &LineType},
    /* 18 */ {Match::Begins, u"lw", {}, Count::Any, 0, &LineWidth},
    /* 19 */ {Match::Begins, u"cn$", {}, Count::Any, 0, &Font},
    /* 20 */ {Match::Begins, u"cn", {}, Count::Any, 0, &TextType},
    /* 21 */ {Match::Begins, u"cc", {}, Count::Any, 0, &BasePoint},
    /* 22 */ {Match::OneOf, {}, kAttrBitWords, Count::Any, 0, &AttrBit},
    /* 23 */ {Match::Begins, u"pn", {}, Count::Any, 0, &PointColour},
    /* 24 */ {Match::Is, u"pl", {}, Count::Any, 0, &PolylineStart},
    /* 25 */ {Match::Is, u"msg", {}, Count::Any, 0, &DimensionStart},
    /* 26 */ {Match::Is, u"#", {}, Count::Any, 0, &ModeEnd},
    /* 27 */ {Match::Begins, u"hp", {}, Count::AtLeast, 3, &IndexedPoint},
    /* 28 */ {Match::Begins, u"hhp", {}, Count::Any, 0, &NextPointNo},
    /* 29 */ {Match::Is, u"ci", {}, Count::Exactly, 4, &Circle},
    /* 30 */ {Match::Is, u"ci", {}, Count::AtLeast, 8, &Arc},
    /* 31 */ {Match::OneOf, {}, kTextWords, Count::AtLeast, 6, &Text},
    /* 32 */ {Match::Is, u"pt", {}, Count::Exactly, 3, &PointEntity},
    /* 33 */ {Match::Is, u"pt", {}, Count::AtLeast, 6, &Mark},
    /* 34 */ {Match::Is, u"BL", {}, Count::AtLeast, 4, &Block},
    /* 35 */ {Match::Is, u"sl", {}, Count::Exactly, 5, &Solid2},
    /* 36 */ {Match::Is, u"sl", {}, Count::Exactly, 7, &Solid3},
    /* 37 */ {Match::Is, u"sl", {}, Count::AtLeast, 9, &Solid4},
    /* 38 */ {Match::Is, u"sc", {}, Count::AtLeast, 9, &SolidC},
    /* 39 */ {Match::Is, u"se", {}, Count::AtLeast, 9, &SolidE},
    /* 40 */ {Match::Is, u"so", {}, Count::AtLeast, 9, &SolidO},
    /* 41 */ {Match::Is, u"sg", {}, Count::AtLeast, 9, &SolidG},
    /* 42 */ {Match::Any, {}, {}, Count::Exactly, 4, &Line},
}};

void TJGdata::ParseLine(std::u16string_view line) {
  Reader::Scratch().Parse(*this, line);
}

bool TJGdata::OpenTempFile(const std::filesystem::path& fn) {
  MojiCode = false;
  if (!FileFound(fn)) return false;
  std::optional<detail::FileBuffer> file = detail::FileBuffer::Read(fn);
  if (!file) return false;

  std::size_t markLength = 0;
  const detail::TextEncoding encoding =
      detail::DetectEncoding(file->bytes(), markLength);
  MojiCode = encoding == detail::TextEncoding::Utf8;

  std::string_view text = file->bytes();
  text.remove_prefix(std::min(markLength, text.size()));
  // The bytes already decoded go back to the system as the records grow, so
  // a large drawing never holds its whole file and all its records at once.
  detail::DecodeLines(
      text, encoding, [this](std::u16string_view line) { ParseLine(line); },
      [&](std::size_t decoded) { file->ReleaseBefore(markLength + decoded); });
  file.reset();
  Reader::Scratch().fields.Release();
  return true;
}
