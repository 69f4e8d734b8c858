// Reading the temp file: loading, and the ordered list of rules that turns
// each line into header values, layer names and states, working attributes
// and entities.
//
// The rules work on the file's bytes. Every keyword, separator and number of
// the format is ASCII, and neither UTF-8 nor the legacy code page puts a
// byte that splits or is dropped (all below 0x40) inside a character, so
// lines split on bytes as they would on characters. Only what is stored as
// text (names, fonts, texts) is decoded. UTF-16 files, which are rare, are
// turned into bytes of that kind first.
#include <algorithm>    // std::min, std::max, std::find
#include <array>        // rule and keyword tables
#include <climits>      // INT_MAX
#include <cmath>        // std::fabs
#include <cstddef>      // std::size_t
#include <cstdint>      // SIZE_MAX
#include <cstdint>      // std::uint8_t, std::uint64_t
#include <cstring>      // std::memcpy
#include <iterator>     // std::begin, std::end
#include <optional>     // the file's bytes
#include <span>         // keyword lists in the rule table
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view, std::u16string_view
#include <vector>       // entity lists

#include "CommandFormat.h"
#include "EntityKind.h"
#include "Growth.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "SolidReduction.h"
#include "TempBytes.h"
#include "Tokenizer.h"
#include "sys/FileBuffer.h"
#include "sys/MemoryHint.h"
#include "sys/TextFile.h"
#include "text/NumberGrammar.h"

namespace {

using namespace jwwgaibu::detail;  // kind codes, the format's vocabulary
using namespace t318::sys;         // files, memory hints, decoding texts
using jwwgaibu::kGroupCount;
using t318::text::TextEncoding;

using Fields = jwwgaibu::detail::LineFields;

// The read part of the file goes back to the system in steps of this size.
constexpr std::size_t kReleaseStep = std::size_t{1} << 20;

// `s` without its first `k` units; empty when it is shorter.
template <class Char>
std::basic_string_view<Char> Tail(std::basic_string_view<Char> s,
                                  std::size_t k) {
  return s.substr(std::min(k, s.size()));
}

// Place of `word` in `words`, or -1.
template <std::size_t N>
int IndexOf(const std::string_view (&words)[N], std::string_view word) {
  const auto* it = std::find(std::begin(words), std::end(words), word);
  return it == std::end(words) ? -1 : static_cast<int>(it - std::begin(words));
}

bool IsAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// First place of the ASCII `word` in bytes or in UTF-16 text.
template <class Char>
std::size_t Find(std::basic_string_view<Char> s, std::string_view word) {
  for (std::size_t p = 0; p + word.size() <= s.size(); ++p) {
    std::size_t k = 0;
    while (k < word.size() && s[p + k] == static_cast<Char>(word[k])) ++k;
    if (k == word.size()) return p;
  }
  return std::basic_string_view<Char>::npos;
}

double Real(const Fields& f, int k) { return t318::text::ReadReal(f[k]); }
int Integer(const Fields& f, int k) { return t318::text::ReadInt(f[k]); }

// The number after a two-letter attribute keyword ("lc10" gives 10).
int KeywordNumber(std::string_view f0) {
  return t318::text::ReadInt(Tail(f0, 2));
}

// The one hexadecimal digit of "lg" and "ly" lines: their third character;
// anything else, or none, gives 0. After two ASCII letters the third byte
// starts the third character, and a byte from 0x80 up is no digit.
int LayerDigit(std::string_view f0) {
  if (f0.size() < 3) return 0;
  return std::max(0, t318::text::number::HexValue(f0[2]));
}

// UTF-16 code units as bytes that the rules can read: ASCII stays one byte,
// every other unit becomes three bytes from 0x80 up, so that a text comes
// back unit for unit, an unpaired surrogate included.
void AppendUnitBytes(std::string& out, std::u16string_view units) {
  for (const char16_t u : units) {
    if (u < 0x80) {
      out += static_cast<char>(u);
      continue;
    }
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

void AppendUnits(std::u16string& out, std::string_view bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    if (b[i] < 0x80) {
      out += static_cast<char16_t>(b[i++]);
    } else if (n - i >= 3) {
      out += static_cast<char16_t>((b[i] & 0x0F) << 12 |
                                   (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F));
      i += 3;
    } else {
      out += u'\uFFFD';  // never made by AppendUnitBytes
      break;
    }
  }
}

}  // namespace

// The reader of one file: its rule list, the handlers, and the two passes
// over the lines. A nested type of TJGdata, so the handlers reach the
// working attributes.
struct TJGdata::Reader {
  // How the stored texts are written in the bytes being read.
  enum class Form { Legacy, Utf8, Units };

  // What the first pass learns: how many entities of each kind the file
  // adds, following dimension mode as the rules do.
  struct Counts {
    std::array<std::size_t, kKindSlots> kinds{};
    bool dimension = false;
  };

  using Apply = void (*)(Reader&, const Fields&);
  using Tally = void (*)(Counts&, const Fields&);
  enum class Match { Is, Begins, Contains, OneOf, Any };
  enum class Need { Any, AtLeast, Exactly };

  struct Rule {
    Match match;
    std::string_view word;
    std::span<const std::string_view> words;  // for Match::OneOf
    Need need;
    int n;
    Apply apply;
    Tally tally;  // for the lines that add an entity or change the mode
  };

  static const Rule kRules[];

  Reader(TJGdata& data, Form form) : d(data), form(form) {}

  TJGdata& d;
  const Form form;
  Fields fields;
  bool lastLine = false;  // the line being read ends the input
  // The input ends in a byte of a multi-byte character, which a UTF-8
  // decoder treats as cut off by the end rather than by a next byte.
  bool endsInCharacter = false;
  std::array<BlockPlan, kKindSlots> plans{};  // 0: EntNo; then by kind code

  // Reads every line of `text`. `released(n)` learns that the first n bytes
  // will not be looked at again.
  template <class Released>
  void Read(std::string_view text, Released&& released) {
    endsInCharacter =
        !text.empty() && static_cast<unsigned char>(text.back()) >= 0x80;
    // A first pass counts the entities, so that every list is allocated
    // once, at its final length, and filled without reallocating.
    Counts counts;
    counts.dimension = d.w_DimFl;
    CountEntities(text, counts);
    Plan(counts);
    std::size_t done = 0;
    ForEachLine(text, [&](std::size_t read) {
      if (const Rule* rule = Choose(fields)) rule->apply(*this, fields);
      if (read - done >= kReleaseStep) released(done = read);
    });
    Close();
  }

  // Splits each line of `text` at CR LF, a lone CR or a lone LF (a break at
  // the very end opens no further line) and calls onLine(bytes read so far)
  // for each line that is not blank.
  template <class OnLine>
  void ForEachLine(std::string_view text, OnLine&& onLine) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size) {
      at += fields.Split(text.substr(at));
      lastLine = at == size;
      if (!fields.Blank()) onLine(at);
      if (at < size)
        at += text[at] == '\r' && at + 1 < size && text[at + 1] == '\n' ? 2 : 1;
    }
  }

  // The first pass. A line whose first byte starts no keyword, a line of
  // coordinates mostly, can only be taken by a rule without one, and those
  // tell lines apart by their number of fields, which is counted without
  // splitting the line. (Rules without a keyword count without reading
  // fields.)
  void CountEntities(std::string_view text, Counts& counts) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size) {
      const std::string_view rest = text.substr(at);
      const auto first = static_cast<unsigned char>(rest[0]);
      const bool kept = first > ' ' && first != '"' && first != '=';
      const Candidates& candidates =
          ByFirstByte()[std::min(std::size_t{first}, kOtherFirstByte)];
      std::size_t length = 0;
      const Rule* rule = nullptr;
      bool split = true;
      if (kept && candidates.keywordless) {
        const int n = Fields::CountFields(rest, length);
        split = false;
        for (std::size_t k = 0; k < candidates.count; ++k) {
          const Candidate& c = candidates.tests[k];
          if (n < c.minCount || n > c.maxCount) continue;
          if (c.rule->match == Match::Any) {
            rule = c.rule;
          } else {
            split = true;  // the rule looks into F0
          }
          break;
        }
      }
      if (split) {
        length = fields.Split(rest);
        lastLine = at + length == size;
        rule = fields.Blank() ? nullptr : Choose(fields);
      }
      if (rule != nullptr && rule->tally != nullptr)
        rule->tally(counts, fields);
      at += length;
      if (at < size)
        at += text[at] == '\r' && at + 1 < size && text[at + 1] == '\n' ? 2 : 1;
    }
  }

  // Calls f(kind, list, count) for each of the fifteen entity lists.
  template <class F>
  void ForEachList(F&& f) {
    f(kLine, d.EntLine, d.EntLineN);
    f(kCircle, d.EntCirc, d.EntCircN);
    f(kArc, d.EntArc, d.EntArcN);
    f(kText, d.EntText, d.EntTextN);
    f(kPoint, d.EntPnt, d.EntPntN);
    f(kMark, d.EntMark, d.EntMarkN);
    f(kDim, d.EntDim, d.EntDimN);
    f(kBlock, d.EntBlk, d.EntBlkN);
    f(kSolid2, d.EntSld2, d.EntSld2N);
    f(kSolid3, d.EntSld3, d.EntSld3N);
    f(kSolid4, d.EntSld4, d.EntSld4N);
    f(kSolidC, d.EntSldC, d.EntSldCN);
    f(kSolidE, d.EntSldE, d.EntSldEN);
    f(kSolidO, d.EntSldO, d.EntSldON);
    f(kSolidG, d.EntSldG, d.EntSldGN);
  }

  void Plan(const Counts& counts) {
    std::size_t total = 0;
    ForEachList([&](int kind, auto& list, int& count) {
      const std::size_t adding = counts.kinds[static_cast<std::size_t>(kind)];
      plans[static_cast<std::size_t>(kind)] = PlanEntries(list, count, adding);
      HintFilled(list);
      total += adding;
    });
    plans[0] = PlanEntries(d.EntNo, d.EntN, total);
    HintFilled(d.EntNo);
  }

  // A list allocated at its final length is filled from end to end by this
  // read, so its storage is worth large pages.
  template <class T>
  static void HintFilled(std::vector<T>& list) {
    HintLargeRegion(list.data(), list.capacity() * sizeof(T));
  }

  void Close() {
    ForEachList([&](int kind, auto& list, int& count) {
      ClosePlan(list, count, plans[static_cast<std::size_t>(kind)]);
    });
    ClosePlan(d.EntNo, d.EntN, plans[0]);
  }

  // --- Texts ----------------------------------------------------------------

  // Appends the text of `part`, a part of one of the line's fields.
  void AppendText(std::u16string& out, std::string_view part) const {
    fields.ForEachPiece(part, [&](std::string_view piece, bool endsLine) {
      switch (form) {
        case Form::Units:
          AppendUnits(out, piece);
          break;
        case Form::Utf8:
          AppendDecoded(out, piece, TextEncoding::Utf8,
                        lastLine && endsLine && endsInCharacter);
          break;
        case Form::Legacy:
          AppendDecoded(out, piece, TextEncoding::Legacy, false);
          break;
      }
    });
  }
  void AssignText(std::u16string& out, std::string_view part) const {
    out.clear();
    AppendText(out, part);
  }
  std::u16string Decoded(std::string_view part) const {
    std::u16string text;
    AppendText(text, part);
    return text;
  }

  // Whether the characters of F0 hold `word`. ASCII bytes decode to the same
  // characters, but a match in the bytes might start in the second byte of
  // a double-byte character: then the characters decide.
  bool Contains(std::string_view f0, std::string_view word) const {
    if (f0.find(word) == std::string_view::npos) return false;
    if (IsAscii(f0)) return true;
    const std::u16string chars = Decoded(f0);
    return Find(std::u16string_view(chars), word) != std::u16string_view::npos;
  }

  // --- Choosing the rule
  // ------------------------------------------------------

  // The tests of every rule that can take a line, compiled per first byte
  // of F0 (ASCII; the last list for any other), in list order. Keywords are
  // short: the first eight bytes of F0, taken as one number, meet a word in
  // one comparison. Most lines are coordinates, which only two rules can
  // take, so the lookup saves trying the whole list on every line.
  // One list per ASCII first byte, and the last for every other byte (and
  // for an empty F0).
  static constexpr std::size_t kOtherFirstByte = 128;
  static constexpr std::size_t kFirstByteSlots = kOtherFirstByte + 1;
  static constexpr std::size_t kMostCandidates = 64;
  struct Candidate {
    std::uint64_t bytes = 0;  // the word's first eight bytes, zeros after
    std::uint64_t mask = 0;   // ones over those bytes
    std::size_t minSize = 0, maxSize = SIZE_MAX;  // of F0
    int minCount = 0, maxCount = INT_MAX;         // of fields
    bool search = false;  // Match::Contains, or a word longer than eight
    std::string_view word;
    const Rule* rule = nullptr;
  };
  struct Candidates {
    // Room for every word of the list (55), should one byte start them all.
    std::array<Candidate, kMostCandidates> tests;
    std::size_t count = 0;
    bool keywordless = true;  // no rule here tests F0 for a keyword
  };

  static Candidate Compile(const Rule& rule, std::string_view word) {
    Candidate c;
    c.rule = &rule;
    c.word = word;
    unsigned char bytes[8] = {};
    unsigned char mask[8] = {};
    for (std::size_t k = 0; k < word.size() && k < 8; ++k) {
      bytes[k] = static_cast<unsigned char>(word[k]);
      mask[k] = 0xFF;
    }
    std::memcpy(&c.bytes, bytes, 8);
    std::memcpy(&c.mask, mask, 8);
    switch (rule.match) {
      case Match::Is:
      case Match::OneOf:
        c.minSize = c.maxSize = word.size();
        c.search = word.size() > 8;
        break;
      case Match::Begins:
        c.minSize = word.size();
        c.search = word.size() > 8;
        break;
      case Match::Contains:
        c.bytes = c.mask = 0;
        c.minSize = word.size();
        c.search = true;
        // An "=" ends the splitting, so a word with one can only lie in F0
        // when F0 is the line's only field: most lines skip the search.
        if (word.find('=') != std::string_view::npos) c.maxCount = 1;
        break;
      case Match::Any:
        c.bytes = c.mask = 0;
        break;
    }
    if (rule.need == Need::AtLeast) c.minCount = rule.n;
    if (rule.need == Need::Exactly) c.minCount = c.maxCount = rule.n;
    return c;
  }

  static const std::array<Candidates, kFirstByteSlots>& ByFirstByte();

  // The first rule that takes the line, or none. A rule whose keyword fits
  // but whose field count does not lets the line go on down the list.
  const Rule* Choose(const Fields& f) const {
    const std::string_view f0 = f[0];
    const std::size_t first =
        f0.empty() ? kOtherFirstByte
                   : std::min(std::size_t{static_cast<unsigned char>(f0[0])},
                              kOtherFirstByte);
    const Candidates& candidates = ByFirstByte()[first];
    const std::uint64_t head = f.FirstBytes();
    const int n = f.Count();
    for (std::size_t k = 0; k < candidates.count; ++k) {
      const Candidate& c = candidates.tests[k];
      if (n < c.minCount || n > c.maxCount || f0.size() < c.minSize ||
          f0.size() > c.maxSize || (head & c.mask) != c.bytes)
        continue;
      if (c.search && !Searched(c, f0)) continue;
      return c.rule;
    }
    return nullptr;
  }
  bool Searched(const Candidate& c, std::string_view f0) const {
    switch (c.rule->match) {
      case Match::Contains:
        return Contains(f0, c.word);
      case Match::Begins:
        return f0.starts_with(c.word);
      default:
        return f0 == c.word;
    }
  }

  // --- Header lines -------------------------------------------------------

  static void DrawingFile(Reader& r, const Fields& f) {
    const std::string_view f0 = f[0];
    // F0 without its first five characters; five ASCII bytes are five
    // characters.
    if (IsAscii(f0.substr(0, 5)))
      return r.AssignText(r.d.ZumenFile, Tail(f0, 5));
    const std::u16string chars = r.Decoded(f0);
    r.d.ZumenFile.assign(Tail(std::u16string_view(chars), 5));
  }
  static void AxisAngle(Reader& r, const Fields& f) {
    r.d.Jikukaku = Real(f, 1);
  }
  static void GroupScales(Reader& r, const Fields& f) {
    for (int g = 0; g < kGroupCount; ++g) r.d.LGrpScale[g] = Real(f, g + 1);
  }
  static void SheetSize(Reader& r, const Fields& f) {
    r.d.ZumenXsize = Real(f, 1);
    r.d.ZumenYsize = Real(f, 2);
  }
  static void TextWidths(Reader& r, const Fields& f) {
    for (int k = kFirstTextType; k <= kLastTextType; ++k)
      r.d.Mojisyu[k].mw = Real(f, k);
  }
  static void TextHeights(Reader& r, const Fields& f) {
    for (int k = kFirstTextType; k <= kLastTextType; ++k)
      r.d.Mojisyu[k].mh = Real(f, k);
  }
  static void TextSpacings(Reader& r, const Fields& f) {
    for (int k = kFirstTextType; k <= kLastTextType; ++k)
      r.d.Mojisyu[k].md = Real(f, k);
  }
  static void TextColours(Reader& r, const Fields& f) {
    for (int k = kFirstTextType; k <= kLastTextType; ++k)
      r.d.Mojisyu[k].col = Integer(f, k);
  }
  static void DimensionsOn(Reader& r, const Fields&) { r.d.Zusun = true; }
  static void Area(Reader& r, const Fields& f) {
    r.d.AreaX1 = Real(f, 1);
    r.d.AreaY1 = Real(f, 2);
    r.d.AreaX2 = Real(f, 3);
    r.d.AreaY2 = Real(f, 4);
  }
  static void ColourTable(Reader& r, const Fields& f) {
    // Values beyond the table's last entry are ignored.
    const int last =
        std::min(f.Count() - 1, static_cast<int>(r.d.RGB.size()) - 1);
    for (int k = 1; k <= last; ++k) r.d.RGB[k] = Integer(f, k);
  }

  // --- Layer lines ----------------------------------------------------------
  // Callers may have moved the working group or layer outside 0..15 (the
  // builder's setters and the writer store any value) before a file is read;
  // a name or state that would then land outside the arrays is ignored.

  // Layer names: the rest of F0, then every further field after one space.
  void BuildName(std::u16string& name, const Fields& f) const {
    AssignText(name, Tail(f[0], 3));
    for (int k = 1; k < f.Count(); ++k) {
      name += u' ';
      AppendText(name, f[k]);
    }
  }
  static void GroupName(Reader& r, const Fields& f) {
    if (!IsGroup(r.d.w_LGrp)) return;
    r.BuildName(r.d.LGrpName[r.d.w_LGrp], f);
  }
  static void LayerName(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    if (!IsGroup(d.w_LGrp) || !IsLayer(d.w_Lay)) return;
    r.BuildName(d.LayName[LayerIndex(d.w_LGrp, d.w_Lay)], f);
  }
  static void Group(Reader& r, const Fields& f) {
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
  static void Layer(Reader& r, const Fields& f) {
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

  // --- Attribute lines ------------------------------------------------------

  static void PenColour(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    const int c = KeywordNumber(f[0]);
    if (d.w_FlgCol) {
      d.CurCol = c;
      d.w_FlgCol = false;
    }
    d.w_Col = c;
    if (c == kSolidPen && f.Count() >= 2) d.w_SlCol = Integer(f, 1);
    d.w_CrvFl = false;
  }
  static void LineType(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    const int t = KeywordNumber(f[0]);
    if (d.w_FlgLtp) {
      d.CurLtp = t;
      d.w_FlgLtp = false;
    }
    d.w_Ltp = t;
    d.w_CrvFl = false;
  }
  static void LineWidth(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    const int w = KeywordNumber(f[0]);
    if (d.w_FlgWid) {
      d.CurWid = w;
      d.w_FlgWid = false;
    }
    d.w_Wid = w;
    d.w_CrvFl = false;
    d.WidF = true;
  }
  static void Font(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    r.AssignText(d.w_Font, Tail(f[0], 3));
    if (d.CurFont.empty()) d.CurFont = d.w_Font;
    d.w_CrvFl = false;
  }
  static void TextType(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    const int m = KeywordNumber(f[0]);
    // Only the free type 0 carries its own sizes and colour.
    const bool sizes = m == kFreeTextType && f.Count() >= 5;
    if (d.w_FlgMjs) {
      d.CurMjs = m;
      if (sizes) {
        d.CurMjsW = Real(f, 1);
        d.CurMjsH = Real(f, 2);
        d.CurMjsD = Real(f, 3);
        d.CurMjsC = Integer(f, 4);
      }
      d.w_FlgMjs = false;
    }
    d.w_Mjs = m;
    if (sizes) {
      d.w_MjsW = Real(f, 1);
      d.w_MjsH = Real(f, 2);
      d.w_MjsD = Real(f, 3);
      d.w_MjsC = Integer(f, 4);
    }
    d.w_CrvFl = false;
  }
  static void BasePoint(Reader& r, const Fields& f) {
    const std::string_view f0 = f[0];
    const int b =
        t318::text::ReadInt(f0.substr(std::min<std::size_t>(2, f0.size()), 1));
    r.d.w_Mbs = ZeroUnlessWithin(b, 0, kMaxBasePoint);
    r.d.w_CrvFl = false;
  }
  static void AttrBit(Reader& r, const Fields& f) {
    r.d.w_Attr |= jwwgaibu::detail::AttrBit(IndexOf(kAttrBitWords, f[0]));
  }
  static void PointColour(Reader& r, const Fields& f) {
    r.d.w_PtCol = KeywordNumber(f[0]);
    r.d.w_CrvFl = false;
  }

  // --- Mode lines -----------------------------------------------------------

  static void PolylineStart(Reader& r, const Fields&) {
    TJGdata& d = r.d;
    if (d.w_CrvNo < INT_MAX) ++d.w_CrvNo;
    d.w_CrvFl = true;
    d.w_DimFl = false;
  }
  static void DimensionStart(Reader& r, const Fields&) {
    r.d.w_DimFl = true;
    r.d.w_CrvFl = false;
  }
  static void ModeEnd(Reader& r, const Fields&) {
    r.d.w_CrvFl = false;
    r.d.w_DimFl = false;
  }

  // --- Indexed points -------------------------------------------------------
  // The markers are letters, which can also be the second byte of a
  // double-byte character: where F0 is not all ASCII its characters are
  // searched.

  template <class Char>
  static void StorePoint(TJGdata& d, std::basic_string_view<Char> f0,
                         const Fields& f) {
    // "hp", the index, and a marker that tells the kind of the point and
    // ends the index.
    std::basic_string_view<Char> index = Tail(f0, 2);
    int sta = 0;
    for (int m = 0; m < static_cast<int>(std::size(kPointKindMarkers)); ++m) {
      const std::size_t p = Find(f0, kPointKindMarkers[m]);
      if (p == std::basic_string_view<Char>::npos) continue;
      index = p >= 2 ? f0.substr(2, p - 2) : std::basic_string_view<Char>();
      sta = m + 1;
    }
    const int k = t318::text::ReadInt(index);
    if (k < 1 || k > kLastIndexedPoint) return;
    TJwwIndPoint& point = d.IPoints[k];
    point.flg = true;
    point.x = Real(f, 1);
    point.y = Real(f, 2);
    point.sta = sta;
    if (d.IPointN < INT_MAX) ++d.IPointN;
  }
  static void IndexedPoint(Reader& r, const Fields& f) {
    const std::string_view f0 = f[0];
    if (IsAscii(f0)) return StorePoint(r.d, f0, f);
    const std::u16string chars = r.Decoded(f0);
    StorePoint(r.d, std::u16string_view(chars), f);
  }

  template <class Char>
  static int PointNumber(std::basic_string_view<Char> f0) {
    std::size_t len = f0.size();
    for (const auto marker : std::span(kPointKindMarkers).subspan(1)) {
      const std::size_t p = Find(f0, marker);
      if (p != std::basic_string_view<Char>::npos && p >= 3) len = p - 3;
    }
    return t318::text::ReadInt(Tail(f0, 3).substr(0, len));
  }
  static void NextPointNo(Reader& r, const Fields& f) {
    const std::string_view f0 = f[0];
    if (IsAscii(f0)) {
      r.d.w_IPNo = PointNumber(f0);
    } else {
      const std::u16string chars = r.Decoded(f0);
      r.d.w_IPNo = PointNumber(std::u16string_view(chars));
    }
  }

  // --- Entities -------------------------------------------------------------

  // Appends a record of `kind` with the working attributes and records it in
  // the order index.
  template <class T>
  T& Append(int kind, std::vector<T>& list, int& count) {
    T& entity =
        AppendPlanned(list, count, plans[static_cast<std::size_t>(kind)]);
    AppendPlanned(d.EntNo, d.EntN, plans[0]) = TJwwEntNo{kind, count - 1};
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

  static void Circle(Reader& r, const Fields& f) {
    TJwwEntCircle& e = r.Append(kCircle, r.d.EntCirc, r.d.EntCircN);
    e.cx = Real(f, 1);
    e.cy = Real(f, 2);
    e.cr = Real(f, 3);
    EntityDone(r.d);
  }
  static void Arc(Reader& r, const Fields& f) {
    TJwwEntArc& e = r.Append(kArc, r.d.EntArc, r.d.EntArcN);
    e.cx = Real(f, 1);
    e.cy = Real(f, 2);
    e.cr = Real(f, 3);
    e.sa = Real(f, 4);
    e.ea = Real(f, 5);
    e.he = Real(f, 6);
    e.ka = Real(f, 7);
    EntityDone(r.d);
  }

  // A text's sizes and colour come from its text type, or from the free
  // type when the type is not one of 1..10.
  void FillText(TJwwEntText& t, int code, const Fields& f) {
    d.SetEntAttr(t.att);
    t.no = code;
    d.SetEntTextType(t);
    t.x1 = Real(f, 1);
    t.y1 = Real(f, 2);
    t.x2 = Real(f, 3);
    t.y2 = Real(f, 4);
    AssignText(t.st, f[5]);
  }
  static void Text(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    const int code = IndexOf(kTextWords, f[0]);
    if (d.w_DimFl && code == kDimensionTextCode) {
      // The "cs" text completes the dimension whose line is waiting.
      TJwwEntDim& dim = r.Append(kDim, d.EntDim, d.EntDimN);
      dim.lin = d.EntSunLine;
      dim.lin.CrvNo = 0;
      r.FillText(dim.txt, code, f);
    } else {
      TJwwEntText& text = r.Append(kText, d.EntText, d.EntTextN);
      r.FillText(text, code, f);
    }
    EntityDone(d);
  }
  static void PointEntity(Reader& r, const Fields& f) {
    TJwwEntPnt& e = r.Append(kPoint, r.d.EntPnt, r.d.EntPntN);
    e.att.Col = r.d.w_PtCol;
    e.px = Real(f, 1);
    e.py = Real(f, 2);
    EntityDone(r.d);
  }
  static void Mark(Reader& r, const Fields& f) {
    TJwwEntMark& e = r.Append(kMark, r.d.EntMark, r.d.EntMarkN);
    e.att.Col = r.d.w_PtCol;
    e.px = Real(f, 1);
    e.py = Real(f, 2);
    e.bai = Real(f, 3);
    e.ang = Real(f, 4);
    e.cod = Integer(f, 5);
    EntityDone(r.d);
  }
  static void Block(Reader& r, const Fields& f) {
    TJwwEntBlk& e = r.Append(kBlock, r.d.EntBlk, r.d.EntBlkN);
    e.px = Real(f, 1);
    e.py = Real(f, 2);
    r.AssignText(e.nam, f[3]);
    EntityDone(r.d);
  }

  // Stores an "sl" line's corners as the solid that `reduction` chooses.
  void AddSolid(const ReadReduction& reduction, const ReadCorner* p) {
    const auto c = [&](int k) { return p[reduction.corners[k]]; };
    switch (reduction.kind) {
      case kSolid2: {
        TJwwEntSld2& e = Append(kSolid2, d.EntSld2, d.EntSld2N);
        e.Color = d.w_SlCol;
        e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
        break;
      }
      case kSolid3: {
        TJwwEntSld3& e = Append(kSolid3, d.EntSld3, d.EntSld3N);
        e.Color = d.w_SlCol;
        e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
        e.x3 = c(2).x, e.y3 = c(2).y;
        break;
      }
      default: {
        TJwwEntSld4& e = Append(kSolid4, d.EntSld4, d.EntSld4N);
        e.Color = d.w_SlCol;
        e.x1 = c(0).x, e.y1 = c(0).y, e.x2 = c(1).x, e.y2 = c(1).y;
        e.x3 = c(2).x, e.y3 = c(2).y, e.x4 = c(3).x, e.y4 = c(3).y;
        break;
      }
    }
    EntityDone(d);
  }
  // Reads the corners of an "sl" line into `p` and chooses its reduction.
  template <std::size_t N>
  static const ReadReduction& Reduce(const Fields& f, int corners,
                                     const ReadReduction (&reductions)[N],
                                     ReadCorner* p) {
    for (int k = 0; k < corners; ++k)
      p[k] = ReadCorner{Real(f, 2 * k + 1), Real(f, 2 * k + 2)};
    return ReduceReadCorners(p, corners, reductions);
  }
  static void Solid2(Reader& r, const Fields& f) {
    const ReadCorner p[2] = {{Real(f, 1), Real(f, 2)},
                             {Real(f, 3), Real(f, 4)}};
    r.AddSolid(ReadReduction{nullptr, kSolid2, {0, 1}}, p);
  }
  static void Solid3(Reader& r, const Fields& f) {
    ReadCorner p[4];
    r.AddSolid(Reduce(f, 3, kThreeCornerReductions, p), p);
  }
  static void Solid4(Reader& r, const Fields& f) {
    ReadCorner p[4];
    r.AddSolid(Reduce(f, 4, kFourCornerReductions, p), p);
  }

  template <class T>
  static void FillRound(TJGdata& d, T& e, const Fields& f) {
    e.Color = d.w_SlCol;
    e.cx = Real(f, 1);
    e.cy = Real(f, 2);
    e.cr = Real(f, 3);
    e.he = Real(f, 4);
    e.ka = Real(f, 5);
    e.sa = Real(f, 6);
    e.da = Real(f, 7);
  }
  static void SolidC(Reader& r, const Fields& f) {
    TJwwEntSldC& e = r.Append(kSolidC, r.d.EntSldC, r.d.EntSldCN);
    FillRound(r.d, e, f);
    e.fl = Integer(f, 8);
    EntityDone(r.d);
  }
  static void SolidE(Reader& r, const Fields& f) {
    TJwwEntSldC& e = r.Append(kSolidE, r.d.EntSldE, r.d.EntSldEN);
    FillRound(r.d, e, f);
    e.fl = Integer(f, 8);
    EntityDone(r.d);
  }
  static void SolidO(Reader& r, const Fields& f) {
    TJwwEntSldD& e = r.Append(kSolidO, r.d.EntSldO, r.d.EntSldON);
    FillRound(r.d, e, f);
    e.ri = Real(f, 8);
    EntityDone(r.d);
  }
  static void SolidG(Reader& r, const Fields& f) {
    TJwwEntSldD& e = r.Append(kSolidG, r.d.EntSldG, r.d.EntSldGN);
    FillRound(r.d, e, f);
    e.ri = Real(f, 8);
    EntityDone(r.d);
  }

  // Four numbers: a line, or in dimension mode the line that the next "cs"
  // text turns into a dimension. It leaves a polyline run open.
  static void Line(Reader& r, const Fields& f) {
    TJGdata& d = r.d;
    TJwwEntLine* line = &d.EntSunLine;
    if (d.w_DimFl) {
      d.SetEntAttr(line->att);
      line->CrvNo = 0;
    } else {
      line = &r.Append(kLine, d.EntLine, d.EntLineN);
      line->CrvNo = d.w_CrvFl ? d.w_CrvNo : 0;
    }
    line->x1 = Real(f, 0);
    line->y1 = Real(f, 1);
    line->x2 = Real(f, 2);
    line->y2 = Real(f, 3);
    d.w_Attr = 0;
    d.w_IPNo = 0;
  }

  // --- The first pass: what each line adds ----------------------------------

  template <int Kind>
  static void CountEntity(Counts& c, const Fields&) {
    ++c.kinds[Kind];
    c.dimension = false;
  }
  static void CountText(Counts& c, const Fields& f) {
    const bool dim =
        c.dimension && IndexOf(kTextWords, f[0]) == kDimensionTextCode;
    ++c.kinds[dim ? kDim : kText];
    c.dimension = false;
  }
  static void CountSolid3(Counts& c, const Fields& f) {
    ReadCorner p[4];
    ++c.kinds[static_cast<std::size_t>(
        Reduce(f, 3, kThreeCornerReductions, p).kind)];
    c.dimension = false;
  }
  static void CountSolid4(Counts& c, const Fields& f) {
    ReadCorner p[4];
    ++c.kinds[static_cast<std::size_t>(
        Reduce(f, 4, kFourCornerReductions, p).kind)];
    c.dimension = false;
  }
  static void CountLine(Counts& c, const Fields&) {
    if (!c.dimension) ++c.kinds[kLine];
  }
  static void CountDimensionStart(Counts& c, const Fields&) {
    c.dimension = true;
  }
  static void CountModeEnd(Counts& c, const Fields&) { c.dimension = false; }
};

// The rule list, tried in this order; the first rule whose keyword test and
// field-count test both pass takes the line. The numbers name the rules.
namespace K = jwwgaibu::detail::keyword;
const TJGdata::Reader::Rule TJGdata::Reader::kRules[] = {
    /* 1 */ {Match::Contains,
             K::kDrawingFile,
             {},
             Need::Any,
             0,
             &DrawingFile,
             nullptr},
    /* 2 */
    {Match::Is, K::kAxisAngle, {}, Need::AtLeast, 2, &AxisAngle, nullptr},
    /* 3 */
    {Match::Is,
     K::kGroupScales,
     {},
     Need::AtLeast,
     1 + kGroupCount,
     &GroupScales,
     nullptr},
    /* 4 */
    {Match::Is, K::kSheetSize, {}, Need::AtLeast, 3, &SheetSize, nullptr},
    /* 5 */
    {Match::Is,
     K::kTextWidths,
     {},
     Need::AtLeast,
     1 + kLastTextType,
     &TextWidths,
     nullptr},
    /* 6 */
    {Match::Is,
     K::kTextHeights,
     {},
     Need::AtLeast,
     1 + kLastTextType,
     &TextHeights,
     nullptr},
    /* 7 */
    {Match::Is,
     K::kTextSpacings,
     {},
     Need::AtLeast,
     1 + kLastTextType,
     &TextSpacings,
     nullptr},
    /* 8 */
    {Match::Is,
     K::kTextColours,
     {},
     Need::AtLeast,
     1 + kLastTextType,
     &TextColours,
     nullptr},
    /* 9 */
    {Match::Is, K::kDimensionsOn, {}, Need::Any, 0, &DimensionsOn, nullptr},
    /* 10 */ {Match::Is, K::kArea, {}, Need::AtLeast, 5, &Area, nullptr},
    /* 11 */
    {Match::Is, K::kColourTable, {}, Need::AtLeast, 9, &ColourTable, nullptr},
    /* 12 */
    {Match::Begins, K::kGroupName, {}, Need::Any, 0, &GroupName, nullptr},
    /* 13 */
    {Match::Begins, K::kLayerName, {}, Need::Any, 0, &LayerName, nullptr},
    /* 14 */ {Match::Begins, K::kGroup, {}, Need::Any, 0, &Group, nullptr},
    /* 15 */ {Match::Begins, K::kLayer, {}, Need::Any, 0, &Layer, nullptr},
    /* 16 */
    {Match::Begins, K::kPenColour, {}, Need::Any, 0, &PenColour, nullptr},
    /* 17 */
    {Match::Begins, K::kLineType, {}, Need::Any, 0, &LineType, nullptr},
    /* 18 */
    {Match::Begins, K::kLineWidth, {}, Need::Any, 0, &LineWidth, nullptr},
    /* 19 */ {Match::Begins, K::kFont, {}, Need::Any, 0, &Font, nullptr},
    /* 20 */
    {Match::Begins, K::kTextType, {}, Need::Any, 0, &TextType, nullptr},
    /* 21 */
    {Match::Begins, K::kBasePoint, {}, Need::Any, 0, &BasePoint, nullptr},
    /* 22 */ {Match::OneOf, {}, kAttrBitWords, Need::Any, 0, &AttrBit, nullptr},
    /* 23 */
    {Match::Begins, K::kPointColour, {}, Need::Any, 0, &PointColour, nullptr},
    /* 24 */
    {Match::Is, K::kPolyline, {}, Need::Any, 0, &PolylineStart, &CountModeEnd},
    /* 25 */
    {Match::Is,
     K::kDimension,
     {},
     Need::Any,
     0,
     &DimensionStart,
     &CountDimensionStart},
    /* 26 */
    {Match::Is, K::kModeEnd, {}, Need::Any, 0, &ModeEnd, &CountModeEnd},
    /* 27 */
    {Match::Begins,
     K::kIndexedPoint,
     {},
     Need::AtLeast,
     3,
     &IndexedPoint,
     nullptr},
    /* 28 */
    {Match::Begins, K::kNextPointNo, {}, Need::Any, 0, &NextPointNo, nullptr},
    /* 29 */
    {Match::Is,
     K::kCircle,
     {},
     Need::Exactly,
     4,
     &Circle,
     &CountEntity<kCircle>},
    /* 30 */
    {Match::Is, K::kCircle, {}, Need::AtLeast, 8, &Arc, &CountEntity<kArc>},
    /* 31 */
    {Match::OneOf, {}, kTextWords, Need::AtLeast, 6, &Text, &CountText},
    /* 32 */
    {Match::Is,
     K::kPoint,
     {},
     Need::Exactly,
     3,
     &PointEntity,
     &CountEntity<kPoint>},
    /* 33 */
    {Match::Is, K::kPoint, {}, Need::AtLeast, 6, &Mark, &CountEntity<kMark>},
    /* 34 */
    {Match::Is, K::kBlock, {}, Need::AtLeast, 4, &Block, &CountEntity<kBlock>},
    /* 35 */
    {Match::Is,
     K::kSolid,
     {},
     Need::Exactly,
     5,
     &Solid2,
     &CountEntity<kSolid2>},
    /* 36 */
    {Match::Is, K::kSolid, {}, Need::Exactly, 7, &Solid3, &CountSolid3},
    /* 37 */
    {Match::Is, K::kSolid, {}, Need::AtLeast, 9, &Solid4, &CountSolid4},
    /* 38 */
    {Match::Is,
     K::kSolidC,
     {},
     Need::AtLeast,
     9,
     &SolidC,
     &CountEntity<kSolidC>},
    /* 39 */
    {Match::Is,
     K::kSolidE,
     {},
     Need::AtLeast,
     9,
     &SolidE,
     &CountEntity<kSolidE>},
    /* 40 */
    {Match::Is,
     K::kSolidO,
     {},
     Need::AtLeast,
     9,
     &SolidO,
     &CountEntity<kSolidO>},
    /* 41 */
    {Match::Is,
     K::kSolidG,
     {},
     Need::AtLeast,
     9,
     &SolidG,
     &CountEntity<kSolidG>},
    /* 42 */ {Match::Any, {}, {}, Need::Exactly, 4, &Line, &CountLine},
};

const std::array<TJGdata::Reader::Candidates, TJGdata::Reader::kFirstByteSlots>&
TJGdata::Reader::ByFirstByte() {
  static const std::array<Candidates, kFirstByteSlots> table = [] {
    std::array<Candidates, kFirstByteSlots> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
      const auto add = [&](const Rule& rule, std::string_view word) {
        t[c].tests[t[c].count++] = Compile(rule, word);
        if (rule.match != Match::Any && rule.match != Match::Contains)
          t[c].keywordless = false;
      };
      for (const Rule& rule : kRules) {
        const auto starts = [c](std::string_view word) {
          return c == static_cast<unsigned char>(word[0]);
        };
        switch (rule.match) {
          case Match::Is:
          case Match::Begins:
            if (starts(rule.word)) add(rule, rule.word);
            break;
          case Match::OneOf:
            for (const auto word : rule.words)
              if (starts(word)) add(rule, word);
            break;
          case Match::Contains:
          case Match::Any:
            add(rule, rule.word);
            break;
        }
      }
    }
    return t;
  }();
  return table;
}

namespace {

// UTF-16 text's lines as the bytes the reader reads. `decoded(n)` learns
// that the first n bytes of `units` have been converted.
template <class Decoded>
std::string UnitBytes(std::string_view units, t318::text::TextEncoding encoding,
                      Decoded&& decoded) {
  std::string text;
  text.reserve(units.size() / 2 + 16);
  t318::sys::DecodeLines(
      units, encoding,
      [&](std::u16string_view line) {
        AppendUnitBytes(text, line);
        text += '\n';
      },
      decoded);
  return text;
}

// Reads a temp file's content into `d`. `released(n)` learns that the
// first n bytes of `bytes` will not be looked at again, so that a caller
// holding a file can hand them back to the system as the records grow and
// a large drawing never holds its whole file and all its records at once.
// The reader comes in as a template argument because it is private to
// TJGdata: only its members and friends can name it.
template <class TempReader, class Released>
void ReadTemp(TJGdata& d, std::string_view bytes, Released&& released) {
  using Form = typename TempReader::Form;
  std::size_t markLength = 0;
  const t318::text::TextEncoding encoding =
      t318::text::DetectEncoding(bytes, markLength);
  d.MojiCode = encoding == t318::text::TextEncoding::Utf8;
  markLength = std::min(markLength, bytes.size());
  std::string_view text = bytes.substr(markLength);

  if (encoding == t318::text::TextEncoding::Utf16LE ||
      encoding == t318::text::TextEncoding::Utf16BE) {
    const std::string converted =
        UnitBytes(text, encoding,
                  [&](std::size_t decoded) { released(markLength + decoded); });
    released(bytes.size());  // all converted: the units are not needed
    TempReader(d, Form::Units).Read(converted, [](std::size_t) {});
    return;
  }

  TempReader reader(d, encoding == t318::text::TextEncoding::Utf8
                           ? Form::Utf8
                           : Form::Legacy);
  reader.Read(text, [&](std::size_t read) { released(markLength + read); });
}

}  // namespace

bool jwwgaibu::detail::ReadTempBytes(TJGdata& data, std::string_view bytes) {
  ReadTemp<TJGdata::Reader>(data, bytes, [](std::size_t) {});
  return true;
}

bool TJGdata::OpenTempFile(const std::filesystem::path& fn) {
  MojiCode = false;
  if (!FileFound(fn)) return false;
  std::optional<t318::sys::FileBuffer> file = t318::sys::FileBuffer::Read(fn);
  if (!file) return false;
  ReadTemp<Reader>(*this, file->bytes(),
                   [&](std::size_t read) { file->ReleaseBefore(read); });
  return true;
}
