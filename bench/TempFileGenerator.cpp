// A temp file as the host writes it for a real drawing: most entities are
// lines, some of them in polyline runs, and attribute lines come between the
// entities every few lines. Everything is drawn from a seeded generator of
// our own: the standard library's distributions differ between libraries.
#include "TempFileGenerator.h"

#include <algorithm>    // std::min
#include <array>        // tables
#include <charconv>     // std::to_chars
#include <cmath>        // std::llround, std::cos, std::sin, std::fmod
#include <cstddef>      // std::size_t
#include <numbers>      // std::numbers::pi
#include <string>       // std::u16string, std::to_string
#include <string_view>  // digits
#include <utility>      // std::move

#include "JwwEntities.h"
#include "sys/TextFile.h"

namespace bench {

// The kind table's names, which are string literals and so end in a NUL.
const std::array<const char*, jwwgaibu::kKindSlots> kKindNames = [] {
  std::array<const char*, jwwgaibu::kKindSlots> names{};
  names[0] = "";
  jwwgaibu::ForEachKind([&](auto kind) {
    names[kind.value] = jwwgaibu::KindName(kind.value).data();
  });
  return names;
}();

namespace {

using enum jwwgaibu::EntKind;

// SplitMix64: small, fast and the same everywhere, unlike the standard
// library's distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) {
    return static_cast<int>(Next() % static_cast<unsigned>(n));
  }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  double Real(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
  }
  bool Chance(int perTenThousand) { return Below(10000) < perTenThousand; }
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& table) {
    return table[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }
  // An entry of a table whose entries carry a `weight`, by that weight.
  template <class T, std::size_t N>
  const T& Weighted(const std::array<T, N>& table) {
    int total = 0;
    for (const T& e : table) total += e.weight;
    int pick = Below(total);
    for (const T& e : table) {
      if (pick < e.weight) return e;
      pick -= e.weight;
    }
    return table.back();
  }

 private:
  std::uint64_t state_;
};

constexpr std::array<long long, 7> kScale = {1,     10,     100,    1000,
                                             10000, 100000, 1000000};
// Places after the point: hosts write whole millimetres most of the time and
// up to six places for computed points.
constexpr std::array<int, 12> kDecimals = {0, 0, 0, 1, 1, 2, 3, 3, 4, 4, 6, 6};
constexpr char16_t kHex[] = u"0123456789ABCDEF";

constexpr std::array<std::u16string_view, 14> kGroupNames = {
    u"配置図",    u"外構",      u"ｷｰﾌﾟﾗﾝ",
    u"Site Plan", u"1階平面図", u"2階平面図",
    u"立面図",    u"断面図",    u"設備 給排水",
    u"電気",      u"詳細 A",    u"Notes",
    u"",          u""};
constexpr std::array<std::u16string_view, 24> kLayerNames = {
    u"下書き",    u"記号",   u"壁",     u"配管 給水",     u"ﾀﾞｸﾄ", u"ﾊｯﾁﾝｸﾞ",
    u"外壁 仕上", u"寸法",   u"基準線", u"通り芯",        u"躯体", u"照明",
    u"ｺﾝｾﾝﾄ",     u"補助線", u"敷地",   u"Walls",         u"Grid", u"Dim 1",
    u"TEXT-1",    u"A-DOOR", u"E-LITE", u"Doors Windows", u"",     u""};
constexpr std::array<int, 10> kStates = {0, 1, 2, 2, 2, 3, 10, 11, 12, 13};
constexpr std::array<int, 8> kGroupScales = {1, 10, 20, 30, 50, 100, 100, 200};

// Texts; `numbered` ones are followed by a number ("事務室2", "P-14").
struct TextName {
  std::u16string_view text;
  bool numbered;
};
constexpr std::array<TextName, 24> kTexts = {{
    {u"事務室", true},
    {u"会議室", true},
    {u"浴室 7帖", false},
    {u"廊下", false},
    {u"ﾎｰﾙ", false},
    {u"ｸﾛｰｾﾞｯﾄ", false},
    {u"キッチン", false},
    {u"Lobby", false},
    {u"WIC", false},
    {u"PS 27.08㎡", false},
    {u"EV", true},
    {u"N", false},
    {u"洋室 6.0帖", false},
    {u"玄関", false},
    {u"収納", true},
    {u"ﾕﾆｯﾄﾊﾞｽ", false},
    {u"Y", true},
    {u"X", true},
    {u"see detail A-", true},
    {u"Sign \"EXIT\"", false},
    {u"Area 191.58 m2", false},
    {u"C", true},
    {u"P-", true},
    {u"ﾛﾌﾄ", true},
}};
// "cs" outside a dimension is a text like the others.
struct TextKey {
  std::u16string_view key;
  int weight;
};
constexpr std::array<TextKey, 10> kTextKeys = {{{u"ch", 72},
                                                {u"cv", 6},
                                                {u"cs", 4},
                                                {u"cr", 3},
                                                {u"cp", 3},
                                                {u"co", 3},
                                                {u"ct", 3},
                                                {u"c2", 2},
                                                {u"ck", 2},
                                                {u"cz", 2}}};
constexpr std::array<std::u16string_view, 8> kBlocks = {
    u"Column_C1", u"ｴｱｺﾝ室内機", u"便器",     u"洗面台",
    u"Door-900",  u"WIN_1690",   u"照明器具", u"Tree"};
// Fonts: a double quote before the name keeps its spaces in the keyword.
constexpr std::array<std::u16string_view, 4> kFonts = {
    u"cn\"$ＭＳ ゴシック", u"cn$HGｺﾞｼｯｸE", u"cn\"$MS UI Gothic",
    u"cn\"$ＭＳ 明朝"};
constexpr std::array<int, 14> kColours = {1, 1, 1, 2, 2, 3,   4,
                                          5, 6, 7, 8, 9, 102, 105};
constexpr std::array<int, 13> kLineTypes = {1, 1, 1, 1,  2,  3, 4,
                                            5, 6, 9, 11, 12, 31};
constexpr std::array<double, 4> kRadii = {75, 200, 300, 500};
constexpr std::array<double, 4> kMarkScales = {0.25, 0.5, 1, 2};

struct Generator;
using AttributeWriter = void (*)(Generator&);
// Writes one entity event within `budget` entities; returns how many.
using EntityWriter = int (*)(Generator&, int budget);

struct Generator {
  Generator(std::uint64_t seed, TempFileContent& content)
      : rng(seed), c(content) {}

  Random rng;
  TempFileContent& c;
  std::u16string text;
  std::size_t lineStart = 0;
  int decimals = 0;
  int group = -1, layer = 0;
  double cx = 0, cy = 0;  // where the entities of the current layer gather

  void Append(std::u16string_view s) { text += s; }
  void AppendInt(long long v) {
    char buf[24];
    text.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }
  void Separate() {
    if (text.size() != lineStart) text += u' ';
  }
  void Word(std::u16string_view w) {
    Separate();
    Append(w);
  }
  void Int(long long v) {
    Separate();
    AppendInt(v);
  }
  // `v` with the current number of places, without trailing zeros.
  void Num(double v) {
    Separate();
    AppendNum(v);
  }
  void AppendAscii(std::string_view s) { text.append(s.begin(), s.end()); }
  void AppendNum(double v) {
    const auto places = static_cast<std::size_t>(decimals);
    long long m = std::llround(v * static_cast<double>(kScale[places]));
    if (m < 0) {
      text += u'-';
      m = -m;
    }
    std::string digits = std::to_string(m);
    if (digits.size() <= places)
      digits.insert(0, places + 1 - digits.size(), '0');
    const std::string_view all = digits;
    const std::size_t point = all.size() - places;
    std::string_view fraction = all.substr(point);
    while (!fraction.empty() && fraction.back() == '0')
      fraction.remove_suffix(1);
    AppendAscii(all.substr(0, point));
    if (!fraction.empty()) {
      text += u'.';
      AppendAscii(fraction);
    }
  }
  // A value that needs places whatever the coordinates have.
  void NumWith(double v, int places) {
    const int keep = decimals;
    decimals = places;
    Num(v);
    decimals = keep;
  }
  void Point(double x, double y) {
    Num(x);
    Num(y);
  }
  void EndLine() {
    text += u"\r\n";
    lineStart = text.size();
    ++c.lines;
  }
  void Line(std::u16string_view w) {
    Append(w);
    EndLine();
  }
  void NewDecimals() { decimals = rng.Pick(kDecimals); }
  double X() { return cx + rng.Real(-6000, 6000); }
  double Y() { return cy + rng.Real(-4500, 4500); }
  double Angle() { return rng.Real(0, 2 * std::numbers::pi); }
  void Count(jwwgaibu::EntKind kind) {
    ++c.kinds[kind];
    ++c.entities;
  }

  void Header();
  void Layers();
  void MoveLayer();
  std::u16string Run(int entities);
};

void Generator::Header() {
  Line(u"file=C:\\JWW\\図面 2024\\計画案 ﾌﾟﾗﾝ A-1.jww");
  Line(u"hk 0");
  Append(u"hs");
  for (int g = 0; g < 16; ++g) Int(rng.Pick(kGroupScales));
  EndLine();
  Line(u"hzs 841 594");
  Line(u"hcw 2 2.5 3.5 4 5 6 7 8 9 10");
  Line(u"hch 2 2.5 3.5 4 5 6 7 8 9 10");
  Line(u"hcd 0 0 0.5 0.5 0.5 1 1 1 1 1");
  Line(u"hcc 1 1 1 2 2 2 2 3 4 5");
  Line(u"hn -42050 -29700 42050 29700");
  Append(u"hrgb");
  for (int k = 0; k < 356; ++k) Int(rng.Below(0x1000000));
  EndLine();
}

// An indexed point, some with the marker of their kind after the number.
void IndexedPoint(Generator& g) {
  constexpr std::array<std::u16string_view, 6> kMarkers = {u"",   u"",   u"-",
                                                           u"ln", u"ci", u"ch"};
  g.NewDecimals();
  g.Append(u"hp");
  g.AppendInt(g.rng.Between(1, 99));
  g.Append(g.rng.Pick(kMarkers));
  g.Point(g.rng.Real(-30000, 30000), g.rng.Real(-30000, 30000));
  g.EndLine();
  ++g.c.indexedPoints;
}

// The host's current group and layer, then every group with its layers.
void Generator::Layers() {
  c.currentGroup = rng.Below(16);
  c.currentLayer = rng.Below(16);
  Append(u"lg");
  text += kHex[c.currentGroup];
  EndLine();
  Append(u"ly");
  text += kHex[c.currentLayer];
  EndLine();
  for (int g = 0; g < 16; ++g) {
    c.groupStates[g] = rng.Pick(kStates);
    c.groupNames[g] = rng.Pick(kGroupNames);
    Append(u"lg");
    text += kHex[g];
    Int(c.groupStates[g]);
    EndLine();
    Append(u"lgn");
    Line(c.groupNames[g]);
    for (int l = 0; l < 16; ++l) {
      const int i = g * 16 + l;
      c.layerStates[i] = rng.Pick(kStates);
      c.layerNames[i] = rng.Pick(kLayerNames);
      Append(u"ly");
      text += kHex[l];
      Int(c.layerStates[i]);
      EndLine();
      Append(u"lyn");
      Line(c.layerNames[i]);
    }
  }
  for (int k = 0; k < 12; ++k) IndexedPoint(*this);
  for (const auto* l :
       {u"lc2", u"lt1", u"lw0", u"cn3", u"cc0", u"cn\"$ＭＳ ゴシック", u"pn1"})
    Line(l);
}

// Entities gather on a layer for a while, each group in its own part of the
// sheet.
void Generator::MoveLayer() {
  const int g = rng.Below(16);
  if (g != group) {
    Append(u"lg");
    text += kHex[g];
    EndLine();
  }
  group = g;
  layer = rng.Below(16);
  Append(u"ly");
  text += kHex[layer];
  EndLine();
  cx = (g % 4 - 1.5) * 30000 + rng.Real(-8000, 8000);
  cy = (g / 4 - 1.5) * 22000 + rng.Real(-6000, 6000);
}

// ---- Attribute lines, each with its chance before an entity (of 10,000).

void Colour(Generator& g) {
  g.Append(u"lc");
  g.AppendInt(g.rng.Pick(kColours));
  g.EndLine();
}
void LineType(Generator& g) {
  g.Append(u"lt");
  g.AppendInt(g.rng.Pick(kLineTypes));
  g.EndLine();
}
void Width(Generator& g) {
  g.Append(u"lw");
  g.AppendInt(g.rng.Below(4));
  g.EndLine();
}
void TextType(Generator& g) {
  g.Append(u"cn");
  if (g.rng.Below(8) != 0) {
    g.AppendInt(g.rng.Between(1, 10));
  } else {  // the free type with its own sizes and colour
    g.AppendInt(0);
    g.decimals = 1;
    g.Num(g.rng.Between(10, 80) / 10.0);
    g.Num(g.rng.Between(10, 80) / 10.0);
    g.Num(g.rng.Below(3) / 2.0);
    g.Int(g.rng.Between(1, 9));
  }
  g.EndLine();
}
void BasePoint(Generator& g) {
  g.Append(u"cc");
  g.AppendInt(g.rng.Below(9));
  g.EndLine();
}
void Font(Generator& g) { g.Line(g.rng.Pick(kFonts)); }
void PointColour(Generator& g) {
  g.Append(u"pn");
  g.AppendInt(g.rng.Between(1, 9));
  g.EndLine();
}
void AttributeBits(Generator& g) {
  constexpr std::array<std::u16string_view, 5> kBits = {u"z1", u"z2", u"z3",
                                                        u"z4", u"z5"};
  for (int k = g.rng.Between(1, 2); k > 0; --k) g.Line(g.rng.Pick(kBits));
}
void PointNumber(Generator& g) {
  g.Append(u"hhp");
  g.AppendInt(g.rng.Between(1, 99));
  g.EndLine();
}

struct AttributeLine {
  int chance;
  AttributeWriter write;
};
constexpr std::array<AttributeLine, 10> kAttributeLines = {{
    {900, Colour},
    {145, LineType},
    {115, Width},
    {160, TextType},
    {80, BasePoint},
    {33, Font},
    {75, PointColour},
    {37, AttributeBits},
    {25, PointNumber},
    {3, IndexedPoint},
}};

// ---- Entity lines.

int PlainLine(Generator& g, int) {
  g.NewDecimals();
  const double x = g.X(), y = g.Y();
  const double len = g.rng.Real(100, 5000) * (g.rng.Below(2) ? 1 : -1);
  const int dir = g.rng.Below(10);  // walls run along the axes
  const double a = g.Angle();
  const double x2 = dir < 4 ? x + len : dir < 8 ? x : x + len * std::cos(a);
  const double y2 = dir < 4 ? y : dir < 8 ? y + len : y + len * std::sin(a);
  g.Point(x, y);
  g.Point(x2, y2);
  g.EndLine();
  g.Count(kEntLine);
  return 1;
}

// Outlines in whole millimetres along the axes, or curves traced in short
// computed segments.
int Polyline(Generator& g, int budget) {
  const int n = std::min(budget, g.rng.Between(2, 10));
  const bool curve = g.rng.Below(3) == 0;
  g.decimals = curve ? g.rng.Between(3, 6) : g.rng.Below(2);
  g.Line(u"pl");
  double x = g.X(), y = g.Y();
  double heading = curve ? g.Angle() : g.rng.Below(4) * std::numbers::pi / 2;
  const double turn = g.rng.Real(-0.3, 0.3);
  for (int k = 0; k < n; ++k) {
    const double step =
        curve ? g.rng.Real(100, 400) : g.rng.Between(1, 16) * 75.0;
    const double x2 = x + step * std::cos(heading);
    const double y2 = y + step * std::sin(heading);
    g.Point(x, y);
    g.Point(x2, y2);
    g.EndLine();
    x = x2;
    y = y2;
    heading += curve ? turn : (g.rng.Below(2) ? 1 : -1) * std::numbers::pi / 2;
  }
  g.Line(u"#");
  g.c.kinds[kEntLine] += n;
  g.c.entities += n;
  ++g.c.polylines;
  g.c.polylineLines += n;
  return n;
}

int Circle(Generator& g, int) {
  g.NewDecimals();
  g.Word(u"ci");
  g.Point(g.X(), g.Y());
  g.Num(g.rng.Below(2) ? g.rng.Pick(kRadii) : g.rng.Real(50, 4000));
  g.EndLine();
  g.Count(kEntCirc);
  return 1;
}

int Arc(Generator& g, int) {
  g.NewDecimals();
  g.Word(u"ci");
  g.Point(g.X(), g.Y());
  g.Num(g.rng.Real(100, 4000));
  const double start =
      g.rng.Below(2) ? g.rng.Below(4) * 90.0 : g.rng.Real(0, 360);
  g.Num(start);
  g.Num(std::fmod(start + (g.rng.Below(2) ? 90.0 : g.rng.Real(5, 300)), 360));
  const bool ellipse = g.rng.Below(10) == 0;
  g.NumWith(ellipse ? g.rng.Real(0.2, 0.9) : 1, 6);
  g.Num(ellipse ? g.rng.Real(0, 180) : 0);
  g.EndLine();
  g.Count(kEntArc);
  return 1;
}

// The text itself: a name, sometimes with a number after it.
void TextBody(Generator& g, std::u16string_view key) {
  g.NewDecimals();
  g.Word(key);
  g.Point(g.X(), g.Y());
  const double size = g.rng.Between(1, 40) * 25.0;
  const TextName& name = g.rng.Pick(kTexts);
  const double length = size * static_cast<double>(name.text.size() + 2);
  const bool slanted = g.rng.Below(8) == 0;
  const double a = g.Angle();
  g.Num(slanted ? length * std::cos(a) : length);
  g.Num(slanted ? length * std::sin(a) : 0);
  g.Separate();
  g.text += u'"';
  g.Append(name.text);
  if (name.numbered) g.AppendInt(g.rng.Between(1, 30));
  g.EndLine();
}

int Text(Generator& g, int) {
  TextBody(g, g.rng.Weighted(kTextKeys).key);
  g.Count(kEntText);
  return 1;
}

int Point(Generator& g, int) {
  g.NewDecimals();
  g.Word(u"pt");
  g.Point(g.X(), g.Y());
  g.EndLine();
  g.Count(kEntPnt);
  return 1;
}

int Mark(Generator& g, int) {
  g.NewDecimals();
  g.Word(u"pt");
  g.Point(g.X(), g.Y());
  g.NumWith(g.rng.Pick(kMarkScales), 2);
  g.Num(g.rng.Below(2) ? 0 : g.rng.Real(0, 360));
  g.Int(g.rng.Between(1, 11));
  g.EndLine();
  g.Count(kEntMark);
  return 1;
}

// "msg", the dimension line, then its measured text.
int Dimension(Generator& g, int) {
  g.Line(u"msg");
  g.NewDecimals();
  const double x = g.X(), y = g.Y();
  const double len = g.rng.Between(2, 120) * 37.5;
  const bool across = g.rng.Below(2) == 0;
  g.Point(x, y);
  g.Point(across ? x + len : x, across ? y : y + len);
  g.EndLine();
  g.Word(u"cs");
  g.Point(across ? x + len / 2 : x - 100, across ? y + 100 : y + len / 2);
  g.Num(across ? 850 : 0);
  g.Num(across ? 0 : 850);
  g.Separate();
  g.text += u'"';
  g.decimals = g.rng.Below(2);
  g.AppendNum(len);
  g.EndLine();
  g.Count(kEntDim);
  return 1;
}

int Block(Generator& g, int) {
  g.NewDecimals();
  g.Word(u"BL");
  g.Point(g.X(), g.Y());
  g.Word(g.rng.Pick(kBlocks));
  g.EndLine();
  g.Count(kEntBlk);
  return 1;
}

// Solids have their own colour, given now and then just before them.
void SolidColour(Generator& g) {
  if (g.rng.Below(2)) return;
  g.Append(u"lc10");
  g.Int(g.rng.Below(0x1000000));
  g.EndLine();
}

int Solid2(Generator& g, int) {
  SolidColour(g);
  g.NewDecimals();
  g.Word(u"sl");
  const double x = g.X(), y = g.Y();
  g.Point(x, y);
  g.Point(x + g.rng.Real(100, 2000), y + g.rng.Real(-500, 500));
  g.EndLine();
  g.Count(kEntSld2);
  return 1;
}

// Corners at least 100 apart, so that no two read as the same point and the
// reader keeps three.
int Solid3(Generator& g, int) {
  SolidColour(g);
  g.NewDecimals();
  g.Word(u"sl");
  const double x = g.X(), y = g.Y();
  g.Point(x, y);
  g.Point(x + g.rng.Real(100, 2000), y + g.rng.Real(-500, 500));
  g.Point(x + g.rng.Real(-1000, 0), y + g.rng.Real(600, 2000));
  g.EndLine();
  g.Count(kEntSld3);
  return 1;
}

// A turned rectangle with sides of at least 50: four distinct corners.
int Solid4(Generator& g, int) {
  SolidColour(g);
  g.NewDecimals();
  g.Word(u"sl");
  const double x = g.X(), y = g.Y();
  const double w = g.rng.Real(50, 2000), h = g.rng.Real(50, 2000);
  const double a = g.rng.Below(2) ? 0 : g.Angle();
  const double ux = std::cos(a), uy = std::sin(a);
  g.Point(x, y);
  g.Point(x + w * ux, y + w * uy);
  g.Point(x + w * ux - h * uy, y + w * uy + h * ux);
  g.Point(x - h * uy, y + h * ux);
  g.EndLine();
  g.Count(kEntSld4);
  return 1;
}

// "sc" and "se": centre, radius, flatness, tilt, two angles, a code;
// "so" and "sg" end in an inner radius instead.
template <jwwgaibu::EntKind kind>
int RoundSolid(Generator& g, int) {
  static constexpr std::array<std::u16string_view, 4> kKeys = {u"sc", u"se",
                                                               u"so", u"sg"};
  SolidColour(g);
  g.NewDecimals();
  g.Word(kKeys[static_cast<std::size_t>(kind - kEntSldC)]);
  g.Point(g.X(), g.Y());
  const double r = g.rng.Real(200, 2000);
  g.Num(r);
  g.Int(1);
  g.Int(0);
  const bool whole = g.rng.Below(2);
  const double start = whole ? 0 : g.rng.Real(0, 360);
  g.Num(start);
  g.Num(whole ? 360 : g.rng.Real(10, 180));
  if (kind == kEntSldC || kind == kEntSldE)
    g.Int(g.rng.Below(2) ? 0 : 100);
  else
    g.Num(r * g.rng.Real(0.1, 0.8));
  g.EndLine();
  g.Count(kind);
  return 1;
}

// The typical mix, by chance per event; a polyline run writes about six
// lines, so lines end at about 60% of the entities and 30% of them in runs.
struct EntityLine {
  int weight;
  EntityWriter write;
};
constexpr std::array<EntityLine, 16> kEntityLines = {{
    {420, PlainLine},
    {30, Polyline},
    {70, Circle},
    {60, Arc},
    {120, Text},
    {45, Point},
    {20, Mark},
    {35, Dimension},
    {10, Block},
    {4, Solid2},
    {6, Solid3},
    {16, Solid4},
    {5, RoundSolid<kEntSldC>},
    {3, RoundSolid<kEntSldE>},
    {4, RoundSolid<kEntSldO>},
    {2, RoundSolid<kEntSldG>},
}};

std::u16string Generator::Run(int entities) {
  Header();
  Layers();
  int untilMove = 0;
  for (int left = entities; left > 0;) {
    if (untilMove-- == 0) {
      MoveLayer();
      untilMove = rng.Between(10, 52);
    }
    for (const auto& a : kAttributeLines)
      if (rng.Chance(a.chance)) a.write(*this);
    left -= rng.Weighted(kEntityLines).write(*this, left);
  }
  return std::move(text);
}

}  // namespace

std::u16string GenerateTempText(int entities, std::uint64_t seed,
                                TempFileContent& content) {
  content = TempFileContent{};
  return Generator(seed, content).Run(entities);
}

std::string EncodeTempText(std::u16string_view text, TempEncoding encoding) {
  if (encoding == TempEncoding::Utf8)
    return "\xEF\xBB\xBF" +
           t318::sys::EncodeText(text, t318::text::TextEncoding::Utf8);
  return t318::sys::EncodeText(text, t318::text::TextEncoding::Legacy);
}

}  // namespace bench
