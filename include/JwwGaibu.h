// TJGdata: the drawing state passed in JWC_TEMP.TXT, the entity lists, and
// the command writer that produces the host's command file.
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

}  // namespace jwwgaibu

struct TJwwEntAttr {
  int IPNo = 0;
  int LGrp = 0;
  int Lay = 0;
  int Col = 0;
  int Ltp = 0;
  int Wid = 0;
  int Attr = 0;
};

struct TJwwIndPoint {
  bool flg = false;
  double x = 0.0;
  double y = 0.0;
  int sta = 0;
};

struct TJwwEntNo {
  int yn = 0;
  int no = 0;
};

struct TJwwPLine {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TMojisyu {
  double mw = 0.0, mh = 0.0, md = 0.0;
  int col = 0;
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int CrvNo = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0, cr = 0.0;
};

struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0, cr = 0.0, sa = 0.0, ea = 0.0, he = 0.0, ka = 0.0;
};

struct TJwwEntText {
  TJwwEntAttr att;
  int no = 0, cc = 0, cn = 0;
  double mw = 0.0, mh = 0.0, md = 0.0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  std::u16string fo, st;
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0, bai = 0.0, ang = 0.0;
  int cod = 0;
};

struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;
  TJwwEntText txt;
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
  std::u16string nam;
};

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

struct TJwwEntSldC {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0;
  int fl = 0;
};

struct TJwwEntSldD {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0,
         ri = 0.0;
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
  bool MojiCode = false;
  double Jikukaku = 0.0;
  std::u16string ZumenFile;
  std::array<double, jwwgaibu::kGroupCount> LGrpScale{};
  double ZumenXsize = 1189.0;
  double ZumenYsize = 841.0;
  std::array<TMojisyu, 11> Mojisyu{};  // text types 1..10; entry 0 unused
  std::array<int, 357> RGB{};          // colour table 1..356; entry 0 unused
  bool Zusun = false;
  double AreaX1 = 0.0, AreaY1 = 0.0, AreaX2 = 0.0, AreaY2 = 0.0;

  // The host's current settings, from the first line of each kind.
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
  std::array<TJwwIndPoint, 100> IPoints{};
  int IPointN = 0;
  bool WidF = false;
  std::array<int, jwwgaibu::kGroupCount> LGrpStat{};
  std::array<std::u16string, jwwgaibu::kGroupCount> LGrpName;
  std::array<int, jwwgaibu::kLayerCount> LayStat{};
  std::array<std::u16string, jwwgaibu::kLayerCount> LayName;
  int EntN = 0;
  std::vector<TJwwEntNo> EntNo;
  int EntLineN = 0;
  std::vector<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;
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
  std::vector<std::u16string> t_Mem;
  int t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;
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

  // Reading. True exactly when the file was read.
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

  // Re-emission of every stored entity.
  void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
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
  // Reading: the rule list and the passes over the lines live in the
  // reader's source file.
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
