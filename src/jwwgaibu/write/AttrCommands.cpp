// The command list and the attribute commands. Each attribute command is
// written only when it changes what the host was last told (or its force
// flag is set), so callers may announce every attribute before each entity.
#include <cstdint>  // std::uint32_t
#include <string>   // std::u16string
#include <utility>  // std::move

#include "model/Growth.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "format/CommandFormat.h"

namespace {

using namespace jwwgaibu::detail;  // the format's vocabulary
namespace K = jwwgaibu::detail::keyword;

// Group and layer numbers: upper-case hexadecimal of the 32 bits taken as
// unsigned, so -1 gives eight F's and 16 gives "10".
void AppendHex(std::u16string& line, int value) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  char16_t digits[8];
  int n = 0;
  auto bits = static_cast<std::uint32_t>(value);
  do {
    digits[n++] = kDigits[bits & 0xFu];
    bits >>= 4;
  } while (bits != 0);
  while (n > 0) line.push_back(digits[--n]);
}

std::u16string Line(std::string_view keyword, std::u16string_view value) {
  std::u16string line = CommandLine(keyword, value.size());
  line.append(value);
  return line;
}

std::u16string HexLine(std::string_view keyword, int value) {
  std::u16string line = CommandLine(keyword, 8);
  AppendHex(line, value);
  return line;
}

// "lc10 RGB": the solid pen's line, which also sets the solid colour.
std::u16string SolidColourLine(int rgb) {
  std::u16string line = Line(K::kPenColour, ToStr(kSolidPen));
  line += u' ';
  line += ToStr(rgb);
  return line;
}

}  // namespace

void TJGdata::PushMem(std::u16string&& line) {
  jwwgaibu::detail::AppendEntry(t_Mem, t_MemN) = std::move(line);
}

void TJGdata::SendMem(std::u16string_view s) { PushMem(std::u16string(s)); }

void TJGdata::S_Comment(std::u16string_view s) {
  PushMem(Line(K::kComment, s));
}

void TJGdata::S_Area() {
  std::u16string line = CommandLine(K::kArea, 64);
  for (const double v : {AreaX1, AreaY1, AreaX2, AreaY2}) {
    line += u' ';
    line += RealToStr(v);
  }
  PushMem(std::move(line));
}

void TJGdata::S_LGrp(int lgrp) {
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  PushMem(HexLine(K::kGroup, lgrp));
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  w_FlgLay = true;  // the host wants the layer again after a group line
}

void TJGdata::S_Lay(int lay) {
  if (!w_FlgLay && lay == w_Lay) return;
  PushMem(HexLine(K::kLayer, lay));
  w_Lay = lay;
  w_FlgLay = false;
}

void TJGdata::S_Col(int col, int mode) {
  if (mode == 1) col = GetColNo(col);
  if (!w_FlgCol && col == w_Col) return;
  PushMem(Line(K::kPenColour, ToStr(col)));
  w_Col = col;
  w_FlgCol = false;
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
  if (mode == 1) ltp = GetLtpNo(ltp);
  if (!w_FlgLtp && ltp == w_Ltp) return;
  PushMem(Line(K::kLineType, ToStr(ltp)));
  w_Ltp = ltp;
  w_FlgLtp = false;
}

void TJGdata::S_Wid(int wid) {
  // Without a width line in the temp file the host takes no width commands.
  if (!WidF) return;
  if (wid == -1) wid = CurWid;
  wid = ZeroUnlessWithin(wid, 0, kMaxWidth);
  if (!w_FlgWid && wid == w_Wid) return;
  PushMem(Line(K::kLineWidth, ToStr(wid)));
  w_Wid = wid;
  w_FlgWid = false;
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col,
                    int mode) {
  if (mode == 1) col = GetColNo(col);
  if (!IsTextType(mjs)) {
    mjs = CurMjs;
    if (mjs == kFreeTextType) {
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
      col = CurMjsC;
    }
  }
  // Only the free type 0 carries sizes and colour; other types name an entry
  // of the drawing's table, so their sizes do not count as a change.
  const bool freeChanged =
      mjs == kFreeTextType &&
      (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
  if (!w_FlgMjs && mjs == w_Mjs && !freeChanged) return;
  if (mjs == kFreeTextType) {
    std::u16string line = Line(K::kTextType, ToStr(kFreeTextType));
    line += u' ';
    line += RealToStr(mw);
    line += u' ';
    line += RealToStr(mh);
    line += u' ';
    line += RealToStr(md);
    line += u' ';
    line += RealToStr(col);
    PushMem(std::move(line));
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
  } else {
    PushMem(Line(K::kTextType, ToStr(mjs)));
  }
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
  mbs = ZeroUnlessWithin(mbs, 0, kMaxBasePoint);
  if (!w_FlgMbs && mbs == w_Mbs) return;
  PushMem(Line(K::kBasePoint, ToStr(mbs)));
  w_Mbs = mbs;
  w_FlgMbs = false;
}

void TJGdata::S_Font(std::u16string_view fnt) {
  if (NamesCurrentFont(fnt)) fnt = CurFont;
  if (!w_FlgFont && fnt == w_Font) return;
  PushMem(Line(K::kFontWritten, fnt));
  w_Font = fnt;
  w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
  if (mode == 1) col = GetColNo(col);
  if (!w_FlgPCol && col == w_PtCol) return;
  PushMem(Line(K::kPointColour, ToStr(col)));
  w_PtCol = col;
  w_FlgPCol = false;
}

void TJGdata::S_SCol(int col) {
  col = ZeroUnlessWithin(col, 0, kMaxRGB);
  if (!w_FlgCol && w_Col == kSolidPen && !w_FlgSCol && col == w_SlCol) return;
  PushMem(SolidColourLine(col));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = kSolidPen;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) {
  const auto component = [](int v) {
    return ZeroUnlessWithin(v, 0, kMaxComponent);
  };
  const int value = MakeRGB(component(r), component(g), component(b));
  if (!w_FlgSCol && value == w_SlCol) return;
  PushMem(SolidColourLine(value));
  w_SlCol = value;
  w_FlgSCol = false;
}

void TJGdata::S_Attr(int att) {
  const int kept = KeptAttrBits(att);
  for (int k = 0; k < kAttrBitCount; ++k)
    if ((kept & AttrBit(k)) != 0) PushMem(CommandLine(kAttrBitWords[k]));
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  const bool bits[] = {at1, at2, at3, at4, at5};
  int att = 0;
  for (int k = 0; k < kAttrBitCount; ++k)
    if (bits[k]) att |= AttrBit(k);
  S_Attr(att);
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
