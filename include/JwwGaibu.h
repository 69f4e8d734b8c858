/// \file JwwGaibu.h
/// \brief TJGdata: the drawing state passed in JWC_TEMP.TXT, the entity
/// lists, and the command writer that produces the host's command file.
///
/// Colours and line types are numbers in the host's own numbering; a packed
/// RGB value is red + green * 256 + blue * 65536. Coordinates, lengths and
/// angles are in the host's units, as the temp file gives them. Every list
/// has a count field (EntLineN for EntLine, ...): go by the count, never by
/// the list's size(), which grows in blocks.
#pragma once

#include <array>        // fixed-size layer and table arrays
#include <filesystem>   // std::filesystem::path
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view
#include <vector>       // growable lists

/// Constants of the drawing's layout.
namespace jwwgaibu {

/// \name Layer addressing
/// The drawing's layer groups and the layers of each group; the layer arrays
/// hold group g's layer l at g * kLayersPerGroup + l.
/// @{
inline constexpr int kGroupCount = 16;      ///< layer groups 0..15
inline constexpr int kLayersPerGroup = 16;  ///< layers 0..15 in each group
/// Entries of TJGdata::LayStat and TJGdata::LayName.
inline constexpr int kLayerCount = kGroupCount * kLayersPerGroup;
/// @}

/// The kind of an entity: TJwwEntNo::yn, and the list of TJGdata that holds
/// it, named after that list (kEntLine: EntLine, EntLineN).
///
///     switch (e.yn) { case jwwgaibu::kEntLine: use(d.EntLine[e.no]); ... }
enum EntKind : int {
  kEntLine = 1,   ///< EntLine: lines
  kEntCirc = 2,   ///< EntCirc: circles
  kEntArc = 3,    ///< EntArc: arcs
  kEntText = 4,   ///< EntText: texts
  kEntPnt = 5,    ///< EntPnt: points
  kEntMark = 6,   ///< EntMark: marks
  kEntDim = 7,    ///< EntDim: dimensions
  kEntBlk = 8,    ///< EntBlk: block inserts
  kEntSld2 = 9,   ///< EntSld2: solids of two points
  kEntSld3 = 10,  ///< EntSld3: solids of three points
  kEntSld4 = 11,  ///< EntSld4: solids of four points
  kEntSldC = 12,  ///< EntSldC: circular solids of the "sc" line
  kEntSldE = 13,  ///< EntSldE: circular solids of the "se" line
  kEntSldO = 14,  ///< EntSldO: ring solids of the "so" line
  kEntSldG = 15,  ///< EntSldG: ring solids of the "sg" line
};
/// The number of kinds; they run from 1 to kEntKindCount.
inline constexpr int kEntKindCount = 15;

}  // namespace jwwgaibu

/// The attributes every entity starts with (its field `att`).
///
/// The reader and entity building fill it from the working attributes; the
/// forms of the adders that take a TJwwEntAttr replace it whole.
struct TJwwEntAttr {
  /// Indexed point the entity refers to ("hhp"); 0 for none. Re-emission
  /// does not write it.
  int IPNo = 0;
  int LGrp = 0;  ///< layer group, 0..15
  int Lay = 0;   ///< layer within the group, 0..15
  /// Pen colour of lines, circles, arcs, solids and dimensions; point colour
  /// of points and marks; text colour of texts (for a text of a text type
  /// 1..10 the colour of that type, see TJwwEntText::cn).
  int Col = 0;
  int Ltp = 0;   ///< line type, in the host's numbering
  int Wid = 0;   ///< line width; the writer and the builder keep 0..30000
  int Attr = 0;  ///< attribute bits: 1, 2, 4, 8, 16 for the lines "z1".."z5"

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntAttr&) const = default;
};

/// A point the host numbers ("hp" lines), kept in TJGdata::IPoints.
struct TJwwIndPoint {
  bool flg = false;  ///< the point has been given
  double x = 0.0;    ///< x coordinate
  double y = 0.0;    ///< y coordinate
  /// The kind its line marks it with: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch".
  int sta = 0;
};

/// One entry of the entity order index TJGdata::EntNo.
struct TJwwEntNo {
  /// Kind: 1 line, 2 circle, 3 arc, 4 text, 5 point, 6 mark, 7 dimension,
  /// 8 block insert, 9..11 solids of two, three and four points, 12..15
  /// circular solids of the lines "sc", "se", "so" and "sg"
  /// (jwwgaibu::EntKind names them).
  int yn = 0;
  int no = 0;  ///< index of the entity in that kind's list
};

/// One segment of the polyline being collected by the command writer
/// (TJGdata::S_PLineSet).
struct TJwwPLine {
  double x1 = 0.0,  ///< first point, x
      y1 = 0.0,     ///< first point, y
      x2 = 0.0,     ///< second point, x
      y2 = 0.0;     ///< second point, y
};

/// A text type: character width, height and spacing, and text colour.
struct TMojisyu {
  double mw = 0.0,  ///< character width
      mh = 0.0,     ///< character height
      md = 0.0;     ///< character spacing
  int col = 0;      ///< text colour of every text of this type
};

/// A line (kind 1).
struct TJwwEntLine {
  TJwwEntAttr att;  ///< layer, pen colour, line type, width, bits
  /// Polyline the line belongs to, numbered from 1; 0 for none.
  /// TJGdata::S_EntAllp writes each number's lines as one "pl" ... "#" group.
  int CrvNo = 0;
  double x1 = 0.0,  ///< start, x
      y1 = 0.0,     ///< start, y
      x2 = 0.0,     ///< end, x
      y2 = 0.0;     ///< end, y

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntLine&) const = default;
};

/// A circle (kind 2).
struct TJwwEntCircle {
  TJwwEntAttr att;  ///< layer, pen colour, line type, width, bits
  double cx = 0.0,  ///< centre, x
      cy = 0.0,     ///< centre, y
      cr = 0.0;     ///< radius

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntCircle&) const = default;
};

/// An arc, possibly of an ellipse (kind 3).
struct TJwwEntArc {
  TJwwEntAttr att;  ///< layer, pen colour, line type, width, bits
  double cx = 0.0,  ///< centre, x
      cy = 0.0,     ///< centre, y
      cr = 0.0;     ///< radius
  double sa = 0.0,  ///< start angle
      ea = 0.0;     ///< end angle
  /// Flatness: 1 for a circular arc. The builder turns 0 into 1; the writer
  /// writes no arc whose flatness is 0.
  double he = 0.0;
  double ka = 0.0;  ///< tilt angle

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntArc&) const = default;
};

/// A text (kind 4).
///
/// Its colour depends on its text type: a text of a type 1..10 shows in the
/// colour of that type (TJGdata::Mojisyu), whatever att.Col says; only a
/// text of the free type 0 carries a colour of its own, in att.Col.
struct TJwwEntText {
  TJwwEntAttr att;  ///< layer, text colour (see above), bits
  /// Keyword of its line: 0 "ch", 1 "cv", 2 "cs", 3 "cr", 4 "co", 5 "cp",
  /// 6 "ct", 7 "ck", 8 "cz", 9 "c2".
  int no = 0;
  int cc = 0;  ///< base point code, 0..8
  /// Text type: 1..10 select an entry of TJGdata::Mojisyu, sizes and colour
  /// included; 0 is the free type with the sizes below and the colour in
  /// att.Col. The reader keeps any number its line gives; a number outside
  /// 1..10 reads as the free type.
  int cn = 0;
  double mw = 0.0,  ///< character width
      mh = 0.0,     ///< character height
      md = 0.0;     ///< character spacing
  double x1 = 0.0,  ///< first point, x
      y1 = 0.0;     ///< first point, y
  /// The second pair of numbers of its line, x. It is a vector from the
  /// first point, not a second point: the host's files give the run of the
  /// text along its baseline there, so (w, 0) for a horizontal text of
  /// width w. A text whose second pair is (0, 0) is neither written nor
  /// added.
  double x2 = 0.0;
  double y2 = 0.0;    ///< the second pair of numbers of its line, y
  std::u16string fo,  ///< font name
      st;             ///< the text itself

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntText&) const = default;
};

/// A point (kind 5); att.Col is its point colour.
struct TJwwEntPnt {
  TJwwEntAttr att;  ///< layer, point colour, width, bits
  double px = 0.0,  ///< x
      py = 0.0;     ///< y

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntPnt&) const = default;
};

/// A mark (kind 6); att.Col is its point colour.
struct TJwwEntMark {
  TJwwEntAttr att;   ///< layer, point colour, width, bits
  double px = 0.0,   ///< position, x
      py = 0.0;      ///< position, y
  double bai = 0.0;  ///< scale factor; 0 is taken as 1
  double ang = 0.0;  ///< angle
  int cod = 0;       ///< mark code, -7..11; others are taken as -3

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntMark&) const = default;
};

/// A dimension (kind 7): layer and attribute bits in att, the pen in
/// lin.att, the text settings in txt.
struct TJwwEntDim {
  TJwwEntAttr att;  ///< layer and attribute bits of the whole
  TJwwEntLine lin;  ///< the dimension line; its att holds the pen
  TJwwEntText txt;  ///< the dimension text; txt.no is 2 ("cs")

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntDim&) const = default;
};

/// A block insert (kind 8). Only the reader adds them, and re-emission
/// skips them: no command writes a block.
struct TJwwEntBlk {
  TJwwEntAttr att;     ///< layer and attributes
  double px = 0.0,     ///< insertion point, x
      py = 0.0;        ///< insertion point, y
  std::u16string nam;  ///< block name

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntBlk&) const = default;
};

/// \name Solids
/// Color is the solid's packed RGB colour, as it follows "lc10" in the temp
/// file; att.Col is the pen colour, 10 meaning "use Color".
/// @{

/// A solid of two points (kind 9).
struct TJwwEntSld2 {
  TJwwEntAttr att;  ///< layer, pen colour (10: use Color), width, bits
  int Color = 0;    ///< packed RGB colour, used when att.Col is 10
  double x1 = 0.0,  ///< first point, x
      y1 = 0.0,     ///< first point, y
      x2 = 0.0,     ///< second point, x
      y2 = 0.0;     ///< second point, y

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntSld2&) const = default;
};

/// A solid of three points (kind 10).
struct TJwwEntSld3 {
  TJwwEntAttr att;  ///< layer, pen colour (10: use Color), bits
  int Color = 0;    ///< packed RGB colour, used when att.Col is 10
  double x1 = 0.0,  ///< first point, x
      y1 = 0.0,     ///< first point, y
      x2 = 0.0,     ///< second point, x
      y2 = 0.0,     ///< second point, y
      x3 = 0.0,     ///< third point, x
      y3 = 0.0;     ///< third point, y

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntSld3&) const = default;
};

/// A solid of four points (kind 11).
struct TJwwEntSld4 {
  TJwwEntAttr att;  ///< layer, pen colour (10: use Color), bits
  int Color = 0;    ///< packed RGB colour, used when att.Col is 10
  double x1 = 0.0,  ///< first point, x
      y1 = 0.0,     ///< first point, y
      x2 = 0.0,     ///< second point, x
      y2 = 0.0,     ///< second point, y
      x3 = 0.0,     ///< third point, x
      y3 = 0.0,     ///< third point, y
      x4 = 0.0,     ///< fourth point, x
      y4 = 0.0;     ///< fourth point, y

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntSld4&) const = default;
};

/// A circular solid of the line "sc" (kind 12) or "se" (kind 13).
struct TJwwEntSldC {
  TJwwEntAttr att;  ///< layer, pen colour (10: use Color), width, bits
  int Color = 0;    ///< packed RGB colour, used when att.Col is 10
  double cx = 0.0,  ///< centre, x
      cy = 0.0,     ///< centre, y
      cr = 0.0;     ///< radius
  double he = 0.0,  ///< flatness, as in an arc
      ka = 0.0;     ///< tilt, as in an arc
  double sa = 0.0,  ///< first of its two angles, in the order of its line
      da = 0.0;     ///< second of its two angles
  /// The code at the end of its line; the writer takes 0, 5, 100 or -1 for
  /// "sc", 0 or 100 for "se".
  int fl = 0;

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntSldC&) const = default;
};

/// A circular solid with an inner radius, of the line "so" (kind 14) or
/// "sg" (kind 15).
struct TJwwEntSldD {
  TJwwEntAttr att;  ///< layer, pen colour (10: use Color), bits
  int Color = 0;    ///< packed RGB colour, used when att.Col is 10
  double cx = 0.0,  ///< centre, x
      cy = 0.0,     ///< centre, y
      cr = 0.0;     ///< outer radius
  double he = 0.0,  ///< flatness, as in an arc
      ka = 0.0;     ///< tilt, as in an arc
  double sa = 0.0,  ///< first of its two angles, in the order of its line
      da = 0.0;     ///< second of its two angles
  double ri = 0.0;  ///< inner radius, above 0 and below cr

  /// Field by field; two NaN coordinates differ.
  bool operator==(const TJwwEntSldD&) const = default;
};
/// @}

class TJGdata;

/// \cond INTERNAL
namespace jwwgaibu::detail {
// The library's own reading (ReadTempFile, ReadTempBytes in
// JwwReadReport.h); not part of the public interface.
struct ReaderAccess;
}  // namespace jwwgaibu::detail
/// \endcond

/// The drawing state of one temp file, and the command writer.
///
/// A tool uses it in this order: construct; OpenTempFile() with the path of
/// JWC_TEMP.TXT in the tool's folder; S_Init(); then read the public
/// fields, build entities (`A_` members) and write commands (`S_` members)
/// in any mix; SaveTempFile() to hand the command file to the host.
///
/// The working attributes (private, names beginning with `w_`) have three
/// users: the reader keeps in them the attributes of the lines read so far,
/// the writer what it last wrote (it writes an attribute command only when
/// the value changes), and entity building what it copies into every new
/// entity. Building and writing therefore share them: A_Lay(2) followed by
/// S_Lay(2) writes no layer line, and the next entity written lands on the
/// layer written before. Write the attributes with the `S_` members when
/// writing commands; set them with the `A_` members when building.
///
/// No member reports an error: a field that is not a number reads as 0, an
/// invalid setting is replaced by a fixed fallback, and an entity command or
/// adder given degenerate geometry does nothing.
class TJGdata {
  /// \cond INTERNAL
  friend struct jwwgaibu::detail::ReaderAccess;
  /// \endcond

 public:
  TJGdata();           ///< Runs DataInit().
  virtual ~TJGdata();  ///< Runs DataFree().

 private:
  // Working attributes: the reader's current attributes, the writer's last
  // written values, and what entity building copies into new entities.
  bool w_FlgLGrp = true, w_FlgLay = true, w_FlgCol = true, w_FlgLtp = true,
       w_FlgWid = true, w_FlgMjs = true, w_FlgMbs = true, w_FlgFont = true,
       w_FlgPCol = true, w_FlgSCol = true;
  int w_IPNo = 0;
  int w_LGrp = 0;
  int w_Lay = 0;
  int w_Col = 1;
  int w_Ltp = 1;
  int w_Wid = 0;
  int w_Mjs = 1;
  double w_MjsW = 2.0;
  double w_MjsH = 2.0;
  double w_MjsD = 0.0;
  int w_MjsC = 1;
  int w_Mbs = 0;
  std::u16string w_Font;
  int w_Attr = 0;
  int w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  int w_PtCol = 1;
  int w_SlCol = 0;

 public:
  /// \name Header values
  /// The drawing's header lines, as the temp file gives them.
  /// @{

  /// The temp file was read as UTF-8; the command file is then written in
  /// UTF-8 too, otherwise in the legacy code page (CP932 on Linux, the
  /// system's ANSI code page on Windows).
  bool MojiCode = false;
  double Jikukaku = 0.0;     ///< the drawing's axis angle ("hk")
  std::u16string ZumenFile;  ///< path of the drawing file ("file=")
  /// Scale of each layer group ("hs").
  std::array<double, jwwgaibu::kGroupCount> LGrpScale{};
  double ZumenXsize = 1189.0;  ///< sheet width ("hzs")
  double ZumenYsize = 841.0;   ///< sheet height ("hzs")
  /// Text types 1..10 ("hcw", "hch", "hcd", "hcc"); entry 0 unused.
  std::array<TMojisyu, 11> Mojisyu{};
  std::array<int, 357> RGB{};  ///< colour table 1..356 ("hrgb"); entry 0 unused
  bool Zusun = false;  ///< the file had "bz"; re-emission writes it first
  // Two corners of an area given by the host; S_Area() writes them.
  double AreaX1 = 0.0,  ///< area given by the host ("hn"): first corner, x
      AreaY1 = 0.0,     ///< area: first corner, y
      AreaX2 = 0.0,     ///< area: second corner, x
      AreaY2 = 0.0;     ///< area: second corner, y
  /// @}

  /// \name The host's current settings
  /// From the first line of each kind in the temp file; the fallbacks of
  /// the writer and of entity building (S_Wid(-1), S_Font("<>"), an invalid
  /// text type). S_Init() does not take them over: it resets the writer to
  /// fixed values (layer group 0, layer 0, colour 1, ...), so a tool that
  /// wants to draw on the host's current layer writes S_LGrp(CurLGrp) and
  /// S_Lay(CurLay) itself.
  /// @{
  int CurLGrp = 0;         ///< current layer group
  int CurLay = 0;          ///< current layer
  int CurCol = 1;          ///< current pen colour
  int CurLtp = 1;          ///< current line type
  int CurWid = 0;          ///< current line width
  int CurMjs = 1;          ///< current text type
  double CurMjsW = 2.0;    ///< character width of the current free text type
  double CurMjsH = 2.0;    ///< character height of the current free text type
  double CurMjsD = 0.0;    ///< character spacing of the current free text type
  int CurMjsC = 1;         ///< text colour of the current free text type
  std::u16string CurFont;  ///< current font name, from the first font line
  /// @}

  /// \name Indexed points
  /// @{

  /// Indexed points by number; the reader fills 1..99.
  std::array<TJwwIndPoint, 100> IPoints{};
  int IPointN = 0;  ///< indexed-point lines accepted
  bool WidF =
      false;  ///< the file had a width line; only then are widths written
  /// @}

  /// \name Layers
  /// State and name of each layer group, and of each layer at index
  /// group * kLayersPerGroup + layer; states as the host gives them.
  /// @{
  std::array<int, jwwgaibu::kGroupCount> LGrpStat{};  ///< state of each group
  std::array<std::u16string, jwwgaibu::kGroupCount> LGrpName;  ///< group names
  std::array<int, jwwgaibu::kLayerCount> LayStat{};  ///< state of each layer
  std::array<std::u16string, jwwgaibu::kLayerCount> LayName;  ///< layer names
  /// @}

  /// \name Entity lists
  /// Fifteen lists, one per kind, each with its count; go by the count, not
  /// by size(). EntNo holds every entity in the order it was read or added,
  /// as (kind, index in that kind's list). The reader and entity building
  /// append; nothing removes an entity but DataInit().
  /// @{

  /// Every entity in the order it was read or added (see TJwwEntNo).
  int EntN = 0;
  std::vector<TJwwEntNo> EntNo;        ///< the entity order index
  int EntLineN = 0;                    ///< number of lines
  std::vector<TJwwEntLine> EntLine;    ///< lines (kind 1)
  TJwwEntLine EntSunLine;              ///< the line of the dimension being read
  int EntCircN = 0;                    ///< number of circles
  std::vector<TJwwEntCircle> EntCirc;  ///< circles (kind 2)
  int EntArcN = 0;                     ///< number of arcs
  std::vector<TJwwEntArc> EntArc;      ///< arcs (kind 3)
  int EntTextN = 0;                    ///< number of texts
  std::vector<TJwwEntText> EntText;    ///< texts (kind 4)
  int EntPntN = 0;                     ///< number of points
  std::vector<TJwwEntPnt> EntPnt;      ///< points (kind 5)
  int EntMarkN = 0;                    ///< number of marks
  std::vector<TJwwEntMark> EntMark;    ///< marks (kind 6)
  int EntDimN = 0;                     ///< number of dimensions
  std::vector<TJwwEntDim> EntDim;      ///< dimensions (kind 7)
  int EntBlkN = 0;                     ///< number of block inserts
  std::vector<TJwwEntBlk> EntBlk;      ///< block inserts (kind 8)
  int EntSld2N = 0;                    ///< number of two-point solids
  std::vector<TJwwEntSld2> EntSld2;    ///< two-point solids (kind 9)
  int EntSld3N = 0;                    ///< number of three-point solids
  std::vector<TJwwEntSld3> EntSld3;    ///< three-point solids (kind 10)
  int EntSld4N = 0;                    ///< number of four-point solids
  std::vector<TJwwEntSld4> EntSld4;    ///< four-point solids (kind 11)
  // Circular solids of the lines "sc", "se", "so" and "sg".
  int EntSldCN = 0;                  ///< number of "sc" solids
  std::vector<TJwwEntSldC> EntSldC;  ///< circular solids "sc" (kind 12)
  int EntSldEN = 0;                  ///< number of "se" solids
  std::vector<TJwwEntSldC> EntSldE;  ///< circular solids "se" (kind 13)
  int EntSldON = 0;                  ///< number of "so" solids
  std::vector<TJwwEntSldD> EntSldO;  ///< circular solids "so" (kind 14)
  int EntSldGN = 0;                  ///< number of "sg" solids
  std::vector<TJwwEntSldD> EntSldG;  ///< circular solids "sg" (kind 15)
  /// @}

  /// \name Command writer buffers and display colours
  /// @{
  int t_MemN = 0;  ///< number of command lines written so far
  /// The command lines written so far, without line ends; SaveTempFile()
  /// writes them.
  std::vector<std::u16string> t_Mem;
  int t_PLineN = 0;                ///< number of buffered polyline segments
  std::vector<TJwwPLine> t_PLine;  ///< segments of the next polyline command
  /// Packed RGB screen colour of the pen, point or text colour that entity
  /// building set last.
  int aCol = 0;
  /// Packed RGB screen colour of the solid colour that entity building set
  /// last.
  int aSCol = 0;
  /// @}

  /// \name State
  /// @{

  /// Sets every field to its default and empties every list, the command
  /// list included (RGB keeps what the reader stored).
  void DataInit();
  /// Releases the storage of every list; the destructor's part.
  void DataFree();
  /// Appends (a_yn, a_no) to EntNo: kind and index in that kind's list.
  void SetEntNo(int a_yn, int a_no);
  /// Fills `at` from the working attributes.
  void SetEntAttr(TJwwEntAttr& at);
  /// Copies all seven fields of `a2` into `a1`.
  void CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2);
  /// Prepares the writer: call it after OpenTempFile() and before the first
  /// command. Every attribute command is written again once, and the
  /// working attributes return to fixed values (layer group 0, layer 0,
  /// colour 1, line type 1, width 0, text type 1 of 2 x 2, colour 1, base
  /// point 0, font "<ＭＳ ゴシック>", point colour 1, solid colour 0), not to
  /// the host's current settings (CurLGrp, CurLay, ...). The command list
  /// keeps its lines; the attribute bits and indexed-point number stay.
  void S_Init();
  /// @}

  /// \name Command file
  /// @{

  /// Discards the command list, so that a file saved afterwards holds no
  /// commands. Writer settings and the polyline buffer stay.
  void StopJwwGaibu();

  /// Reads a temp file. True exactly when the file was read; a missing or
  /// unreadable file changes nothing but MojiCode. A second file adds to
  /// the first. A file with a byte-order mark is read as UTF-8 or UTF-16,
  /// one without in the legacy code page (CP932 on Linux, the system's ANSI
  /// code page on Windows: under Wine set LANG=ja_JP.UTF-8 for 932).
  /// Reading leaves the working attributes as its last line left them, so
  /// S_Init must run after reading and before the first command is written.
  bool OpenTempFile(const std::filesystem::path& fn);
  /// Writes the command list to `fn` for the host: every line ended by
  /// CR LF, in UTF-8 with a byte-order mark when the temp file came in
  /// UTF-8 (MojiCode), else in the legacy code page; an empty list as the
  /// one line "hq". A file that cannot be written is removed. The command
  /// list stays. True exactly when the whole file was written.
  bool SaveTempFile(const std::filesystem::path& fn);
  /// @}

  /// Screen colour (packed RGB) of a host colour number: 1..9 and 101..116
  /// have one, every other number gives 0.
  int GetColorDisp(int col);

  /// \name Attribute commands
  /// Each writes its line only when the value differs from the one written
  /// last (or set last by the reader or by entity building), or once after
  /// S_Init(); S_Attr() is written every time. Where `mode` is 1 the colour
  /// or line type is given in the gap-free numbering (colours 1..9 and
  /// 10..25 for the host's 101..116; line types 1..9, 10..18 for 11..19,
  /// 19 on for 31 on; 0 or less for the host's current one) and converted;
  /// any other `mode` takes the host's own number unchanged.
  /// @{
  void SendMem(std::u16string_view s);    ///< Appends one line unchanged.
  void S_Comment(std::u16string_view s);  ///< Writes "h#" and `s`.
  void S_Area();          ///< Writes "hn" with AreaX1, AreaY1, AreaX2, AreaY2.
  void S_LGrp(int lgrp);  ///< "lg": layer group; the next S_Lay is written.
  void S_Lay(int lay);    ///< "ly": layer.
  void S_Col(int col, int mode);  ///< "lc": pen colour.
  void S_Ltp(int ltp, int mode);  ///< "lt": line type.
  /// "lw": line width, only if the temp file had one (WidF); -1 takes
  /// CurWid, and a width outside 0..30000 becomes 0.
  void S_Wid(int wid);
  /// "cn": text type 1..10, or 0 (free type) with width `mw`, height `mh`,
  /// spacing `md` and colour `col`. For types 1..10 the sizes and colour
  /// are the host's settings of that type and the arguments are not
  /// written: only the free type carries its own colour. A type outside
  /// 0..10 takes CurMjs.
  void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void S_Mbs(int mbs);  ///< "cc": base point code 0..8; others become 0.
  /// Font line; the empty name and "<>" take CurFont.
  void S_Font(std::u16string_view fnt);
  void S_PCol(int col, int mode);  ///< "pn": point colour.
  /// "lc10 ": solid colour as a packed RGB value (pen colour 10).
  void S_SCol(int col);
  /// "lc10 ": solid colour from its components 0..255.
  void S_SColRGB(int r, int g, int b);
  /// "z1".."z5" for the bits 1, 2, 4, 8 (only without 16) and 16; written
  /// every time, directly before the entity it qualifies.
  void S_Attr(int att);
  /// As S_Attr(int), one argument per bit.
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  /// As S_Attr(int), one argument per bit; non-zero is set.
  void S_Attr(int at1, int at2, int at3, int at4, int at5);
  /// @}

  /// \name Entity commands
  /// Each writes one entity in the attributes written before it, and writes
  /// nothing for degenerate geometry (points closer than 1e-10 in x and y,
  /// a radius or flatness of at most 1e-10, an empty text).
  /// @{
  void S_Line(double x1, double y1, double x2, double y2);  ///< A line.
  void S_PLineStart();  ///< "pl": the lines up to S_PLineEnd() are one curve.
  void S_PLineEnd();    ///< "#": ends a curve.
  /// Writes the buffered segments: one alone as a line, more as a curve.
  void S_PLine();
  void S_PLineReset();  ///< Empties the segment buffer.
  /// Adds a segment to the buffer; writes nothing.
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_Ten(double x, double y);  ///< A point, in the point colour.
  /// A mark: scale `bai` (0 becomes 1), angle, code -7..11 (others -3).
  void S_Mark(double x, double y, double bai, double ang, int cod);
  void S_Circle(double x, double y, double r);  ///< A circle.
  /// An arc: centre, radius, start and end angle, flatness `h` (1 for a
  /// circular arc; 0 writes nothing) and tilt `ka`.
  void S_Arc(double x, double y, double r, double sa, double ea, double h,
             double ka);
  /// A text with keyword `no` (0 "ch" ... 9 "c2", others "ch") at
  /// (`x1`, `y1`); (`x2`, `y2`) is the text's run as a vector (see
  /// TJwwEntText::x2), and (0, 0) writes nothing. A text of nothing but
  /// blanks and control characters writes nothing; a line break inside `m`
  /// would end the command line, so write one text per line. The text
  /// takes the text type, base point and font written before it.
  void S_Text(int no, double x1, double y1, double x2, double y2,
              std::u16string_view m);
  /// A dimension: its line, then its text at (`tx1`, `ty1`) with run
  /// (`tx2`, `ty2`); a blank `m` writes the line's length.
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  void S_Solid2(double x1, double y1, double x2, double y2);  ///< A solid.
  /// A solid of three points; nothing when two of them meet.
  void S_Solid3(double x1, double y1, double x2, double y2, double x3,
                double y3);
  /// A solid of four points; one that meeting points reduce to a triangle
  /// is written as three points.
  void S_Solid4(double x1, double y1, double x2, double y2, double x3,
                double y3, double x4, double y4);
  /// Circular solid "sc"; `cod` 0, 5, 100 or -1, else nothing.
  void S_SolidC(double x, double y, double r, double h, double ka, double sa,
                double da, int cod);
  /// Circular solid "se"; `cod` 0 or 100, else nothing.
  void S_SolidD(double x, double y, double r, double h, double ka, double sa,
                double da, int cod);
  /// Circular solid "so" with inner radius `ri`, above 0 and below `r`.
  void S_SolidO(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);
  /// Circular solid "sg" with inner radius `ri`, above 0 and below `r`.
  void S_SolidG(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);
  /// @}

  /// \name Re-emission
  /// Every stored entity, read or built, written back as commands, in the
  /// order of EntNo, each after the attribute commands it needs.
  ///
  /// What is written: lines, circles, arcs, texts, points, marks,
  /// dimensions and all seven kinds of solid (kinds 1..7 and 9..15), with
  /// layer, colours, line type, width, attribute bits, text type, base
  /// point and font; "bz" first when Zusun is set; at the end the layer
  /// group and layer set back to CurLGrp and CurLay.
  ///
  /// What is skipped: block inserts (kind 8, EntBlk), which no command
  /// writes; the indexed-point number of every entity (att.IPNo); entities
  /// the entity commands find degenerate (an arc of flatness 0, a text whose
  /// second pair is (0, 0)). A tool that must keep blocks checks EntBlkN
  /// before it re-emits, and leaves the drawing alone (or tells the user)
  /// when it is not 0.
  ///
  /// The overrides apply to all entities, in the host's numbering:
  ///   - a1  layer group; a value outside 0..15 keeps the stored one
  ///   - a2  layer; a value outside 0..15 keeps the stored one
  ///   - a3  pen colour (point colour of points and marks); for solids, 10
  ///         selects the RGB colour a8; -1 keeps the stored one
  ///   - a4  line type; -1 keeps the stored one
  ///   - a5  line width; -1 keeps the stored one
  ///   - a6  colour of texts and dimension texts, which turns them into the
  ///         free text type with their own sizes; -1 keeps the stored one
  ///   - a7  base point code of texts and dimension texts; -1 keeps the
  ///         stored one
  ///   - a8  packed RGB colour of solids, used only when a3 is 10
  ///
  /// To change only some entities, re-emit in parts: point EntNo at those
  /// entities (EntN their number), re-emit with overrides, then at the rest
  /// without. Holding Escape stops the run (polled every 100 entities) and
  /// discards the command list.
  /// @{

  /// Re-emits all entities; lines one by one, in their own places.
  void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  /// As S_EntAll, but the lines of each polyline (CrvNo above 0) come last,
  /// one "pl" ... "#" group per curve number in increasing order.
  void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                 int a8);
  /// @}

  /// \name Building: attribute setters
  /// Set the working attributes that every entity added next takes; they
  /// write no command. They are the same fields the writer compares with,
  /// so do not mix them with the `S_` attribute commands of one value.
  /// `mode` as for the attribute commands.
  /// @{
  void A_LGrp(int lgrp);  ///< Layer group of new entities.
  void A_Lay(int lay);    ///< Layer of new entities.
  /// Pen colour of new entities; also sets aCol.
  void A_Col(int col, int mode);
  void A_Ltp(int ltp, int mode);  ///< Line type of new entities.
  /// Width of new entities: -1 takes CurWid; outside 0..30000 becomes 0.
  void A_Wid(int wid);
  /// Text type of new texts, as S_Mjs(); the colour of a text of type 1..10
  /// is that of its type, so `col` reaches only texts of type 0.
  void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void A_Mbs(int mbs);  ///< Base point code 0..8 of new texts.
  /// Font of new texts; the empty name and "<>" take CurFont.
  void A_Font(std::u16string_view fnt);
  /// Point colour of new points and marks; also sets aCol.
  void A_PCol(int col, int mode);
  /// Solid colour (packed RGB) of new solids; a solid shows it only with
  /// pen colour 10, so set A_Col(10, 0) too.
  void A_SCol(int col);
  /// Solid colour from its components 0..255.
  void A_SColRGB(int r, int g, int b);
  void A_Attr(int att);  ///< Attribute bits of new entities, as S_Attr().
  /// @}

  /// \name Building: entity adders
  /// Each appends one entity to its list and to EntNo, with the working
  /// attributes or, in the second form, with `at` (all seven fields, for a
  /// text `at.Col` too). Degenerate input adds nothing and says nothing:
  /// compare the list's count before and after when it matters. The
  /// geometry checks are those of the entity commands; in addition an arc's
  /// flatness 0 becomes 1 and a text number outside 0..9 becomes 0.
  /// @{
  void A_Line(double ax1, double ay1, double ax2, double ay2);  ///< Line.
  /// Line with `at`.
  void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);                  ///< Point.
  void A_Ten(TJwwEntAttr at, double ax, double ay);  ///< Point with `at`.
  /// Mark: scale, angle, code.
  void A_Mark(double ax, double ay, double abai, double aang, int acod);
  /// Mark with `at`.
  void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang,
              int acod);
  void A_Circle(double ax, double ay, double ar);  ///< Circle.
  /// Circle with `at`.
  void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
  /// Arc: centre, radius, start and end angle, flatness, tilt.
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
             double aka);
  /// Arc with `at`.
  void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa,
             double aea, double ah, double aka);
  /// Text: keyword number, first point, run vector (not (0, 0)), text. Its
  /// colour is that of its text type for types 1..10.
  void A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
              std::u16string_view am);
  /// Text with `at`; att.Col becomes `at.Col` for every text type.
  void A_Text(TJwwEntAttr at, int ano, double ax1, double ay1, double ax2,
              double ay2, std::u16string_view am);
  /// Dimension: line, text point, text run vector, text (blank: the length).
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  /// Dimension with `at`, for its line and its text.
  void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2,
             double tx1, double ty1, double tx2, double ty2,
             std::u16string_view m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);  ///< Solid.
  /// Solid of two points with `at`.
  void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  /// Solid of three points.
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  /// Solid of three points with `at`.
  void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3);
  /// Solid of four points; meeting points reduce it to three.
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  /// Solid of four points with `at`.
  void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3, double ax4, double ay4);
  /// Circular solid "sc": centre, radius, flatness, tilt, angles, code.
  void A_SolidC(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  /// Circular solid "sc" with `at`.
  void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int acod);
  /// Circular solid "se", in EntSldE.
  void A_SolidD(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  /// Circular solid "se" with `at`.
  void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int acod);
  /// Circular solid "so" with inner radius.
  void A_SolidO(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  /// Circular solid "so" with `at`.
  void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);
  /// Circular solid "sg" with inner radius.
  void A_SolidG(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  /// Circular solid "sg" with `at`.
  void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);
  /// @}

 private:
  // Reading: the rule list, the passes over the lines and the handlers live
  // in the library's read/ folder.
  struct Reader;

  // Text type, sizes, colour, base point and font of a new text from the
  // working attributes: types 1..10 from Mojisyu, any other the free type.
  void SetEntTextType(TJwwEntText& t);

  // Gap-free numbering to the host's numbering.
  int GetColNo(int col);
  int GetLtpNo(int ltp);

  // Appends one command line, taking the text over.
  void PushMem(std::u16string&& line);
};
