// The reader of one temp file's lines: the state of one read, the texts of
// its fields, the rule handlers by family and the counters of the first pass
// beside them. A nested type of TJGdata, so that the handlers reach the
// working attributes.
//
// The rules work on the file's bytes. Every keyword, separator and number of
// the format is ASCII, and neither UTF-8 nor the legacy code page puts a
// byte that splits or is dropped (all below 0x40) inside a character, so
// lines split on bytes as they would on characters. Only what is stored as
// text (names, fonts, texts) is decoded. UTF-16 files, which are rare, are
// turned into bytes of that kind first (UnitBytes.h).
#pragma once

#include <array>        // plans by kind
#include <cstddef>      // std::size_t
#include <functional>   // std::function
#include <string>       // std::u16string
#include <string_view>  // std::string_view
#include <vector>       // entity lists

#include "model/Growth.h"
#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "format/SolidReduction.h"
#include "read/LineFields.h"
#include "read/Rule.h"

struct TJGdata::Reader {
  // How the stored texts are written in the bytes being read.
  enum class Form { Legacy, Utf8, Units };

  using Fields = jwwgaibu::detail::LineFields;

  // What the first pass learns: how many entities of each kind the file
  // adds, following dimension mode as the rules do.
  struct Counts {
    std::array<std::size_t, jwwgaibu::kKindSlots> kinds{};
    bool dimension = false;
  };

  using Apply = void (*)(Reader&, const Fields&);
  using Tally = void (*)(Counts&, const Fields&);
  using Rule = jwwgaibu::detail::read::Rule<Apply, Tally>;
  using Candidate = jwwgaibu::detail::read::Candidate<Rule>;

  // The rule list (RuleTable.h) and the index over it, both made while
  // compiling, when the passes over the lines (the one file that includes
  // RuleTable.h) first use them. Their sizes follow from the list; the read
  // report holds kReadRuleCount counts, one per rule.
  static constexpr auto RuleList();
  template <class Self = Reader>
  static constexpr auto kRules = Self::RuleList();
  template <class Self = Reader>
  static constexpr auto kIndex =
      jwwgaibu::detail::read::BuildIndex<jwwgaibu::detail::read::IndexSize(
          Self::template kRules<>)>(Self::template kRules<>);

  // What the second pass sees of the lines, for the read report. Counting
  // costs a few additions a line; the rare findings are noted out of line.
  struct Facts {
    std::size_t lines = 0;  // so far: the number of the line being read
    std::size_t blank = 0;
    std::array<std::size_t, jwwgaibu::kReadRuleCount + 1>
        byRule{};  // by rule number
    std::size_t untaken = 0;
    std::vector<jwwgaibu::UntakenLine> firstUntaken;
    std::size_t replacements = 0, firstReplacementLine = 0;
    std::size_t nulBytes = 0, firstNulLine = 0;
    std::size_t controlBytes = 0, firstControlLine = 0;
  };

  Reader(TJGdata& data, Form encoding) : d(data), form(encoding) {}

  // Reads every line of `text`. `released(n)` learns that the first n bytes
  // will not be looked at again.
  void Read(std::string_view text,
            const std::function<void(std::size_t)>& released);

  // The facts of the lines read so far.
  const Facts& facts() const { return facts_; }

  TJGdata& d;
  const Form form;
  Fields fields;
  bool lastLine = false;  // the line being read ends the input
  // The input ends in a byte of a multi-byte character, which a UTF-8
  // decoder treats as cut off by the end rather than by a next byte.
  bool endsInCharacter = false;
  std::array<jwwgaibu::detail::BlockPlan, jwwgaibu::kKindSlots>
      plans{};  // 0: EntNo; then by kind code
  // Decoding texts is const and counts the characters that did not decode.
  mutable Facts facts_;

  // --- The passes (ReadLoop.cpp) ------------------------------------------

  std::size_t SplitLine(std::string_view rest);
  std::size_t TallyLine(std::string_view rest, Counts& counts);
  const Rule* Choose(const Fields& f) const;
  bool Searched(const Candidate& c, std::string_view f0) const;
  void Plan(const Counts& counts);
  void Close();
  void NoteUntaken(std::string_view line);
  void NoteControls();

  // --- Texts (ReadLoop.cpp) -----------------------------------------------

  // Appends the text of `part`, a part of one of the line's fields, and
  // counts its characters that did not decode.
  void AppendText(std::u16string& out, std::string_view part) const;
  // The same without counting; gives the U+FFFD written.
  std::size_t AppendPieces(std::u16string& out, std::string_view part) const;
  // The first characters of a line as it stands in the input.
  std::u16string LineStart(std::string_view line) const;
  void AssignText(std::u16string& out, std::string_view part) const {
    out.clear();
    AppendText(out, part);
  }
  std::u16string Decoded(std::string_view part) const {
    std::u16string text;
    AppendText(text, part);
    return text;
  }
  // Whether the characters of F0 hold `word`.
  bool HoldsWord(std::string_view f0, std::string_view word) const;

  // --- Entities -----------------------------------------------------------

  // Appends a record of `kind` with the working attributes and records it in
  // the order index.
  template <class T>
  T& Append(int kind, std::vector<T>& list, int& count) {
    T& entity = jwwgaibu::detail::AppendPlanned(
        list, count, plans[static_cast<std::size_t>(kind)]);
    jwwgaibu::detail::AppendPlanned(d.EntNo, d.EntN, plans[0]) =
        TJwwEntNo{kind, count - 1};
    d.SetEntAttr(entity.att);
    return entity;
  }
  template <int Kind>
  auto& Append() {
    return Append(Kind, jwwgaibu::KindList<Kind>(d),
                  jwwgaibu::KindCount<Kind>(d));
  }

  // Attribute bits and the indexed-point number serve one entity; an entity
  // also ends a polyline run and dimension mode.
  static void EntityDone(TJGdata& d) {
    d.w_Attr = 0;
    d.w_IPNo = 0;
    d.w_CrvFl = false;
    d.w_DimFl = false;
  }

  // --- Handlers by family, each with its counter ----------------------------

  // HeaderLines.cpp
  static void DrawingFile(Reader& r, const Fields& f);
  static void AxisAngle(Reader& r, const Fields& f);
  static void GroupScales(Reader& r, const Fields& f);
  static void SheetSize(Reader& r, const Fields& f);
  static void TextWidths(Reader& r, const Fields& f);
  static void TextHeights(Reader& r, const Fields& f);
  static void TextSpacings(Reader& r, const Fields& f);
  static void TextColours(Reader& r, const Fields& f);
  static void DimensionsOn(Reader& r, const Fields& f);
  static void Area(Reader& r, const Fields& f);
  static void ColourTable(Reader& r, const Fields& f);

  // LayerLines.cpp
  void BuildName(std::u16string& name, const Fields& f) const;
  static void GroupName(Reader& r, const Fields& f);
  static void LayerName(Reader& r, const Fields& f);
  static void Group(Reader& r, const Fields& f);
  static void Layer(Reader& r, const Fields& f);

  // AttributeLines.cpp
  static void PenColour(Reader& r, const Fields& f);
  static void LineType(Reader& r, const Fields& f);
  static void LineWidth(Reader& r, const Fields& f);
  static void Font(Reader& r, const Fields& f);
  static void TextType(Reader& r, const Fields& f);
  static void BasePoint(Reader& r, const Fields& f);
  static void AttrBit(Reader& r, const Fields& f);
  static void PointColour(Reader& r, const Fields& f);

  // ModeLines.cpp
  static void PolylineStart(Reader& r, const Fields& f);
  static void DimensionStart(Reader& r, const Fields& f);
  static void CountDimensionStart(Counts& c, const Fields& f);
  static void ModeEnd(Reader& r, const Fields& f);
  static void CountModeEnd(Counts& c, const Fields& f);

  // PointLines.cpp
  static void IndexedPoint(Reader& r, const Fields& f);
  static void NextPointNo(Reader& r, const Fields& f);

  // EntityLines.cpp
  template <int Kind>
  static void CountEntity(Counts& c, const Fields&) {
    ++c.kinds[Kind];
    c.dimension = false;
  }
  static void Circle(Reader& r, const Fields& f);
  static void Arc(Reader& r, const Fields& f);
  void FillText(TJwwEntText& t, int code, const Fields& f);
  static void Text(Reader& r, const Fields& f);
  static void CountText(Counts& c, const Fields& f);
  static void PointEntity(Reader& r, const Fields& f);
  static void Mark(Reader& r, const Fields& f);
  static void Block(Reader& r, const Fields& f);
  static void Line(Reader& r, const Fields& f);
  static void CountLine(Counts& c, const Fields& f);

  // SolidLines.cpp
  // Stores an "sl" line's corners as the solid that `reduction` chooses.
  void AddSolid(const jwwgaibu::detail::ReadReduction& reduction,
                const jwwgaibu::detail::ReadCorner* p);
  static void Solid2(Reader& r, const Fields& f);
  static void Solid3(Reader& r, const Fields& f);
  static void CountSolid3(Counts& c, const Fields& f);
  static void Solid4(Reader& r, const Fields& f);
  static void CountSolid4(Counts& c, const Fields& f);
  static void SolidC(Reader& r, const Fields& f);
  static void SolidE(Reader& r, const Fields& f);
  static void SolidO(Reader& r, const Fields& f);
  static void SolidG(Reader& r, const Fields& f);
};

namespace jwwgaibu::detail {

// The verdict that the facts of `report` give (the rule is in
// JwwReadReport.h).
ReadVerdict VerdictOf(const ReadReport& report);

}  // namespace jwwgaibu::detail
