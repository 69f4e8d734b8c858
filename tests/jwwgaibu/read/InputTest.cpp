// The reader's input: files and their encodings, the bytes of a file and
// their characters, input that must not hurt, and the bundled sample.
#include "ReaderFixture.h"
#include "support/EveryKind.h"

namespace {

using namespace readertest;

// --- Loading -----------------------------------------------------------------

TEST_F(Reader, DecodesEveryEncodingAndRecordsUtf8) {
  // "lg1 3", CR LF, "lgn配置 図", lone CR, "lyn" and half-width katakana, LF.
  const std::string utf8 = "lg1 3\r\nlgn配置 図\rlynﾌﾟ\n";
  const std::string cp932 =
      "lg1 3\r\nlgn\x94\x7a\x92\x75 \x90\x7d\rlyn\xcc\xdf\n";
  struct {
    const char* name;
    std::string bytes;
    bool mojiCode;
  } const cases[] = {
      {"UTF-8 with mark", std::string(kBom8) + utf8, true},
      {"code page without mark", cp932, false},
      {"UTF-16 little-endian", Utf16Bytes(utf8, false), false},
      {"UTF-16 big-endian", Utf16Bytes(utf8, true), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata data;
    ASSERT_FALSE(jwwgaibu::ReadTempBytes(data, c.bytes).error);
    EXPECT_EQ(data.MojiCode, c.mojiCode);
    EXPECT_EQ(data.LGrpStat[1], 3);
    EXPECT_EQ(U8(data.LGrpName[1]), "配置 図");
    EXPECT_EQ(U8(data.LayName[16]), "ﾌﾟ");
  }
}

TEST_F(Reader, Utf8WithoutMarkIsReadInTheCodePage) {
  ASSERT_TRUE(ReadBytes("lg2 7\nlgn配置\n"));
  EXPECT_FALSE(d.MojiCode);
  EXPECT_EQ(d.LGrpStat[2], 7);
  EXPECT_NE(U8(d.LGrpName[2]), "配置");
}

TEST_F(Reader, EmptyFileKeepsDefaults) {
  for (const std::string& bytes : {std::string(), std::string(kBom8),
                                   std::string(kBom8) + "\r\n\n  \r\n\t\n"}) {
    TJGdata data;
    ASSERT_FALSE(jwwgaibu::ReadTempBytes(data, bytes).error);
    EXPECT_EQ(data.MojiCode, !bytes.empty());
    EXPECT_EQ(data.EntN, 0);
    EXPECT_EQ(data.ZumenXsize, 1189.0);
    EXPECT_EQ(data.CurFont, u"");
    EXPECT_EQ(data.LGrpName[0], u"");
  }
}

TEST_F(Reader, MissingFileOrFolderReadsNothing) {
  ASSERT_TRUE(Read("hk 5\n"));
  ASSERT_TRUE(d.MojiCode);
  std::filesystem::create_directory(dir.path() / "folder");
  for (const auto& path : {dir.path() / "none.txt", dir.path() / "folder",
                           std::filesystem::path()}) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(d.OpenTempFile(path));
    EXPECT_FALSE(d.MojiCode);
    EXPECT_EQ(d.Jikukaku, 5.0);
  }
  TJGdata fresh;
  EXPECT_FALSE(fresh.OpenTempFile(dir.path() / "none.txt"));
  EXPECT_EQ(fresh.EntN, 0);
  EXPECT_EQ(fresh.LGrpScale[3], 1.0);
}

TEST_F(Reader, SecondFileAddsToTheFirst) {
  ASSERT_TRUE(Read("lg1\nlgnA\nlc3\n0 0 1 1\n"));
  ASSERT_TRUE(Read("lg2\nlgnB\nlc5\nlg1\nlgnC\n1 1 2 2\n"));
  EXPECT_EQ(d.EntLineN, 2);
  EXPECT_EQ(d.CurLGrp, 1);
  EXPECT_EQ(d.CurCol, 3);
  EXPECT_EQ(d.LGrpName[1], u"C");
  EXPECT_EQ(d.LGrpName[2], u"B");
  EXPECT_EQ(d.EntLine[1].att.Col, 5);
}

// --- Input that must not hurt ------------------------------------------------

TEST_F(Reader, GarbageIsReadWithoutHarm) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<char>(seed >> 16);
  };
  // Keyword pieces make the garbage reach the rules, not only the splitter.
  const std::string pieces[] = {
      "ci ",  "sl ", "hp", "hhp",   "lg",
      "ly",   "lyn", "\"", "=",     " ",
      "\n",   "\r",  "\t", "msg\n", std::string(1, '\0'),
      "pl\n", "cs ", "1 ", "hrgb "};
  for (const std::string& mark :
       {std::string(), std::string(kBom8), std::string("\xFF\xFE"),
        std::string("\xFE\xFF")}) {
    std::string bytes = mark;
    for (int k = 0; k < 20000; ++k) {
      if (next() & 1)
        bytes += pieces[static_cast<unsigned char>(next()) % std::size(pieces)];
      else
        bytes += next();
    }
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("g.txt", bytes)));
    ExpectConsistentIndex(data);
  }
}

TEST_F(Reader, NulBytesAreDropped) {
  constexpr char kBytes[] =
      "c\0i 1 2\0 3\nlg\0"
      "2 4\n";
  ASSERT_TRUE(ReadBytes(std::string(kBytes, sizeof kBytes - 1)));
  ASSERT_EQ(d.EntCircN, 1);
  EXPECT_EQ(d.EntCirc[0].cr, 3.0);
  EXPECT_EQ(d.LGrpStat[2], 4);
}

TEST_F(Reader, VeryLongLineWithoutBreak) {
  std::string line = "lgn";
  line.append(std::size_t{16} << 20, 'x');
  ASSERT_TRUE(Read(line + " y"));
  EXPECT_EQ(d.LGrpName[0].size(), (std::size_t{16} << 20) + 2);
  ASSERT_TRUE(Read(std::string(std::size_t{16} << 20, ' ') + "ci 0 0 1"));
  EXPECT_EQ(d.EntCircN, 1);
}

TEST_F(Reader, MillionFieldsAndMoreThan400) {
  std::string line = "lgn";
  line.reserve(2'000'010);
  for (int k = 0; k < 1'000'000; ++k) line += " 1";
  ASSERT_TRUE(Read(line + "\n"));
  // F0 and the 399 fields after it.
  EXPECT_EQ(d.LGrpName[0].size(), 399u * 2);

  std::string many = "ci 0 0 1";
  for (int k = 0; k < 500; ++k) many += " 9";
  ASSERT_TRUE(Read(many + "\nci 5 5 5\n"));
  ASSERT_EQ(d.EntArcN, 1);  // at least eight fields: an arc
  EXPECT_EQ(d.EntCircN, 1);
}

// --- The file's bytes and their characters ---------------------------------

// Everything that reading stores, one record per line, exact to the bit.
std::vector<std::string> StateLines(const TJGdata& d) {
  std::vector<std::string> out;
  const auto add = [&out](const std::string& name, const auto&... values) {
    std::string line = name;
    const auto put = [&line](const auto& v) {
      using V = std::decay_t<decltype(v)>;
      char buf[64];
      if constexpr (std::is_same_v<V, double>) {
        std::snprintf(buf, sizeof buf, " %a", v);
        line += buf;
      } else if constexpr (std::is_same_v<V, std::u16string>) {
        line += " \"" + U8(v) + "\"";
      } else {
        line += " " + std::to_string(v);
      }
    };
    (put(values), ...);
    out.push_back(line);
  };
  const auto attr = [&add](const std::string& name, const TJwwEntAttr& a) {
    add(name + ".att", a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr);
  };
  const auto line = [&](const std::string& name, const TJwwEntLine& l) {
    attr(name, l.att);
    add(name, l.CrvNo, l.x1, l.y1, l.x2, l.y2);
  };
  const auto text = [&](const std::string& name, const TJwwEntText& t) {
    attr(name, t.att);
    add(name, t.no, t.cc, t.cn, t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2, t.fo,
        t.st);
  };
  add("header", d.Jikukaku, d.ZumenFile, d.ZumenXsize, d.ZumenYsize, d.Zusun,
      d.AreaX1, d.AreaY1, d.AreaX2, d.AreaY2, d.IPointN, d.WidF);
  add("current", d.CurLGrp, d.CurLay, d.CurCol, d.CurLtp, d.CurWid, d.CurMjs,
      d.CurMjsW, d.CurMjsH, d.CurMjsD, d.CurMjsC, d.CurFont);
  for (int g = 0; g < 16; ++g)
    add("group", d.LGrpScale[g], d.LGrpStat[g], d.LGrpName[g]);
  for (int l = 0; l < 256; ++l) add("layer", d.LayStat[l], d.LayName[l]);
  for (int k = 1; k <= 10; ++k)
    add("type", d.Mojisyu[k].mw, d.Mojisyu[k].mh, d.Mojisyu[k].md,
        d.Mojisyu[k].col);
  for (int k = 1; k <= 356; ++k) add("rgb", d.RGB[k]);
  for (const TJwwIndPoint& p : d.IPoints) add("point", p.flg, p.x, p.y, p.sta);
  add("counts", d.EntN, d.EntLineN, d.EntCircN, d.EntArcN, d.EntTextN,
      d.EntPntN, d.EntMarkN, d.EntDimN, d.EntBlkN, d.EntSld2N, d.EntSld3N,
      d.EntSld4N, d.EntSldCN, d.EntSldEN, d.EntSldON, d.EntSldGN);
  for (int i = 0; i < d.EntN; ++i) add("no", d.EntNo[i].yn, d.EntNo[i].no);
  for (int i = 0; i < d.EntLineN; ++i) line("line", d.EntLine[i]);
  line("held line", d.EntSunLine);
  for (int i = 0; i < d.EntCircN; ++i) {
    const auto& e = d.EntCirc[i];
    attr("circle", e.att);
    add("circle", e.cx, e.cy, e.cr);
  }
  for (int i = 0; i < d.EntArcN; ++i) {
    const auto& e = d.EntArc[i];
    attr("arc", e.att);
    add("arc", e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
  }
  for (int i = 0; i < d.EntTextN; ++i) text("text", d.EntText[i]);
  for (int i = 0; i < d.EntPntN; ++i) {
    attr("point", d.EntPnt[i].att);
    add("point", d.EntPnt[i].px, d.EntPnt[i].py);
  }
  for (int i = 0; i < d.EntMarkN; ++i) {
    const auto& e = d.EntMark[i];
    attr("mark", e.att);
    add("mark", e.px, e.py, e.bai, e.ang, e.cod);
  }
  for (int i = 0; i < d.EntDimN; ++i) {
    attr("dim", d.EntDim[i].att);
    line("dim", d.EntDim[i].lin);
    text("dim", d.EntDim[i].txt);
  }
  for (int i = 0; i < d.EntBlkN; ++i) {
    attr("block", d.EntBlk[i].att);
    add("block", d.EntBlk[i].px, d.EntBlk[i].py, d.EntBlk[i].nam);
  }
  for (int i = 0; i < d.EntSld2N; ++i) {
    const auto& e = d.EntSld2[i];
    attr("solid2", e.att);
    add("solid2", e.Color, e.x1, e.y1, e.x2, e.y2);
  }
  for (int i = 0; i < d.EntSld3N; ++i) {
    const auto& e = d.EntSld3[i];
    attr("solid3", e.att);
    add("solid3", e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
  }
  for (int i = 0; i < d.EntSld4N; ++i) {
    const auto& e = d.EntSld4[i];
    attr("solid4", e.att);
    add("solid4", e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
  }
  const auto round = [&](const std::string& name, const auto& list, int n) {
    for (int i = 0; i < n; ++i) {
      const auto& e = list[static_cast<std::size_t>(i)];
      attr(name, e.att);
      add(name, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da);
    }
  };
  round("solidC", d.EntSldC, d.EntSldCN);
  round("solidE", d.EntSldE, d.EntSldEN);
  round("solidO", d.EntSldO, d.EntSldON);
  round("solidG", d.EntSldG, d.EntSldGN);
  for (int i = 0; i < d.EntSldCN; ++i) add("solidC.fl", d.EntSldC[i].fl);
  for (int i = 0; i < d.EntSldEN; ++i) add("solidE.fl", d.EntSldE[i].fl);
  for (int i = 0; i < d.EntSldON; ++i) add("solidO.ri", d.EntSldO[i].ri);
  for (int i = 0; i < d.EntSldGN; ++i) add("solidG.ri", d.EntSldG[i].ri);
  return out;
}

// A drawing with every kind of line, Japanese names, texts and fonts, and
// numbers in every written form.
constexpr char kDrawing[] =
    "file=C:\\図面 データ\\ﾌﾟﾗﾝ A.drw\r\n"
    "hk -12.5\r\nhs 100 50 200 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nhzs 420 297\r\n"
    "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhcc 1 1 1 2 2 2 2 3 4 5\r\nbz\r\n"
    "hn -1E-5 -2 3e2 4.5\r\nhrgb 12632064 0 49152 12632256 9 8 7 6 5\r\n"
    "lg1\r\nly2\r\nlg0 2\r\nlgn平面図 1F\r\nly3 10\r\nlyn壁 ｷｰﾌﾟﾗﾝ\r\nlgA 3\r\n"
    "lgnSite Plan\r\nlyF 13\r\nlyn\r\n"
    "lc3\r\nlt2\r\nlw5\r\ncn\"$ＭＳ ゴシック\r\ncn3\r\ncc5\r\npn4\r\n"
    "hp5ln 1.5 -2\r\nhp99ch 3 4\r\nhhp5ln\r\nz1\r\nz3\r\n"
    "1234.5678 -0.000001 1E15 -7\r\n"
    "pl\r\n0 0 1 1\r\n1 1 2 2\r\n#\r\n"
    "ci 1 2 3\r\nci 1 2 3 4 5 6 7\r\n"
    "ch 1 2 3 4 \"配置 ﾃｷｽﾄ  \"引用\" =\r\ncn0 1.5 2.5 0.5 6\r\n"
    "cv 0 0 1 0 単語\r\npt 1 2\r\npt 1 2 3 4 5\r\nBL 1 2 便器\r\n"
    "msg\r\n5 6 7 8\r\ncs 1 2 3 4 \"1 000\r\n"
    "lc10 16777215\r\nsl 1 2 3 4\r\nsl 0 0 0 0 5 5\r\nsl 0 0 1 0 1 1\r\n"
    "sl 0 0 1 0 1 1 0 1\r\nsl 0 0 1 0 1 1 0 0\r\n"
    "sc 1 2 3 4 5 6 7 8\r\nse 1 2 3 4 5 6 7 -8\r\nso 1 2 3 4 5 6 7 0.5\r\n"
    "sg 1 2 3 4 5 6 7 0.25\r\nmsg\r\n9 9 9 9\r\n";

TEST_F(Reader, OneDrawingReadsTheSameInEveryEncoding) {
  const std::u16string text = U16(kDrawing);
  struct {
    const char* name;
    std::string bytes;
    bool mojiCode;
  } const cases[] = {
      {"code page",
       t318::sys::EncodeText(text, t318::text::TextEncoding::Legacy), false},
      {"UTF-8 with mark", std::string(kBom8) + kDrawing, true},
      {"UTF-16 little-endian", Utf16Bytes(kDrawing, false), false},
      {"UTF-16 big-endian", Utf16Bytes(kDrawing, true), false},
  };
  std::vector<std::string> first;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("JWC_TEMP.TXT", c.bytes)));
    EXPECT_EQ(data.MojiCode, c.mojiCode);
    const std::vector<std::string> lines = StateLines(data);
    if (first.empty()) {
      first = lines;
      // The drawing reached every kind and its texts.
      EXPECT_EQ(data.EntN, 20);
      const testsupport::KindCounts counts = testsupport::CountsByKind(data);
      for (const testsupport::KindRow& row : testsupport::kEveryKind) {
        EXPECT_GT(counts[static_cast<std::size_t>(row.kind)], 0)
            << "the drawing holds no " << row.name;
      }
      EXPECT_EQ(U8(data.LayName[3]), "壁 ｷｰﾌﾟﾗﾝ");
      EXPECT_EQ(U8(data.EntText[0].st), "配置 ﾃｷｽﾄ  \"引用\" =");
      EXPECT_EQ(U8(data.EntText[0].fo), "ＭＳ ゴシック");
      continue;
    }
    ASSERT_EQ(lines.size(), first.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      ASSERT_EQ(lines[i], first[i]) << "record " << i;
  }
}

// A file's read pages go back to the system while the rest is still read:
// past many release steps, every encoding reads from disk as from memory.
TEST_F(Reader, LargeFileReadsAsItsBytes) {
  constexpr int kLines = 250000;  // a few MiB
  std::string drawing;
  for (int i = 0; i < kLines; ++i) drawing += std::to_string(i) + " 0 1 1\r\n";
  drawing += "lgnEnd\r\n";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"code page", drawing},
      {"UTF-8 with mark", std::string(kBom8) + drawing},
      {"UTF-16 little-endian", Utf16Bytes(drawing, false)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata fromFile, fromMemory;
    ASSERT_TRUE(fromFile.OpenTempFile(dir.Write("JWC_TEMP.TXT", c.bytes)));
    ASSERT_FALSE(jwwgaibu::ReadTempBytes(fromMemory, c.bytes).error);
    EXPECT_EQ(fromFile.MojiCode, fromMemory.MojiCode);
    ASSERT_EQ(fromFile.EntLineN, kLines);
    ASSERT_EQ(fromMemory.EntLineN, kLines);
    for (int i = 0; i < kLines; ++i) {
      ASSERT_EQ(fromFile.EntLine[i].x1, i) << "line " << i;
      ASSERT_EQ(fromMemory.EntLine[i].x1, i) << "line " << i;
    }
    EXPECT_EQ(fromFile.LGrpName[0], u"End");
  }
}

// Windows-31J puts ASCII bytes (0x40 to 0x7E, the backslash among them)
// into its double-byte characters: texts keep such characters whole, and a
// keyword's letters there are no keyword.
TEST_F(Reader, CodePageCharactersWithAsciiSecondBytes) {
  // 表 ソ 能: 0x5C second; ァ 　: 0x40; ミ: 0x7E; 浜 Ｍ: "l"; Ｈ: "g";
  // Ｇ: "f"; ツ: "c".
  ASSERT_TRUE(ReadBytes(
      "lg2\nlgn\x95\x5C\x83\x5C\x94\x5C\x83\x40\x83\x7E\x95lg\n"  // 表ソ能ァミ浜g
      "ly3\nlyn\x81\x40\x83"
      "ch\n"  // 　ツh
      "lgn\x82"
      "file=x\n"  // Ｇile=x
      "hp7ln\x83"
      "ch 1.5 2\n"  // ツh
      "hhp12ln\x83"
      "ch\npt 0 0\n"
      "cn$\x95\x5C\x8E\xA6\n"                                   // 表示
      "BL 0 0 \x83\x5C\x94\x5C\n"                               // ソ能
      "ch 0 0 1 0 \"\x95\x5C\\\x83\x5C~\x83\x7E@\x83\x40\n"));  // 表\ソ~ミ@ァ
  EXPECT_EQ(U8(d.LGrpName[2]), "Ｇile=x");
  EXPECT_EQ(U8(d.LayName[2 * 16 + 3]), "　ツh");
  EXPECT_EQ(d.ZumenFile, u"");
  EXPECT_EQ(d.IPointN, 1);
  EXPECT_TRUE(d.IPoints[7].flg);
  EXPECT_EQ(d.IPoints[7].sta, 2);
  EXPECT_EQ(d.IPoints[7].x, 1.5);
  ASSERT_EQ(d.EntPntN, 1);
  EXPECT_EQ(d.EntPnt[0].att.IPNo, 12);
  ASSERT_EQ(d.EntBlkN, 1);
  EXPECT_EQ(U8(d.EntBlk[0].nam), "ソ能");
  ASSERT_EQ(d.EntTextN, 1);
  EXPECT_EQ(U8(d.EntText[0].fo), "表示");
  EXPECT_EQ(U8(d.EntText[0].st), "表\\ソ~ミ@ァ");

  TJGdata names;
  ASSERT_TRUE(names.OpenTempFile(dir.Write(
      "n.txt", "lg1\nlgn\x95\x5C\x83\x5C\x94\x5C\x83\x40\x83\x7E\x95lg\n")));
  EXPECT_EQ(U8(names.LGrpName[1]), "表ソ能ァミ浜g");
}

// A character cut off (by the end of its field or line, a dropped control
// character or quote, or the end of the file) reads as it did when the
// whole file was decoded first: U+FFFD, never joined to what follows.
TEST_F(Reader, FieldsThatEndInsideACharacter) {
  struct {
    const char* name;
    std::string bytes;
    const char* text;  // of the one block name or text
  } const cases[] = {
      {"code page, line break", "ch 0 0 1 0 \"ab\x95\r\nci 0 0 1\r\n",
       "ab\uFFFD"},
      {"code page, end of file", "ch 0 0 1 0 \"ab\x95", "ab\uFFFD"},
      {"code page, end of field", "BL 0 0 ab\x95 9\n", "ab\uFFFD"},
      {"code page, control character", std::string("BL 0 0 a\x95\x01\x5C 9\n"),
       "a\uFFFD\\"},
      {"code page, opening quote", "BL 0 0 a\x95\"\x5C y\n", "a\uFFFD\\ y"},
      {"UTF-8, line break", std::string(kBom8) + "ch 0 0 1 0 \"ab\xE3\x81\n",
       "ab\uFFFD\uFFFD"},
      {"UTF-8, end of file", std::string(kBom8) + "ch 0 0 1 0 \"ab\xE3\x81",
       "ab\uFFFD"},
      {"UTF-8, control character",
       std::string(kBom8) + "BL 0 0 a\xE3\x81\x01\x82 9\n",
       "a\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("c.txt", c.bytes)));
    ASSERT_EQ(data.EntTextN + data.EntBlkN, 1);
    const std::u16string got =
        data.EntTextN == 1 ? data.EntText[0].st : data.EntBlk[0].nam;
    EXPECT_EQ(U8(got), c.text);
  }
}

// On a last line of more than 400 fields the last kept field is cut off by
// a blank, not by the end of the file, although the dropped fields after it
// end inside a character.
TEST_F(Reader, LastKeptFieldOfALongLastLineEndsAtABlank) {
  std::string ones;
  for (int k = 0; k < 398; ++k) ones += " 1";
  TJGdata data;
  ASSERT_TRUE(data.OpenTempFile(dir.Write(
      "c.txt", std::string(kBom8) + "lgn" + ones + " ab\xE3\x81 x\xE3")));
  const std::string name = U8(data.LGrpName[0]);
  ASSERT_TRUE(name.starts_with(ones));
  EXPECT_EQ(name.substr(ones.size()), " ab\uFFFD\uFFFD");
}

// Reading counts the entities first, so every list is allocated once, at
// the length that the growth rule gives: no list holds room beyond it, and
// a list that the file does not add to is left as it was.
TEST_F(Reader, ListsAreAllocatedOnceAtTheirLength) {
  std::string lines;
  for (int k = 0; k < 1500; ++k) lines += "0 0 1 " + std::to_string(k) + "\n";
  // The drawing ends in dimension mode, which the second file starts in:
  // its first line is held, not counted.
  ASSERT_TRUE(Read(lines + kDrawing));
  ASSERT_TRUE(Read(std::string(kDrawing) + "msg\n1 1 2 2\ncs 0 0 1 0 x\n"));
  const auto expect = [](const char* name, const auto& list, int count) {
    SCOPED_TRACE(name);
    const std::size_t length =
        (static_cast<std::size_t>(count) + 999) / 1000 * 1000;
    EXPECT_EQ(list.size(), length);
    EXPECT_EQ(list.capacity(), length);
  };
  expect("EntNo", d.EntNo, d.EntN);
  expect("EntLine", d.EntLine, d.EntLineN);
  expect("EntCirc", d.EntCirc, d.EntCircN);
  expect("EntArc", d.EntArc, d.EntArcN);
  expect("EntText", d.EntText, d.EntTextN);
  expect("EntPnt", d.EntPnt, d.EntPntN);
  expect("EntMark", d.EntMark, d.EntMarkN);
  expect("EntDim", d.EntDim, d.EntDimN);
  expect("EntBlk", d.EntBlk, d.EntBlkN);
  expect("EntSld2", d.EntSld2, d.EntSld2N);
  expect("EntSld3", d.EntSld3, d.EntSld3N);
  expect("EntSld4", d.EntSld4, d.EntSld4N);
  expect("EntSldC", d.EntSldC, d.EntSldCN);
  expect("EntSldE", d.EntSldE, d.EntSldEN);
  expect("EntSldO", d.EntSldO, d.EntSldON);
  expect("EntSldG", d.EntSldG, d.EntSldGN);
  EXPECT_EQ(d.EntLineN, 1500 + 3 + 2);
  EXPECT_EQ(d.EntDimN, 3);
  ExpectConsistentIndex(d);
}

// --- The bundled sample ------------------------------------------------------

TEST(ReaderSample, BundledTempFile) {
  const std::filesystem::path sample = T318_SAMPLE_TEMP_FILE;
  if (!std::filesystem::exists(sample)) GTEST_SKIP() << "no " << sample;
  TJGdata d;
  ASSERT_TRUE(d.OpenTempFile(sample));
  EXPECT_FALSE(d.MojiCode);
  EXPECT_EQ(U8(d.ZumenFile),
            "C:\\Users\\Public\\Documents\\図面 データ\\ﾌﾟﾗﾝ A.drw");
  EXPECT_EQ(d.CurLGrp, 2);
  EXPECT_EQ(d.CurLay, 13);
  EXPECT_EQ(d.LGrpStat[0], 10);
  EXPECT_EQ(U8(d.LGrpName[0]), "配置図");
  EXPECT_EQ(U8(d.LayName[2]), "Doors Windows");
  EXPECT_EQ(U8(d.LayName[5]), "配管 給水");
  EXPECT_EQ(d.LGrpScale[3], 200.0);
  EXPECT_EQ(d.RGB[1], 12632064);
  EXPECT_TRUE(d.Zusun);
  // The sample holds the generator's 200 entities (a dimension being one of
  // them, the lines of polyline runs counted as lines) plus a floor plan on
  // group 0: 37 lines (10 of them in two runs), 5 circles, 3 arcs, 4 texts
  // and 5 dimensions.
  EXPECT_EQ(d.EntN, 200 + 54);
  EXPECT_EQ(d.EntLineN, 23 + 37);
  EXPECT_EQ(d.EntCircN, 11 + 5);
  EXPECT_EQ(d.EntArcN, 12 + 3);
  EXPECT_EQ(d.EntTextN, 23 + 4);
  EXPECT_EQ(d.EntPntN, 11);
  EXPECT_EQ(d.EntMarkN, 12);
  EXPECT_EQ(d.EntDimN, 12 + 5);
  EXPECT_EQ(d.EntBlkN, 11);
  EXPECT_EQ(d.EntSld2N, 16);
  EXPECT_EQ(d.EntSld3N, 14);
  EXPECT_EQ(d.EntSld4N, 11);
  EXPECT_EQ(d.EntSldCN, 13);
  EXPECT_EQ(d.EntSldEN, 11);
  EXPECT_EQ(d.EntSldON, 10);
  EXPECT_EQ(d.EntSldGN, 10);
  int inRuns = 0;
  int highest = 0;
  for (int i = 0; i < d.EntLineN; ++i) {
    inRuns += d.EntLine[i].CrvNo != 0;
    highest = std::max(highest, d.EntLine[i].CrvNo);
  }
  EXPECT_EQ(inRuns, 12 + 10);
  EXPECT_EQ(highest, 3 + 2);
}

}  // namespace
