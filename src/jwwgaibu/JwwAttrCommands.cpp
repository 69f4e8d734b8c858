// The command list and the attribute commands. Each attribute command is
// written only when it changes what the host was last told (or its force
// flag is set), so callers may announce every attribute before each entity.
#include <cstdint>  // std::uint32_t
#include <string>   // std::u16string
#include <utility>  // std::move

#include "Growth.h"
#include "JwwGaibu.h"
#include "MyFunc.h"

namespace {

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

std::u16string Line(std::u16string_view prefix, std::u16string_view value) {
  std::u16string line;
  line.reserve(prefix.size() + value.size());
  line.append(prefix);
  line.append(value);
  return line;
}

std::u16string HexLine(std::u16string_view prefix, int value) {
  std::u16string line;
  line.reserve(prefix.size() + 8);
  line.append(prefix);
  AppendHex(line, value);
  return line;
}

int Clamped(int value, int lo, int hi) {
  return value < lo || value > hi ? 0 : value;
}

constexpr int kMaxWidth = 30000;
constexpr int kMaxRGB = 16777215;  // the largest 24-bit value
constexpr int kSolidPen = 10;      // the pen whose RGB follows in "lc10 "

}  // namespace

void TJGdata::PushMem(std::u16string&& line) {
  jwwgaibu::detail::AppendEntry(t_Mem, t_MemN) = std::move(line);
}

void TJGdata::SendMem(std::u16string_view s) { PushMem(std::u16string(s)); }

void TJGdata::S_Comment(std::u16string_view s) { PushMem(Line(u"h#", s)); }

void TJGdata::S_Area() {
  std::u16string line;
  line.reserve(64);
  line += u"hn";
  for (const double v : {AreaX1, AreaY1, AreaX2, AreaY2}) {
    line += u' ';
    line += RealToStr(v);
  }
  PushMem(std::move(line));
}

void TJGdata::S_LGrp(int lgrp) {
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  PushMem(HexLine(u"lg", lgrp));
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  w_FlgLay = true;  // the host wants the layer again after a group line
}

void TJGdata::S_Lay(int lay) {
  if (!w_FlgLay && lay == w_Lay) return;
  PushMem(HexLine(u"ly", lay));
  w_Lay = lay;
  w_FlgLay = false;
}

void TJGdata::S_Col(int col, int mode) {
  if (mode == 1) col = GetColNo(col);
  if (!w_FlgCol && col == w_Col) return;
  PushMem(Line(u"lc", ToStr(col)));
  w_Col = col;
  w_FlgCol = false;
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
  if (mode == 1) ltp = GetLtpNo(ltp);
  if (!w_FlgLtp && ltp == w_Ltp) return;
  PushMem(Line(u"lt", ToStr(ltp)));
  w_Ltp = ltp;
  w_FlgLtp = false;
}

void TJGdata::S_Wid(int wid) {
  // Without a width line in the temp file the host takes no width commands.
  if (!WidF) return;
  if (wid == -1) wid = CurWid;
  wid = Clamped(wid, 0, kMaxWidth);
  if (!w_FlgWid && wid == w_Wid) return;
  PushMem(Line(u"lw", ToStr(wid)));
  w_Wid = wid;
  w_FlgWid = false;
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col,
                    int mode) {
  if (mode == 1) col = GetColNo(col);
  if (mjs < 0 || mjs > 10) {
    mjs = CurMjs;
    if (mjs == 0) {
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
      col = CurMjsC;
    }
  }
  // Only the free type 0 carries sizes and colour; other types name an entry
  // of the drawing's table, so their sizes do not count as a change.
  const bool freeChanged = mjs == 0 && (mw != w_MjsW || mh != w_MjsH ||
                                        md != w_MjsD || col != w_MjsC);
  if (!w_FlgMjs && mjs == w_Mjs && !freeChanged) return;
  if (mjs == 0) {
    std::u16string line;
    line.reserve(64);
    line += u"cn0 ";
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
    PushMem(Line(u"cn", ToStr(mjs)));
  }
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
  mbs = Clamped(mbs, 0, 8);
  if (!w_FlgMbs && mbs == w_Mbs) return;
  PushMem(Line(u"cc", ToStr(mbs)));
  w_Mbs = mbs;
  w_FlgMbs = false;
}

void TJGdata::S_Font(std::u16string_view fnt) {
  if (fnt.empty() || fnt == u"<>") fnt = CurFont;
  if (!w_FlgFont && fnt == w_Font) return;
  // The double quote keeps blanks in the name when the host reads it.
  PushMem(Line(u"cn\"$", fnt));
  w_Font = fnt;
  w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
  if (mode == 1) col = GetColNo(col);
  if (!w_FlgPCol && col == w_PtCol) return;
  PushMem(Line(u"pn", ToStr(col)));
  w_PtCol = col;
  w_FlgPCol = false;
}

void TJGdata::S_SCol(int col) {
  col = Clamped(col, 0, kMaxRGB);
  if (!w_FlgCol && w_Col == kSolidPen && !w_FlgSCol && col == w_SlCol) return;
  PushMem(Line(u"lc10 ", ToStr(col)));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = kSolidPen;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) {
  const int value =
      MakeRGB(Clamped(r, 0, 255), Clamped(g, 0, 255), Clamped(b, 0, 255));
  if (!w_FlgSCol && value == w_SlCol) return;
  PushMem(Line(u"lc10 ", ToStr(value)));
  w_SlCol = value;
  w_FlgSCol = false;
}

void TJGdata::S_Attr(int att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0,
         (att & 16) != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  // "z4" and "z5" exclude each other; "z5" wins.
  const bool bits[] = {at1, at2, at3, at4 && !at5, at5};
  static constexpr const char16_t* kLines[] = {u"z1", u"z2", u"z3", u"z4",
                                               u"z5"};
  for (int i = 0; i < 5; ++i)
    if (bits[i]) PushMem(std::u16string(kLines[i]));
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
