// TJGdata: the drawing state passed in JWC_TEMP.TXT, the entity lists, and
// the command writer that produces the host's command file.
//
// Colours and line types are numbers in the host's own numbering; a packed
// RGB value is red + green * 256 + blue * 65536. Coordinates, lengths and
// angles are in the host's units, as the temp file gives them. Every list
// has a count field (EntLineN for EntLine, ...): go by the count, never by
// the list's size(), which grows in blocks.
#pragma once

#include <array>        // fixed-size layer and table arrays
#include <filesystem>   // std::filesystem::path
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view
#include <vector>       // growable lists

namespace jwwgaibu {

// The drawing's layer groups and the layers of each group; the layer arrays
// hold group g's layer l at g * kLayersPerGroup + l.
inline constexpr int kGroupCount = 16;
inline constexpr int kLayersPerGroup = 16;
inline constexpr int kLayerCount = kGroupCount * kLayersPerGroup;

// The kind of an entity: TJwwEntNo::yn, and the list of TJGdata that holds
// it, named after that list (kEntLine: EntLine, EntLineN).
//   switch (e.yn) { case jwwgaibu::kEntLine: use(d.EntLine[e.no]); ... }
enum EntKind : int {
  kEntLine = 1,   // EntLine: lines
  kEntCirc = 2,   // EntCirc: circles
  kEntArc = 3,    // EntArc: arcs
  kEntText = 4,   // EntText: texts
  kEntPnt = 5,    // EntPnt: points
  kEntMark = 6,   // EntMark: marks
  kEntDim = 7,    // EntDim: dimensions
  kEntBlk = 8,    // EntBlk: block inserts
  kEntSld2 = 9,   // EntSld2: solids of two points
  kEntSld3 = 10,  // EntSld3: solids of three points
  kEntSld4 = 11,  // EntSld4: solids of four points
  kEntSldC = 12,  // EntSldC: circular solids of the "sc" line
  kEntSldE = 13,  // EntSldE: circular solids of the "se" line
  kEntSldO = 14,  // EntSldO: ring solids of the "so" line
  kEntSldG = 15,  // EntSldG: ring solids of the "sg" line
};
// The number of kinds; they run from 1 to kEntKindCount.
inline constexpr int kEntKindCount = 15;

}  // namespace jwwgaibu

// The attributes every entity starts with.
struct TJwwEntAttr {
  int IPNo = 0;  // indexed point the entity refers to ("hhp"); 0 for none
  int LGrp = 0;  // layer group, 0..15
  int Lay = 0;   // layer within the group, 0..15
  // Pen colour of lines, circles, arcs, solids and dimensions; point colour
  // of points and marks; text colour of texts.
  int Col = 0;
  int Ltp = 0;   // line type
  int Wid = 0;   // line width
  int Attr = 0;  // attribute bits: 1, 2, 4, 8, 16 for the lines "z1".."z5"
};

// A point the host numbers ("hp" lines), kept in TJGdata::IPoints.
struct TJwwIndPoint {
  bool flg = false;  // the point has been given
  double x = 0.0;
  double y = 0.0;
  // The kind its line marks it with: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch".
  int sta = 0;
};

// One entry of the entity order index TJGdata::EntNo.
struct TJwwEntNo {
  // Kind: 1 line, 2 circle, 3 arc, 4 text, 5 point, 6 mark, 7 dimension,
  // 8 block insert, 9..11 solids of two, three and four points, 12..15
  // circular solids of the lines "sc", "se", "so" and "sg" (jwwgaibu::EntKind
  // names them).
  int yn = 0;
  int no = 0;  // index of the entity in that kind's list
};

// One segment of the polyline being collected by the command writer.
struct TJwwPLine {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

// A text type: character width, height and spacing, and text colour.
struct TMojisyu {
  double mw = 0.0, mh = 0.0, md = 0.0;
  int col = 0;
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int CrvNo = 0;  // polyline the line belongs to, numbered from 1; 0 for none
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0, cr = 0.0;  // centre and radius
};

// An arc, possibly of an ellipse.
struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0, cr = 0.0;  // centre and radius
  double sa = 0.0, ea = 0.0;            // start and end angle
  double he = 0.0;  // flatness: 1 for a circular arc; 0 is not written
  double ka = 0.0;  // tilt angle
};

// A text; att.Col is its colour.
struct TJwwEntText {
  TJwwEntAttr att;
  // Keyword of its line: 0 "ch", 1 "cv", 2 "cs", 3 "cr", 4 "co", 5 "cp",
  // 6 "ct", 7 "ck", 8 "cz", 9 "c2".
  int no = 0;
  int cc = 0;  // base point code, 0..8
  // Text type: 1..10 select an entry of TJGdata::Mojisyu, 0 is the free
  // type with the sizes below; the reader keeps any number its line gives.
  int cn = 0;
  double mw = 0.0, mh = 0.0, md = 0.0;  // character width, height, spacing
  // The first point, then the second pair of numbers of its line.
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  std::u16string fo, st;  // font name and the text itself
};

// A point; att.Col is its point colour.
struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
};

// A mark; att.Col is its point colour.
struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;  // position
  double bai = 0.0;           // scale factor
  double ang = 0.0;           // angle
  int cod = 0;                // mark code
};

// A dimension: layer and attribute bits in att, the pen in lin.att, the
// text settings in txt.
struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;  // the dimension line
  TJwwEntText txt;  // the dimension text; txt.no is 2 ("cs")
};

// A block insert.
struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;  // insertion point
  std::u16string nam;         // block name
};

// Solids: Color is the solid's packed RGB colour, as it follows "lc10" in
// the temp file; att.Col is the pen colour, 10 meaning "use Color".
struct TJwwEntSld2 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0, x4 = 0.0,
         y4 = 0.0;
};

// A circular solid of the line "sc" or "se".
struct TJwwEntSldC {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0;  // centre and radius
  double he = 0.0, ka = 0.0;            // flatness and tilt, as in an arc
  double sa = 0.0, da = 0.0;  // its two angles, in the order of its line
  // The code at the end of its line; the writer takes 0, 5, 100 or -1 for
  // "sc", 0 or 100 for "se".
  int fl = 0;
};

// A circular solid with an inner radius, of the line "so" or "sg".
struct TJwwEntSldD {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0;  // centre and (outer) radius
  double he = 0.0, ka = 0.0;            // flatness and tilt, as in an arc
  double sa = 0.0, da = 0.0;  // its two angles, in the order of its line
  double ri = 0.0;            // inner radius, above 0 and below cr
};

class TJGdata;

namespace jwwgaibu::detail {
// The library's own reading from bytes in memory (see OpenTempFile); not
// part of the public interface.
bool ReadTempBytes(TJGdata& data, std::string_view bytes);
}  // namespace jwwgaibu::detail

class TJGdata {
  friend bool jwwgaibu::detail::ReadTempBytes(TJGdata& data,
                                              std::string_view bytes);

 public:
  TJGdata();           // runs DataInit
  virtual ~TJGdata();  // runs DataFree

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
  // Drawing header.
  // The temp file was read as UTF-8; the command file is then written in
  // UTF-8 too, otherwise in the legacy code page.
  bool MojiCode = false;
  double Jikukaku = 0.0;     // the drawing's axis angle
  std::u16string ZumenFile;  // path of the drawing file
  // Scale of each layer group.
  std::array<double, jwwgaibu::kGroupCount> LGrpScale{};
  double ZumenXsize = 1189.0;          // sheet width
  double ZumenYsize = 841.0;           // sheet height
  std::array<TMojisyu, 11> Mojisyu{};  // text types 1..10; entry 0 unused
  std::array<int, 357> RGB{};          // colour table 1..356; entry 0 unused
  bool Zusun = false;  // the file had "bz"; re-emission writes it first
  // Two corners of an area given by the host.
  double AreaX1 = 0.0, AreaY1 = 0.0, AreaX2 = 0.0, AreaY2 = 0.0;

  // The host's current settings, from the first line of each kind; the
  // fallbacks of the writer and of entity building. The sizes and colour are
  // those of the free text type.
  int CurLGrp = 0;
  int CurLay = 0;
  int CurCol = 1;
  int CurLtp = 1;
  int CurWid = 0;
  int CurMjs = 1;
  double CurMjsW = 2.0;
  double CurMjsH = 2.0;
  double CurMjsD = 0.0;
  int CurMjsC = 1;
  std::u16string CurFont;

  // Indexed points, layers and entities.
  // Indexed points by number; the reader fills 1..99.
  std::array<TJwwIndPoint, 100> IPoints{};
  int IPointN = 0;    // indexed-point lines accepted
  bool WidF = false;  // the file had a width line; only then are widths written
  // State and name of each layer group, and of each layer at index
  // group * kLayersPerGroup + layer; states as the host gives them.
  std::array<int, jwwgaibu::kGroupCount> LGrpStat{};
  std::array<std::u16string, jwwgaibu::kGroupCount> LGrpName;
  std::array<int, jwwgaibu::kLayerCount> LayStat{};
  std::array<std::u16string, jwwgaibu::kLayerCount> LayName;
  // Every entity in the order it was read or added (see TJwwEntNo).
  int EntN = 0;
  std::vector<TJwwEntNo> EntNo;
  int EntLineN = 0;
  std::vector<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;  // the line of the dimension being read
  int EntCircN = 0;
  std::vector<TJwwEntCircle> EntCirc;
  int EntArcN = 0;
  std::vector<TJwwEntArc> EntArc;
  int EntTextN = 0;
  std::vector<TJwwEntText> EntText;
  int EntPntN = 0;
  std::vector<TJwwEntPnt> EntPnt;
  int EntMarkN = 0;
  std::vector<TJwwEntMark> EntMark;
  int EntDimN = 0;
  std::vector<TJwwEntDim> EntDim;
  int EntBlkN = 0;
  std::vector<TJwwEntBlk> EntBlk;
  int EntSld2N = 0;
  std::vector<TJwwEntSld2> EntSld2;
  int EntSld3N = 0;
  std::vector<TJwwEntSld3> EntSld3;
  int EntSld4N = 0;
  std::vector<TJwwEntSld4> EntSld4;
  // Circular solids of the lines "sc", "se", "so" and "sg".
  int EntSldCN = 0;
  std::vector<TJwwEntSldC> EntSldC;
  int EntSldEN = 0;
  std::vector<TJwwEntSldC> EntSldE;
  int EntSldON = 0;
  std::vector<TJwwEntSldD> EntSldO;
  int EntSldGN = 0;
  std::vector<TJwwEntSldD> EntSldG;

  // Command buffers and display colours.
  int t_MemN = 0;
  std::vector<std::u16string> t_Mem;  // the command lines written so far
  int t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;  // segments of the next polyline command
  // Packed RGB screen colours of the pen, point or text colour and of the
  // solid colour that entity building set last.
  int aCol = 0;
  int aSCol = 0;

  // State.
  void DataInit();
  void DataFree();
  void SetEntNo(int a_yn, int a_no);
  void SetEntAttr(TJwwEntAttr& at);
  void CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2);
  void S_Init();

  // Command file and abort.
  void StopJwwGaibu();

  // Reading. True exactly when the file was read; a missing or unreadable
  // file changes nothing but MojiCode. A second file adds to the first.
  // Reading leaves the working attributes as its last line left them, so
  // S_Init must run after reading and before the first command is written.
  bool OpenTempFile(const std::filesystem::path& fn);
  // True exactly when the whole file was written.
  bool SaveTempFile(const std::filesystem::path& fn);

  // Screen colour (packed RGB) of a host colour number.
  int GetColorDisp(int col);

  // Attribute commands.
  void SendMem(std::u16string_view s);
  void S_Comment(std::u16string_view s);
  void S_Area();
  void S_LGrp(int lgrp);
  void S_Lay(int lay);
  void S_Col(int col, int mode);
  void S_Ltp(int ltp, int mode);
  void S_Wid(int wid);
  void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void S_Mbs(int mbs);
  void S_Font(std::u16string_view fnt);
  void S_PCol(int col, int mode);
  void S_SCol(int col);
  void S_SColRGB(int r, int g, int b);
  void S_Attr(int att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int at1, int at2, int at3, int at4, int at5);

  // Entity commands.
  void S_Line(double x1, double y1, double x2, double y2);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLine();
  void S_PLineReset();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h,
             double ka);
  void S_Text(int no, double x1, double y1, double x2, double y2,
              std::u16string_view m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3,
                double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3,
                double y3, double x4, double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa,
                double da, int cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa,
                double da, int cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);

  // Re-emission: every stored entity written back as commands, in the order
  // of EntNo, each after the attribute commands it needs, then the layer
  // group and layer set back to CurLGrp and CurLay. The overrides apply to
  // all entities, in the host's numbering:
  //   a1  layer group; a value outside 0..15 keeps the stored one
  //   a2  layer; a value outside 0..15 keeps the stored one
  //   a3  pen colour (point colour of points and marks); for solids, 10
  //       selects the RGB colour a8; -1 keeps the stored one
  //   a4  line type; -1 keeps the stored one
  //   a5  line width; -1 keeps the stored one
  //   a6  colour of texts and dimension texts; -1 keeps the stored one
  //   a7  base point code of texts and dimension texts; -1 keeps the stored
  //       one
  //   a8  packed RGB colour of solids, used only when a3 is 10
  // Holding Escape stops the run and discards the command list.
  void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  // As S_EntAll, but the lines of each polyline (CrvNo above 0) come last,
  // one "pl" ... "#" group per curve number in increasing order.
  void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                 int a8);

  // Entity building: attribute setters.
  void A_LGrp(int lgrp);
  void A_Lay(int lay);
  void A_Col(int col, int mode);
  void A_Ltp(int ltp, int mode);
  void A_Wid(int wid);
  void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void A_Mbs(int mbs);
  void A_Font(std::u16string_view fnt);
  void A_PCol(int col, int mode);
  void A_SCol(int col);
  void A_SColRGB(int r, int g, int b);
  void A_Attr(int att);

  // Entity building: adders, with the working attributes or with `at`.
  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(TJwwEntAttr at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int acod);
  void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang,
              int acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
             double aka);
  void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa,
             double aea, double ah, double aka);
  void A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
              std::u16string_view am);
  void A_Text(TJwwEntAttr at, int ano, double ax1, double ay1, double ax2,
              double ay2, std::u16string_view am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2,
             double tx1, double ty1, double tx2, double ty2,
             std::u16string_view m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);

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
