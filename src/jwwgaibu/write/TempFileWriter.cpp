// A drawing written as the host writes its temp file: header, groups and
// layers, the current settings, indexed points, then every entity after
// the attribute lines that give it its attributes when read back.
#include <array>        // the text types' rows
#include <climits>      // INT_MAX
#include <optional>     // attributes not yet written
#include <string>       // std::u16string
#include <string_view>  // keywords
#include <vector>       // the lines

#include "JwwEntities.h"
#include "JwwHost.h"
#include "MyFunc.h"
#include "format/CommandFormat.h"
#include "sys/FileIO.h"
#include "sys/TextFile.h"

namespace jwwgaibu {
namespace {

namespace K = detail::keyword;
using detail::CommandLine;

// A curve number beyond this many empty "pl" lines is not reproduced.
constexpr int kMostCurveFiller = 1000;

// A number that IsGroup accepts indexes the digit table, so 11 gives "B". One it rejects is
// written in decimal and never reaches the table.
std::u16string HexDigit(int v) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  return detail::IsGroup(v) ? std::u16string(1, kDigits[v]) : ToStr(v);
}

// Builds one line from a keyword and values, each after one blank.
class Line {
 public:
  // first_ starts false, so the first value after the keyword gets its blank. With the word "lg",
  // Append("3") and then Int(2) give "lg3 2": Append joins its value to the word, Int puts a blank
  // before its own.
  explicit Line(std::string_view word) : text_(CommandLine(word, 64)) {}
  Line& Real(double v) { return Raw(RealToStr(v)); }
  Line& Int(int v) { return Raw(ToStr(v)); }
  Line& Raw(std::u16string_view v) {
    if (!first_) text_ += u' ';
    first_ = false;
    text_ += v;
    return *this;
  }
  Line& Append(std::u16string_view v) {  // no blank before
    text_ += v;
    first_ = false;
    return *this;
  }
  // Used with an empty keyword. It must come before the first number, because Raw checks first_ to
  // decide whether to write the blank.
  Line& Coordinates() {  // a line of numbers alone starts without a blank
    first_ = true;
    return *this;
  }
  // Moves the text out, so a Line is good for one Put.
  std::u16string Take() { return std::move(text_); }

 private:
  std::u16string text_;
  bool first_ = false;
};

// Turns one drawing into lines. The fields at the end mirror what a reader of these lines would
// hold at this point, and the attribute methods compare against them to leave out repeats. A
// method that writes an attribute line must therefore update its field too, or later entities read
// back with the wrong attributes.
class Writer {
 public:
  explicit Writer(const TJGdata& d) : d_(d) {}

  // Runs once per Writer, since it hands lines_ away at the end. The settings must come before the
  // entities because they seed the remembered attributes: an entity that matches them writes no
  // attribute line. The last EndCurve closes a curve still open when the entities run out.
  std::vector<std::u16string> Write() {
    Header();
    Layers();
    Current();
    Points();
    for (const TJwwEntNo& entry : EntityOrder(d_))
      VisitEntity(d_, entry, [&](const auto& record) { Entity(record); });
    EndCurve();
    return std::move(lines_);
  }

 private:
  void Put(Line& line) { lines_.push_back(line.Take()); }
  // Takes a temporary that no setter was called on, or one returned by value. A chain of setters
  // returns Line& and goes to the overload above, while its temporary still lives until the call
  // ends.
  void Put(Line&& line) { lines_.push_back(line.Take()); }

  void Header() {
    Put(Line(K::kDrawingFile).Append(d_.ZumenFile));
    Put(Line(K::kAxisAngle).Real(d_.Jikukaku));
    Line scales(K::kGroupScales);
    for (const double s : d_.LGrpScale) scales.Real(s);
    Put(scales);
    Put(Line(K::kSheetSize).Real(d_.ZumenXsize).Real(d_.ZumenYsize));
    // Writes one line per property, with one value for each text type in ascending order. The
    // field callback picks the member and its number format.
    const auto types = [&](std::string_view word, auto field) {
      Line line(word);
      for (int k = detail::kFirstTextType; k <= detail::kLastTextType; ++k)
        field(line, d_.Mojisyu[static_cast<std::size_t>(k)]);
      Put(line);
    };
    types(K::kTextWidths, [](Line& l, const TMojisyu& t) { l.Real(t.mw); });
    types(K::kTextHeights, [](Line& l, const TMojisyu& t) { l.Real(t.mh); });
    types(K::kTextSpacings, [](Line& l, const TMojisyu& t) { l.Real(t.md); });
    types(K::kTextColours, [](Line& l, const TMojisyu& t) { l.Int(t.col); });
    if (d_.Zusun) Put(Line(K::kDimensionsOn));
    Put(Line(K::kArea).Real(d_.AreaX1).Real(d_.AreaY1).Real(d_.AreaX2).Real(
        d_.AreaY2));
    Line rgb(K::kColourTable);
    // Entry 0 is not written, so the first value on the line belongs to colour 1.
    for (std::size_t k = 1; k < d_.RGB.size(); ++k) rgb.Int(d_.RGB[k]);
    Put(rgb);
  }

  // The current group and layer first, as the host writes them: the first
  // "lg" and "ly" lines name them.
  void Layers() {
    Put(Line(K::kGroup).Append(HexDigit(d_.CurLGrp)));
    Put(Line(K::kLayer).Append(HexDigit(d_.CurLay)));
    for (int g = 0; g < kGroupCount; ++g) {
      Put(Line(K::kGroup).Append(HexDigit(g)).Int(d_.LGrpStat[g]));
      Put(Line(K::kGroupName).Append(d_.LGrpName[g]));
      for (int l = 0; l < kLayersPerGroup; ++l) {
        const auto at = static_cast<std::size_t>(detail::LayerIndex(g, l));
        Put(Line(K::kLayer).Append(HexDigit(l)).Int(d_.LayStat[at]));
        Put(Line(K::kLayerName).Append(d_.LayName[at]));
      }
    }
    // The loop's last "lg" and "ly" lines name the last group and layer, so that is where a reader
    // stands now, not on the drawing's current ones. The first entity elsewhere makes Place write
    // the change.
    group_ = kGroupCount - 1;
    layer_ = kLayersPerGroup - 1;
  }

  // The first line of each attribute names the host's current setting.
  void Current() {
    Pen(d_.CurCol);
    LineType(d_.CurLtp);
    // The test matches the one inside Width: without WidF no width line is written anywhere in the
    // output.
    if (d_.WidF) Width(d_.CurWid);
    TextType(d_.CurMjs, d_.CurMjsW, d_.CurMjsH, d_.CurMjsD, d_.CurMjsC);
    // With an empty current font nothing is written and font_ stays unset, so the first text
    // writes its font line whatever its name.
    if (!d_.CurFont.empty()) Font(d_.CurFont);
  }

  void Points() {
    // Point numbers start at 1; slot 0 is skipped. Points whose flg is not set leave no line, so
    // each line carries its own number.
    for (int k = 1; k <= detail::kLastIndexedPoint; ++k) {
      const TJwwIndPoint& p = d_.IPoints[static_cast<std::size_t>(k)];
      if (!p.flg) continue;
      Line line(K::kIndexedPoint);
      line.Append(ToStr(k));
      // sta counts from 1 and the marker table from 0, so sta 1 takes entry 0. A value outside the
      // table adds no marker and the point is still written.
      if (p.sta >= 1 &&
          p.sta <= static_cast<int>(std::size(detail::kPointKindMarkers)))
        line.Append(CommandLine(detail::kPointKindMarkers[p.sta - 1]));
      Put(line.Real(p.x).Real(p.y));
    }
  }

  // --- Attribute lines, each only when it changes what was written -------

  void Place(const TJwwEntAttr& a) {
    // Group and layer are compared separately. Going from group 2, layer 5 to group 3, layer 5
    // writes the group line alone.
    if (a.LGrp != group_) {
      Put(Line(K::kGroup).Append(HexDigit(a.LGrp)));
      group_ = a.LGrp;
    }
    if (a.Lay != layer_) {
      Put(Line(K::kLayer).Append(HexDigit(a.Lay)));
      layer_ = a.Lay;
    }
  }
  void Pen(int col) {
    if (col == pen_) return;
    Put(Line(K::kPenColour).Append(ToStr(col)));
    pen_ = col;
  }
  void LineType(int ltp) {
    if (ltp == lineType_) return;
    Put(Line(K::kLineType).Append(ToStr(ltp)));
    lineType_ = ltp;
  }
  void Width(int wid) {
    if (!d_.WidF || wid == width_) return;
    Put(Line(K::kLineWidth).Append(ToStr(wid)));
    width_ = wid;
  }
  void PointPen(int col) {
    if (col == pointPen_) return;
    Put(Line(K::kPointColour).Append(ToStr(col)));
    pointPen_ = col;
  }
  // "lc10 rgb" sets the solid colour and makes the pen 10.
  void SolidColour(int rgb) {
    // solidColour_ starts at 0, so solids of colour 0 write no colour line until another colour
    // has been written. On this early return pen_ is left alone, and the Pen call that follows in
    // Begin selects the solid's pen if needed.
    if (rgb == solidColour_) return;
    Put(Line(K::kPenColour).Append(ToStr(detail::kSolidPen)).Int(rgb));
    solidColour_ = rgb;
    // The line just written also selected this pen. Without this update, Pen would repeat it for a
    // solid whose Col is the solid pen, or leave out the line that returns to the earlier pen.
    pen_ = detail::kSolidPen;
  }
  // A table type is named by its number alone, and the sizes and colour passed in are ignored.
  // Other types are written as the free type with their own values, so two free texts share one
  // line only when all four values are equal.
  void TextType(int type, double mw, double mh, double md, int col) {
    if (detail::IsTableTextType(type)) {
      if (textType_ == type) return;
      Put(Line(K::kTextType).Append(ToStr(type)));
    } else {
      if (textType_ == detail::kFreeTextType && free_ == Free{mw, mh, md, col})
        return;
      Put(Line(K::kTextType)
              .Append(ToStr(detail::kFreeTextType))
              .Real(mw)
              .Real(mh)
              .Real(md)
              .Real(col));
      free_ = Free{mw, mh, md, col};
      type = detail::kFreeTextType;
    }
    textType_ = type;
  }
  void BasePoint(int cc) {
    // basePoint_ starts at 0, so base point 0 writes no line until a different one has been
    // written.
    if (cc == basePoint_) return;
    Put(Line(K::kBasePoint).Append(ToStr(cc)));
    basePoint_ = cc;
  }
  void Font(const std::u16string& font) {
    // The optional keeps "no font written yet" apart from an empty font name, which does get a
    // line.
    if (font_ && *font_ == font) return;
    Put(Line(K::kFontWritten).Append(font));
    font_ = font;
  }
  // Written right before the entity they qualify; the reader clears both
  // after every entity.
  void PointNumberAndBits(const TJwwEntAttr& a) {
    // Nothing is remembered here: number and bits are repeated for each entity that has them.
    // Callers put this after the other attribute lines and straight before the entity's own line.
    if (a.IPNo != 0) Put(Line(K::kNextPointNo).Append(ToStr(a.IPNo)));
    for (int k = 0; k < detail::kAttrBitCount; ++k)
      if ((a.Attr & detail::AttrBit(k)) != 0)
        Put(Line(detail::kAttrBitWords[k]));
  }
  void Attributes(const TJwwEntAttr& a) {
    Place(a);
    Pen(a.Col);
    LineType(a.Ltp);
    Width(a.Wid);
  }

  // --- Curves: the lines of one curve number between "pl" and "#" ---------

  void EndCurve() {
    // Does nothing when no curve is open, so callers may call it freely and more than once.
    if (openCurve_ == 0) return;
    Put(Line(K::kModeEnd));
    openCurve_ = 0;
  }
  // Keeps the curve open while the number stays the same; 0 or less means the line belongs to no
  // curve. With curves_ at 2 and crv 5, two filler "pl" lines raise the count to 4 and the real
  // one makes it 5. When the gap is too wide, or the number is already passed, a single "pl" is
  // written and the number is not matched.
  void Curve(int crv) {
    if (crv == openCurve_) return;
    EndCurve();
    if (crv <= 0) return;
    // Each "pl" counts the reader's curve number up by one.
    if (crv > curves_ + 1 && crv - curves_ - 1 <= kMostCurveFiller)
      while (curves_ + 1 < crv) {
        Put(Line(K::kPolyline));
        ++curves_;
      }
    Put(Line(K::kPolyline));
    // The bound keeps the count from overflowing.
    if (curves_ < INT_MAX) ++curves_;
    openCurve_ = crv;
  }

  // --- Entities ----------------------------------------------------------

  void Entity(const TJwwEntLine& e) {
    // Attribute lines end a curve: they go first, and a change of them
    // inside a curve splits it.
    if (e.CrvNo != openCurve_ || !SameLinePen(e.att)) EndCurve();
    // If the curve is still open here, SameLinePen has just held and this call writes nothing.
    // Otherwise the new attribute lines land before the "pl" that Curve writes next.
    Attributes(e.att);
    Curve(e.CrvNo);
    PointNumberAndBits(e.att);
    Put(Line("").Coordinates().Real(e.x1).Real(e.y1).Real(e.x2).Real(e.y2));
  }
  // Must test exactly what Attributes can write, including the width only under WidF. An attribute
  // added there and not here would put its line inside an open curve.
  bool SameLinePen(const TJwwEntAttr& a) const {
    return a.LGrp == group_ && a.Lay == layer_ && a.Col == pen_ &&
           a.Ltp == lineType_ && (!d_.WidF || a.Wid == width_);
  }
  void Entity(const TJwwEntCircle& e) {
    Begin(e.att);
    Put(Line(K::kCircle).Real(e.cx).Real(e.cy).Real(e.cr));
  }
  void Entity(const TJwwEntArc& e) {
    Begin(e.att);
    Put(Line(K::kCircle)
            .Real(e.cx)
            .Real(e.cy)
            .Real(e.cr)
            .Real(e.sa)
            .Real(e.ea)
            .Real(e.he)
            .Real(e.ka));
  }
  void TextAttributes(const TJwwEntText& t) {
    TextType(t.cn, t.mw, t.mh, t.md, t.att.Col);
    BasePoint(t.cc);
    Font(t.fo);
  }
  // Only an opening quote is written, directly before the string, and no closing one.
  Line TextLine(const TJwwEntText& t) {
    Line line(detail::kTextWords[detail::TextCodeOrPlain(t.no)]);
    line.Real(t.x1).Real(t.y1).Real(t.x2).Real(t.y2).Raw(u"\"").Append(t.st);
    return line;
  }
  void Entity(const TJwwEntText& e) {
    EndCurve();
    // The text's own colour comes from its type; the pen is the line's.
    Place(e.att);
    LineType(e.att.Ltp);
    Width(e.att.Wid);
    TextAttributes(e);
    PointNumberAndBits(e.att);
    Put(TextLine(e));
  }
  void Entity(const TJwwEntPnt& e) {
    EndCurve();
    Place(e.att);
    LineType(e.att.Ltp);
    Width(e.att.Wid);
    PointPen(e.att.Col);
    PointNumberAndBits(e.att);
    Put(Line(K::kPoint).Real(e.px).Real(e.py));
  }
  void Entity(const TJwwEntMark& e) {
    EndCurve();
    Place(e.att);
    LineType(e.att.Ltp);
    Width(e.att.Wid);
    PointPen(e.att.Col);
    PointNumberAndBits(e.att);
    Put(Line(K::kPoint).Real(e.px).Real(e.py).Real(e.bai).Real(e.ang).Int(
        e.cod));
  }
  void Entity(const TJwwEntDim& e) {
    EndCurve();
    // The dimension line and its text each get their own attribute lines, number and bits. The
    // keyword comes after the line's attributes, its coordinates follow, and only then the text's
    // attributes and the text itself.
    Attributes(e.lin.att);
    Put(Line(K::kDimension));
    PointNumberAndBits(e.lin.att);
    Put(Line("")
            .Coordinates()
            .Real(e.lin.x1)
            .Real(e.lin.y1)
            .Real(e.lin.x2)
            .Real(e.lin.y2));
    Attributes(e.att);
    TextAttributes(e.txt);
    PointNumberAndBits(e.att);
    Put(TextLine(e.txt));
  }
  void Entity(const TJwwEntBlk& e) {
    Begin(e.att);
    // A name with blanks, or none, is one token after a double quote.
    Line line(K::kBlock);
    line.Real(e.px).Real(e.py);
    if (e.nam.empty() || e.nam.find_first_of(u" \t") != std::u16string::npos)
      line.Raw(u"\"").Append(e.nam);
    else
      line.Raw(e.nam);
    Put(line);
  }
  void Solid(const TJwwEntAttr& a, int colour) {
    // The curve has to end before SolidColour, which may write a line of its own. The colour comes
    // before Begin so that the solid's pen is settled last.
    EndCurve();
    SolidColour(colour);
    Begin(a);
  }
  void Entity(const TJwwEntSld2& e) {
    Solid(e.att, e.Color);
    Put(Line(K::kSolid).Real(e.x1).Real(e.y1).Real(e.x2).Real(e.y2));
  }
  void Entity(const TJwwEntSld3& e) {
    Solid(e.att, e.Color);
    Put(Line(K::kSolid)
            .Real(e.x1)
            .Real(e.y1)
            .Real(e.x2)
            .Real(e.y2)
            .Real(e.x3)
            .Real(e.y3));
  }
  void Entity(const TJwwEntSld4& e) {
    Solid(e.att, e.Color);
    Put(Line(K::kSolid)
            .Real(e.x1)
            .Real(e.y1)
            .Real(e.x2)
            .Real(e.y2)
            .Real(e.x3)
            .Real(e.y3)
            .Real(e.x4)
            .Real(e.y4));
  }
  template <class Round>
  Line RoundLine(std::string_view word, const Round& e) {
    // This writes the attribute lines at once, while the solid's own line is only returned.
    // Callers add the last value and Put it, so it still follows its attributes.
    Solid(e.att, e.Color);
    Line line(word);
    line.Real(e.cx).Real(e.cy).Real(e.cr).Real(e.he).Real(e.ka).Real(e.sa).Real(
        e.da);
    return line;
  }
  void Entity(const TJwwEntSldC& e) {
    // "sc" and "se" share one record; the list tells them apart.
    const bool e_line = IsIn(d_.EntSldE, d_.EntSldEN, &e);
    Put(RoundLine(e_line ? K::kSolidE : K::kSolidC, e).Int(e.fl));
  }
  void Entity(const TJwwEntSldD& e) {
    const bool g_line = IsIn(d_.EntSldG, d_.EntSldGN, &e);
    Put(RoundLine(g_line ? K::kSolidG : K::kSolidO, e).Real(e.ri));
  }
  template <class Record>
  static bool IsIn(const std::vector<Record>& list, int count,
                   const Record* r) {
    // Compares addresses, so r must refer to the stored element itself. A copy of the record would
    // be found in neither list.
    return count > 0 && !list.empty() && r >= list.data() &&
           r < list.data() + list.size();
  }
  void Begin(const TJwwEntAttr& a) {
    EndCurve();
    Attributes(a);
    PointNumberAndBits(a);
  }

  // Compared exactly, without a tolerance: the smallest difference in a size writes a new text
  // type line.
  struct Free {
    double mw = 0, mh = 0, md = 0;
    int col = 0;
    bool operator==(const Free&) const = default;
  };

  // Held by reference: the drawing must stay alive and unchanged while Write runs.
  const TJGdata& d_;
  std::vector<std::u16string> lines_;
  // What was last written; INT_MIN for "nothing yet".
  int group_ = INT_MIN, layer_ = INT_MIN, pen_ = INT_MIN, lineType_ = INT_MIN,
      width_ = INT_MIN, pointPen_ = INT_MIN, solidColour_ = 0,
      textType_ = INT_MIN, basePoint_ = 0;
  Free free_{2.0, 2.0, 0.0, 1};
  std::optional<std::u16string> font_;
  int openCurve_ = 0, curves_ = 0;
};

}  // namespace

std::vector<std::u16string> TempFileLines(const TJGdata& drawing) {
  return Writer(drawing).Write();
}

std::error_code WriteTempFile(const TJGdata& drawing,
                              const std::filesystem::path& fn) {
  const std::vector<std::u16string> lines = TempFileLines(drawing);
  const auto encoding = drawing.MojiCode ? t318::text::TextEncoding::Utf8
                                         : t318::text::TextEncoding::Legacy;
  // The byte order mark goes only before UTF-8 output; legacy text starts with its first line.
  std::string bytes = drawing.MojiCode ? "\xEF\xBB\xBF" : "";
  std::u16string batch;
  for (const std::u16string& line : lines) {
    batch += line;
    batch += u"\r\n";
    // Encodes in batches of about 65536 UTF-16 units. The size is checked only after a whole line
    // and its line end, so a surrogate pair within a line is never split between two calls.
    if (batch.size() >= (std::size_t{1} << 16)) {
      bytes += t318::sys::EncodeText(batch, encoding);
      batch.clear();
    }
  }
  // Encodes the lines left since the last full batch; without it the end of the drawing would be
  // cut off.
  bytes += t318::sys::EncodeText(batch, encoding);
  return t318::sys::WriteFileBytes(fn, bytes);
}

}  // namespace jwwgaibu
