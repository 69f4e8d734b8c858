// Creating, resetting and freeing the drawing state.
#include <type_traits>  // std::remove_reference_t

#include "model/Growth.h"
#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "format/CommandFormat.h"

namespace {

constexpr char16_t kDefaultFont[] = u"<ＭＳ ゴシック>";

}  // namespace

TJGdata::TJGdata() { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();

  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;

  // Entry 0 is unused; the text types are 1..10. RGB keeps what was read.
  Mojisyu.fill(TMojisyu{3.0, 3.0, 0.0, 2});

  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;
  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2.0;
  CurMjsH = 2.0;
  CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();

  LGrpStat.fill(0);
  for (auto& name : LGrpName) name.clear();
  LayStat.fill(0);
  for (auto& name : LayName) name.clear();

  IPoints.fill(TJwwIndPoint{});
  IPointN = 0;
  WidF = false;

  // The writer's starting state, and what S_Init leaves alone.
  S_Init();
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;

  EntSunLine = TJwwEntLine{};
  EntSunLine.att = TJwwEntAttr{0, 0, 0, 1, 1, 0, 0};
  EntSunLine.x2 = 1.0;

  jwwgaibu::detail::ReleaseList(EntNo, EntN);
  jwwgaibu::ForEachKindList(*this, [](auto& list, int& count, int) {
    jwwgaibu::detail::ReleaseList(list, count);
  });
  jwwgaibu::detail::ReleaseList(t_Mem, t_MemN);
  jwwgaibu::detail::ReleaseList(t_PLine, t_PLineN);

  aCol = 0;
  aSCol = 0;
}

// Releases the storage of the lists and names; counts stay as they are, so
// the object is only fit to be destroyed afterwards. The fixed-size arrays
// keep their entries, so a stray read after this is still inside them.
void TJGdata::DataFree() {
  for (auto& name : LGrpName) std::u16string().swap(name);
  for (auto& name : LayName) std::u16string().swap(name);
  std::vector<TJwwEntNo>().swap(EntNo);
  jwwgaibu::ForEachKindList(*this, [](auto& list, int&, int) {
    std::remove_reference_t<decltype(list)>().swap(list);
  });
  std::vector<std::u16string>().swap(t_Mem);
  std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::SetEntNo(int a_yn, int a_no) {
  jwwgaibu::detail::AppendEntry(EntNo, EntN) = TJwwEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) {
  at = TJwwEntAttr{w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, w_Attr};
}

void TJGdata::SetEntTextType(TJwwEntText& t) {
  t.cc = w_Mbs;
  t.cn = w_Mjs;
  if (jwwgaibu::detail::IsTableTextType(t.cn)) {
    const TMojisyu& type = Mojisyu[static_cast<std::size_t>(t.cn)];
    t.mw = type.mw;
    t.mh = type.mh;
    t.md = type.md;
    t.att.Col = type.col;
  } else {
    t.mw = w_MjsW;
    t.mh = w_MjsH;
    t.md = w_MjsD;
    t.att.Col = w_MjsC;
  }
  t.fo = w_Font;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2) { a1 = a2; }

void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}
