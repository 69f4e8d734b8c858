// Reading temp files: encodings, the line splitter, every kind of line,
// modes that span lines, and input that must not hurt the reader.
#include <gtest/gtest.h>

#include <algorithm>    // std::count, std::max
#include <cstdint>      // pseudo-random garbage
#include <cstdio>       // std::snprintf
#include <filesystem>   // the bundled sample
#include <numeric>      // std::accumulate
#include <string>       // file contents
#include <string_view>  // lines
#include <type_traits>  // std::decay_t, std::is_same_v
#include <vector>       // expected fields and kinds

#include "EntityKind.h"
#include "JwwGaibu.h"
#include "TempBytes.h"
#include "TestSupport.h"
#include "Tokenizer.h"
#include "platform/TextFile.h"
#include "support/KindCounts.h"

namespace {

using enum jwwgaibu::detail::Kind;

using testsupport::U16;
using testsupport::U8;

// The mark that makes the reader take the bytes as UTF-8; the tests below also expect MojiCode to
// be true after it.
constexpr std::string_view kBom8 = "\xEF\xBB\xBF";

// UTF-8 text as UTF-16 bytes with their byte-order mark.
std::string Utf16Bytes(std::string_view utf8, bool bigEndian) {
  // Neither mark holds a zero byte, so building the string from a plain char pointer keeps both
  // bytes.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // The loop runs over code units, not characters, so a surrogate pair goes out as two units, each
  // in the chosen byte order. The digit 1 (0x0031) becomes 31 00 in little-endian and 00 31 in
  // big-endian.
  for (const char16_t c : U16(utf8)) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

// Every entry of the order index names an existing entity, and the counts
// add up.
void ExpectConsistentIndex(const TJGdata& d) {
  const testsupport::KindCounts counts = testsupport::CountsByKind(d);
  // An ASSERT in this helper leaves the helper alone, not the test that called it. It stands
  // before the loop because the loop trusts EntN as the length of the order index.
  ASSERT_EQ(d.EntN, std::accumulate(counts.begin(), counts.end(), 0));
  // Holds, for each kind, the number its next entry must carry. Numbers start at 0 and rise by one
  // within a kind, so the order line, circle, line needs the numbers 0, 0, 1.
  testsupport::KindCounts next{};
  for (int i = 0; i < d.EntN; ++i) {
    const TJwwEntNo& e = d.EntNo[i];
    // The range check has to come first, since e.yn is the index into both arrays in the two
    // checks below.
    ASSERT_TRUE(e.yn >= kLine && e.yn <= kSolidG) << "entry " << i;
    ASSERT_EQ(e.no, next[e.yn]++) << "entry " << i;
    ASSERT_LT(e.no, counts[e.yn]) << "entry " << i;
  }
}

// The fixture is built anew for every test, so each starts with an untouched TJGdata and its own
// scratch folder. Within one test the reads add up in d; tests that run a table of cases therefore
// declare a separate TJGdata for each case.
class Reader : public ::testing::Test {
 protected:
  // Reads `utf8` as a temp file in UTF-8 with a byte-order mark.
  bool Read(std::string_view utf8) {
    return ReadBytes(std::string(kBom8) + std::string(utf8));
  }
  // Hands the bytes to the reader without a file and without adding a mark, so what the caller
  // passes decides the encoding.
  bool ReadBytes(std::string_view bytes) {
    return jwwgaibu::detail::ReadTempBytes(d, bytes);
  }
  // The kinds in the order in which the file gave the entities. The loop stops at EntN rather than
  // at the length of EntNo, because that list grows in blocks and can be longer than what it
  // holds.
  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    for (int i = 0; i < d.EntN; ++i) kinds.push_back(d.EntNo[i].yn);
    return kinds;
  }

  testsupport::ScratchDir dir;
  TJGdata d;
};

// --- The line splitter -------------------------------------------------------

struct SplitCase {
  // Goes into SCOPED_TRACE, so that a failure inside the loop tells which row it belongs to.
  const char* name;
  std::string line;  // UTF-8
  std::vector<std::string> fields;
};

TEST(LineFields, SplitsAsTheRulesSeeIt) {
  // The row with control characters passes its length, 8, because the text holds a NUL at which a
  // plain C string would end. Its literal is cut after \x01, since the b that follows would
  // otherwise be read as a further hexadecimal digit.
  const SplitCase cases[] = {
      {"keyword, digit, value", "lg1 2", {"lg1", "2"}},
      {"blank runs and leading blanks", "  a \t\t b", {"a", "b"}},
      {"trailing separator adds an empty field",
       "ci 1 2 3 ",
       {"ci", "1", "2", "3", ""}},
      {"trailing tab too", "a\t", {"a", ""}},
      {"quote keeps the rest as one field",
       "ch 0 0 1 0 \"a  b \"c=d",
       {"ch", "0", "0", "1", "0", "a  b \"c=d"}},
      {"quote with nothing after",
       "ch 0 0 1 0 \"",
       {"ch", "0", "0", "1", "0", ""}},
      {"quote inside a word", "cn\"$MS Gothic", {"cn$MS Gothic"}},
      {"equals sign is kept and ends splitting",
       "file=C:\\a b\\\"x\".drw",
       {"file=C:\\a b\\\"x\".drw"}},
      {"equals sign later in the line", "a b=c d", {"a", "b=c d"}},
      {"equals after a quote is plain", "a \"=b c", {"a", "=b c"}},
      {"control characters dropped",
       std::string("a\x01"
                   "b c\0d\x1f",
                   8),
       {"ab", "cd"}},
      {"tab dropped once splitting is off", "x \"a\tb", {"x", "ab"}},
      {"Japanese and surrogate pairs kept",
       "lyn配置 \xF0\x9F\x98\x80ﾌﾟ",
       {"lyn配置", "\xF0\x9F\x98\x80ﾌﾟ"}},
  };
  // One object splits all the lines, so each row also checks that no field of the row before is
  // left over.
  jwwgaibu::detail::LineFields f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Split(c.line);
    // Has to stop the test on a mismatch, because the loop below reads the expected fields up to
    // Count().
    ASSERT_EQ(f.Count(), static_cast<int>(c.fields.size()));
    for (int k = 0; k < f.Count(); ++k) EXPECT_EQ(f[k], c.fields[k]) << k;
    // Reading one place past the last field is allowed and gives an empty text, so rules can look
    // at a field that the line does not have.
    EXPECT_TRUE(f[f.Count()].empty());
    EXPECT_FALSE(f.Blank());
  }
}

// A line with nothing but separators, control characters or a lone quote is blank. This differs
// from the row above in which a quote with nothing after it follows other fields: there it does
// add an empty one.
TEST(LineFields, BlankLines) {
  jwwgaibu::detail::LineFields f;
  for (const char* line : {"", " ", "\t \t", "\"", "\x01\x02"}) {
    // PrintToString writes tabs and control characters as escapes, so the failing line can be read
    // in the output.
    SCOPED_TRACE(testing::PrintToString(line));
    f.Split(line);
    EXPECT_TRUE(f.Blank());
  }
}

TEST(LineFields, KeepsAtMost400Fields) {
  // Joins the numbers from 1 to count with single blanks, takes off the blank after the last one
  // and appends the tail: numbers(3, " ") gives "1 2 3 ". The numbers equal their field positions,
  // so the last field tells where the splitter stopped.
  const auto numbers = [](int count, const char* tail) {
    std::string line;
    for (int k = 1; k <= count; ++k) line += std::to_string(k) + " ";
    line.pop_back();
    return line + tail;
  };
  // The rows stand on both sides of the limit. After 399 numbers a trailing blank still opens
  // field 400, which is empty; after 400 numbers the same blank has no room left, so the last
  // field stays "400".
  struct {
    const char* name;
    std::string line;
    int count;
    const char* last;
  } const cases[] = {
      {"exactly 400", numbers(400, ""), 400, "400"},
      {"399 and a trailing blank", numbers(399, " "), 400, ""},
      {"400 and a trailing blank", numbers(400, " "), 400, "400"},
      {"500", numbers(500, ""), 400, "400"},
      {"excess after a quote is dropped too", numbers(450, " \"x y"), 400,
       "400"},
  };
  jwwgaibu::detail::LineFields f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Split(c.line);
    EXPECT_EQ(f.Count(), c.count);
    EXPECT_EQ(f[c.count - 1], c.last);
  }
}

TEST(LineFields, FieldsOfTheLatestLineAfterALongOne) {
  jwwgaibu::detail::LineFields f;
  // The first line makes one field of 200000 characters. The short line after it must give just
  // its own two fields, whatever room the long one needed.
  f.Split(std::string(200000, 'x') + " y");
  ASSERT_EQ(f.Count(), 2);
  EXPECT_EQ(f[0].size(), 200000u);
  f.Split("a bc");
  ASSERT_EQ(f.Count(), 2);
  EXPECT_EQ(f[0], "a");
  EXPECT_EQ(f[1], "bc");
}

// --- Loading -----------------------------------------------------------------

TEST_F(Reader, DecodesEveryEncodingAndRecordsUtf8) {
  // "lg1 3", CR LF, "lgn配置 図", lone CR, "lyn" and half-width katakana, LF.
  const std::string utf8 = "lg1 3\r\nlgn配置 図\rlynﾌﾟ\n";
  // The same three lines in the bytes of the code page, where a kanji takes two bytes and a
  // half-width katakana one. The row that uses them expects that page to be the legacy one.
  const std::string cp932 =
      "lg1 3\r\nlgn\x94\x7a\x92\x75 \x90\x7d\rlyn\xcc\xdf\n";
  struct {
    const char* name;
    std::string bytes;
    // True in the row of UTF-8 with its mark alone; the UTF-16 rows have a mark too and still
    // expect false.
    bool mojiCode;
  } const cases[] = {
      {"UTF-8 with mark", std::string(kBom8) + utf8, true},
      {"code page without mark", cp932, false},
      {"UTF-16 little-endian", Utf16Bytes(utf8, false), false},
      {"UTF-16 big-endian", Utf16Bytes(utf8, true), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each row, because reading adds to what is there and a value left by the row
    // before would hide a failure.
    TJGdata data;
    ASSERT_TRUE(jwwgaibu::detail::ReadTempBytes(data, c.bytes));
    EXPECT_EQ(data.MojiCode, c.mojiCode);
    EXPECT_EQ(data.LGrpStat[1], 3);
    EXPECT_EQ(U8(data.LGrpName[1]), "配置 図");
    // Layer names lie at group * 16 + layer. The file sets group 1 and has no "ly" line, so the
    // name goes to layer 0 of that group, which is 1 * 16 + 0 = 16.
    EXPECT_EQ(U8(data.LayName[16]), "ﾌﾟ");
  }
}

// Without a mark the reader does not try to recognise UTF-8. The keywords and digits are ASCII and
// read as usual, while the name comes out as other characters.
TEST_F(Reader, Utf8WithoutMarkIsReadInTheCodePage) {
  ASSERT_TRUE(ReadBytes("lg2 7\nlgn配置\n"));
  EXPECT_FALSE(d.MojiCode);
  EXPECT_EQ(d.LGrpStat[2], 7);
  // Asks only for a difference, since the characters that these bytes give depend on the code
  // page.
  EXPECT_NE(U8(d.LGrpName[2]), "配置");
}

TEST_F(Reader, EmptyFileKeepsDefaults) {
  // Three inputs without content: no bytes at all, the mark alone, and the mark with blank lines
  // in which both kinds of break, blanks and a tab occur. Each counts as a successful read.
  for (const std::string& bytes : {std::string(), std::string(kBom8),
                                   std::string(kBom8) + "\r\n\n  \r\n\t\n"}) {
    TJGdata data;
    ASSERT_TRUE(jwwgaibu::detail::ReadTempBytes(data, bytes));
    // The first input is the one without a mark and the one without bytes, so "not empty" here
    // means the same as "has the UTF-8 mark".
    EXPECT_EQ(data.MojiCode, !bytes.empty());
    EXPECT_EQ(data.EntN, 0);
    EXPECT_EQ(data.ZumenXsize, 1189.0);
    EXPECT_EQ(data.CurFont, u"");
    EXPECT_EQ(data.LGrpName[0], u"");
  }
}

// A path that cannot be read returns false and clears MojiCode, but leaves the data of the earlier
// file as it was. A caller therefore cannot take the values that remain for those of the new file.
TEST_F(Reader, MissingFileOrFolderReadsNothing) {
  // Sets MojiCode and Jikukaku first; from a fresh object the checks in the loop could not tell
  // cleared or kept values from untouched ones.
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
  // The same failure on an object that has read nothing: the starting values stay, with a scale of
  // 1 for the group.
  TJGdata fresh;
  EXPECT_FALSE(fresh.OpenTempFile(dir.path() / "none.txt"));
  EXPECT_EQ(fresh.EntN, 0);
  EXPECT_EQ(fresh.LGrpScale[3], 1.0);
}

// Values that follow the latest line, such as a group's name, are replaced by the second file:
// group 1 goes from A to C. Values that take the first line of their kind, such as CurLGrp and
// CurCol, stay those of the first file, and entities are appended.
TEST_F(Reader, SecondFileAddsToTheFirst) {
  ASSERT_TRUE(Read("lg1\nlgnA\nlc3\n0 0 1 1\n"));
  ASSERT_TRUE(Read("lg2\nlgnB\nlc5\nlg1\nlgnC\n1 1 2 2\n"));
  EXPECT_EQ(d.EntLineN, 2);
  EXPECT_EQ(d.CurLGrp, 1);
  EXPECT_EQ(d.CurCol, 3);
  EXPECT_EQ(d.LGrpName[1], u"C");
  EXPECT_EQ(d.LGrpName[2], u"B");
  // The second entity takes colour 5 from the "lc5" of its own file, while CurCol above still
  // gives 3.
  EXPECT_EQ(d.EntLine[1].att.Col, 5);
}

// --- Header lines ------------------------------------------------------------

TEST_F(Reader, HeaderLines) {
  // The "file=" line keeps its blanks, backslash and quotes, since the equals sign ends splitting.
  // "hcw" has one value more than there are text types, and the line is still accepted.
  ASSERT_TRUE(
      Read("file=C:\\図面 データ\\\"A\" B.drw\n"
           "hk 0.5\n"
           "hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
           "hzs 420 297\n"
           "hcw 1 2 3 4 5 6 7 8 9 10 11\n"
           "hch 2 2 2 2 2 2 2 2 2 2.5\n"
           "hcd 0 0 0 0 0 0 0 0 0 0.25\n"
           "hcc 1 2 3 4 5 6 7 8 9 10\n"
           "bz\n"
           "hn -1 -2 3 4.5\n"));
  EXPECT_EQ(U8(d.ZumenFile), "C:\\図面 データ\\\"A\" B.drw");
  EXPECT_EQ(d.Jikukaku, 0.5);
  // The first value of "hs" belongs to group 0, so group g has the scale g + 1.
  for (int g = 0; g < 16; ++g) EXPECT_EQ(d.LGrpScale[g], g + 1.0) << g;
  EXPECT_EQ(d.ZumenXsize, 420.0);
  EXPECT_EQ(d.ZumenYsize, 297.0);
  // Text types count from 1, so value k of "hcw" and "hcc" goes to entry k, unlike the groups
  // above, which count from 0.
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(d.Mojisyu[k].mw, k) << k;
    EXPECT_EQ(d.Mojisyu[k].col, k) << k;
  }
  EXPECT_EQ(d.Mojisyu[10].mh, 2.5);
  EXPECT_EQ(d.Mojisyu[10].md, 0.25);
  EXPECT_TRUE(d.Zusun);
  EXPECT_EQ(d.AreaX1, -1.0);
  EXPECT_EQ(d.AreaY1, -2.0);
  EXPECT_EQ(d.AreaX2, 3.0);
  EXPECT_EQ(d.AreaY2, 4.5);
  EXPECT_EQ(d.EntN, 0);
}

TEST_F(Reader, KeywordLinesWithTooFewFieldsGoOnDownTheList) {
  // Three values make four fields: the line rule takes it, "hs" reads as 0.
  ASSERT_TRUE(
      Read("hs 1 2 3\nhs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\nhk\n"
           "hzs 5\nhcw 1 2 3 4\n"));
  // Of these lines just the first makes an entity. The others have 16, 1, 2 and 5 fields, which
  // fits neither their own keyword nor the line rule with its four fields.
  ASSERT_EQ(d.EntLineN, 1);
  const TJwwEntLine& l = d.EntLine[0];
  EXPECT_EQ(l.x1, 0.0);
  EXPECT_EQ(l.y1, 1.0);
  EXPECT_EQ(l.x2, 2.0);
  EXPECT_EQ(l.y2, 3.0);
  EXPECT_EQ(d.LGrpScale[0], 1.0);
  EXPECT_EQ(d.ZumenXsize, 1189.0);
  // Still the starting width: had "hcw" with its four values been accepted, type 1 would have the
  // width 1.
  EXPECT_EQ(d.Mojisyu[1].mw, 3.0);
  EXPECT_EQ(d.EntN, 1);
}

// Shows how many values "hrgb" needs and what it leaves alone. Eight values write entries 1 to 8
// and keep entry 9 from the line before; a trailing blank after eight adds an empty ninth field,
// which reads as 0.
TEST_F(Reader, ColourTable) {
  ASSERT_TRUE(Read("hrgb 1 2 3 4 5 6 7 8 9\n"));
  EXPECT_EQ(d.RGB[9], 9);
  ASSERT_TRUE(Read("hrgb 11 12 13 14 15 16 17 18\n"));  // eight values
  EXPECT_EQ(d.RGB[1], 11);
  EXPECT_EQ(d.RGB[8], 18);
  EXPECT_EQ(d.RGB[9], 9);
  ASSERT_TRUE(Read("hrgb 1 2 3 4 5 6 7 8 \n"));  // a trailing blank
  EXPECT_EQ(d.RGB[9], 0);
  ASSERT_TRUE(Read("hrgb 1 2 3 4 5 6 7\n"));  // too few: ignored
  EXPECT_EQ(d.RGB[1], 1);

  // With the keyword, 398 values make 399 fields, so the limit of 400 fields does not cut the
  // line. The table ends at entry 356 and the 42 values after it must go nowhere; entry 0 stays
  // unused.
  std::string many = "hrgb";
  for (int k = 1; k <= 398; ++k) many += " " + std::to_string(k);
  ASSERT_TRUE(Read(many + "\n"));
  EXPECT_EQ(d.RGB[1], 1);
  EXPECT_EQ(d.RGB[356], 356);
  EXPECT_EQ(d.RGB[0], 0);
}

// --- Layer lines -------------------------------------------------------------

TEST_F(Reader, LayerGroupAndLayerLines) {
  // The character after "lg" or "ly" is one hexadecimal digit in either case: A is group 10 and c
  // is layer 12. The number in the next field is the state, and a name goes to the group or layer
  // set last.
  ASSERT_TRUE(
      Read("lgA 2\nlgnWord\n"  // group 10
           "lgB\nlgn Word\n"   // a name written apart from the keyword
           "lg3x 4\n"          // characters after the digit are ignored
           "lg3\nly5 6\nlynDoors  \tWindows 2\n"
           "lyc 1\n"     // lower-case digit
           "lgZ 7\n"));  // not a digit: group 0
  EXPECT_EQ(d.LGrpStat[10], 2);
  EXPECT_EQ(d.LGrpName[10], u"Word");
  // The name is what follows "lgn", put together from the fields. Here the first field has nothing
  // after the keyword, so the name starts with the blank before "Word".
  EXPECT_EQ(d.LGrpName[11], u" Word");
  EXPECT_EQ(d.LGrpStat[3], 4);
  EXPECT_EQ(d.LayStat[3 * 16 + 5], 6);
  // The fields of a name are joined with single blanks, so the run of two blanks and a tab between
  // the words comes out as one.
  EXPECT_EQ(d.LayName[3 * 16 + 5], u"Doors Windows 2");
  EXPECT_EQ(d.LayStat[3 * 16 + 12], 1);
  EXPECT_EQ(d.LGrpStat[0], 7);
  // The first lines of each kind give the host's current group and layer.
  EXPECT_EQ(d.CurLGrp, 10);
  EXPECT_EQ(d.CurLay, 5);
}

// Group and layer are kept apart: "lg4" moves the third line to group 4 but leaves the layer at
// 15, as set by "lyF" under group 2. The first line comes before either keyword and gets group 0.
TEST_F(Reader, EntitiesTakeTheLatestGroupAndLayer) {
  ASSERT_TRUE(Read("0 0 1 1\nlg2\nlyF\n0 0 1 1\nlg4\n0 0 1 1\n"));
  ASSERT_EQ(d.EntLineN, 3);
  EXPECT_EQ(d.EntLine[0].att.LGrp, 0);
  EXPECT_EQ(d.EntLine[1].att.LGrp, 2);
  EXPECT_EQ(d.EntLine[1].att.Lay, 15);
  EXPECT_EQ(d.EntLine[2].att.LGrp, 4);
  EXPECT_EQ(d.EntLine[2].att.Lay, 15);
}

// The working group or layer may have been moved outside 0..15 by a caller
// before a file is read; names and states that would land outside the arrays
// are dropped, and "lg"/"ly" lines bring them back into range.
TEST_F(Reader, WorkingGroupOutOfRangeWritesNothingOutside) {
  // With the working group at 99, the state of layer 3 would land at 99 * 16 + 3 = 1587, far past
  // the 256 entries. The "ly" lines change the layer alone, so nothing after them can be stored
  // either.
  d.A_LGrp(99);
  ASSERT_TRUE(Read("lgnG\nlynL\nly3 5\nly4\nlynM\n"));
  for (int g = 0; g < 16; ++g) EXPECT_EQ(d.LGrpName[g], u"") << g;
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(d.LayName[i], u"") << i;
    EXPECT_EQ(d.LayStat[i], 0) << i;
  }
  // An "lg" line is enough to make names count again; no new object is needed.
  ASSERT_TRUE(Read("lg2\nlgnG\n"));
  EXPECT_EQ(d.LGrpName[2], u"G");

  TJGdata other;
  // Group 0 with layer -5 would give the index -5. The first name is dropped for that reason, and
  // "ly3" then brings the layer back before the second name arrives.
  other.A_Lay(-5);
  ASSERT_TRUE(other.OpenTempFile(dir.Write("b.txt", "lynL\nly3 5\nlynM\n")));
  EXPECT_EQ(other.LayStat[3], 5);
  EXPECT_EQ(other.LayName[3], u"M");
  // One name of 256 is set, so 255 stay empty. This also shows that the dropped "L" was not stored
  // under some other layer.
  EXPECT_EQ(std::count(other.LayName.begin(), other.LayName.end(), u""), 255);
}

// S_LGrp moves the working group as well, here to 16, the first value past the end. The state of
// layer 2 would go to 16 * 16 + 2 = 258, so it is dropped together with both names.
TEST_F(Reader, GroupSetByTheWriterBeforeASecondFile) {
  ASSERT_TRUE(Read("lg1\n"));
  d.S_LGrp(16);
  ASSERT_TRUE(Read("lgnG\nly2 7\nlynL\n"));
  for (int g = 0; g < 16; ++g) EXPECT_EQ(d.LGrpName[g], u"") << g;
  EXPECT_EQ(std::count(d.LayStat.begin(), d.LayStat.end(), 0), 256);
}

// --- Attribute lines ---------------------------------------------------------

TEST_F(Reader, FirstLineOfEachKindSetsTheHostsCurrentValue) {
  // Each kind of line comes at least twice with different values. The Cur fields must hold the
  // first value and the entity at the end the latest, so colour is 3 for the one and 5 for the
  // other.
  ASSERT_TRUE(
      Read("lc3\nlc5\nlt2\nlt4\nlw7\nlw9\n"
           "cn$\ncn\"$MS Gothic\ncn$B\n"
           "cn0 1.5 2.5 0.5 6\ncn0 9 9 9 9\ncn2\n"
           "0 0 1 1\n"));
  EXPECT_EQ(d.CurCol, 3);
  EXPECT_EQ(d.CurLtp, 2);
  EXPECT_EQ(d.CurWid, 7);
  EXPECT_TRUE(d.WidF);
  EXPECT_EQ(d.CurFont, u"MS Gothic");  // the first name that is not empty
  // The first "cn" line with a number gives the type and, as it is type 0, the sizes and colour.
  // The later "cn0" and "cn2" change neither.
  EXPECT_EQ(d.CurMjs, 0);
  EXPECT_EQ(d.CurMjsW, 1.5);
  EXPECT_EQ(d.CurMjsH, 2.5);
  EXPECT_EQ(d.CurMjsD, 0.5);
  EXPECT_EQ(d.CurMjsC, 6);
  ASSERT_EQ(d.EntLineN, 1);
  const TJwwEntAttr& a = d.EntLine[0].att;
  EXPECT_EQ(a.Col, 5);
  EXPECT_EQ(a.Ltp, 4);
  EXPECT_EQ(a.Wid, 9);
}

// WidF tells whether the file had an "lw" line; a colour line alone does not set it.
TEST_F(Reader, NoWidthLineLeavesWidthsOff) {
  ASSERT_TRUE(Read("lc1\n"));
  EXPECT_FALSE(d.WidF);
}

// Four texts follow one another in one file, so each also shows what carries over. A type from 1
// to 10 takes its sizes and colour from the table, type 0 from the values on its own "cn0" line.
TEST_F(Reader, TextsTakeTheirTypeFontAndBasePoint) {
  ASSERT_TRUE(
      Read("hcw 1 2 3 4 5 6 7 8 9 10\nhcc 11 12 13 14 15 16 17 18 19 20\n"
           "lc9\ncn3\ncc5\ncn$Mincho\nch 1 2 3 4 \"a  b\n"  // type 3
           "cn0 1.5 2.5 0.5 6\ncc9\ncv 0 0 0 0 x\n"         // free type 0
           "cn12\nccx\nct 0 0 0 0 \"\n"                     // outside 1..10
           "cn0 7 7 7\nc2 0 0 0 0 y\n"));                   // too few sizes
  ASSERT_EQ(d.EntTextN, 4);
  const TJwwEntText& t = d.EntText[0];
  // The number stands for the keyword of the text: "ch" gives 0, "cv" 1, "ct" 6 and "c2" 9 in this
  // test.
  EXPECT_EQ(t.no, 0);
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.cc, 5);
  // Type 3 takes the third value of "hcw". The height is the one the type starts with, since the
  // file has no "hch" line.
  EXPECT_EQ(t.mw, 3.0);
  EXPECT_EQ(t.mh, 3.0);
  EXPECT_EQ(t.att.Col, 13);  // from the type, not from "lc"
  EXPECT_EQ(t.x1, 1.0);
  EXPECT_EQ(t.y2, 4.0);
  EXPECT_EQ(t.fo, u"Mincho");
  EXPECT_EQ(t.st, u"a  b");
  const TJwwEntText& free = d.EntText[1];
  EXPECT_EQ(free.no, 1);
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.cc, 0);  // a digit above 8 gives 0
  EXPECT_EQ(free.mw, 1.5);
  EXPECT_EQ(free.mh, 2.5);
  EXPECT_EQ(free.md, 0.5);
  EXPECT_EQ(free.att.Col, 6);
  EXPECT_EQ(free.st, u"x");
  const TJwwEntText& outside = d.EntText[2];
  EXPECT_EQ(outside.no, 6);
  EXPECT_EQ(outside.cn, 12);
  // Type 12 has no entry in the table, so the text keeps the sizes and colour that the free type
  // set before it.
  EXPECT_EQ(outside.mw, 1.5);
  EXPECT_EQ(outside.att.Col, 6);
  EXPECT_EQ(outside.st, u"");
  EXPECT_EQ(d.EntText[3].no, 9);
  EXPECT_EQ(d.EntText[3].mw, 1.5);  // "cn0" with three values keeps sizes
}

// With "cn0" giving no sizes and no font line before the text, all that the text shows are the
// starting values of a new object.
TEST_F(Reader, DefaultFontAndFreeTypeBeforeAnyLine) {
  ASSERT_TRUE(Read("cn0\nch 0 0 0 0 a\n"));
  ASSERT_EQ(d.EntTextN, 1);
  EXPECT_EQ(U8(d.EntText[0].fo), "<ＭＳ ゴシック>");
  EXPECT_EQ(d.EntText[0].mw, 2.0);
  EXPECT_EQ(d.EntText[0].att.Col, 1);
}

TEST_F(Reader, PointColourAndSolidColour) {
  ASSERT_TRUE(
      Read("lc4\npn7\npt 1 2\npt 1 2 3 4 5\n0 0 1 1\n"
           "lc10 65280\nsl 0 0 1 1\nlc10\nsl 0 0 2 2\nlc3 99\n"
           "sl 0 0 3 3\n"));
  ASSERT_EQ(d.EntPntN, 1);
  EXPECT_EQ(d.EntPnt[0].att.Col, 7);
  ASSERT_EQ(d.EntMarkN, 1);
  EXPECT_EQ(d.EntMark[0].att.Col, 7);
  EXPECT_EQ(d.EntLine[0].att.Col, 4);
  ASSERT_EQ(d.EntSld2N, 3);
  EXPECT_EQ(d.EntSld2[0].Color, 65280);
  EXPECT_EQ(d.EntSld2[0].att.Col, 10);
  EXPECT_EQ(d.EntSld2[1].Color, 65280);  // "lc10" alone keeps it
  EXPECT_EQ(d.EntSld2[2].Color, 65280);  // only colour 10 carries one
  EXPECT_EQ(d.EntSld2[2].att.Col, 3);
}

TEST_F(Reader, AttributeBitsAndPointNumberServeOneEntity) {
  // "z" with a digit n sets bit n - 1: "z1" and "z3" give 1 + 4 = 5, and the repeated "z1" changes
  // nothing. "z5" gives 16. The first entity stored after these lines uses up the bits and the
  // point number, so the second circle and second line have 0 in both.
  ASSERT_TRUE(
      Read("z1\nz3\nz1\nhhp7\nci 0 0 1\nci 0 0 2\n"
           "z5\nhhp12ln\n0 0 1 1\n0 0 2 2\n"
           "z2\nhhp3ci4\nmsg\n1 1 2 2\ncs 0 0 1 0 10\n"));
  ASSERT_EQ(d.EntCircN, 2);
  EXPECT_EQ(d.EntCirc[0].att.Attr, 5);
  EXPECT_EQ(d.EntCirc[0].att.IPNo, 7);
  EXPECT_EQ(d.EntCirc[1].att.Attr, 0);
  EXPECT_EQ(d.EntCirc[1].att.IPNo, 0);
  ASSERT_EQ(d.EntLineN, 2);
  EXPECT_EQ(d.EntLine[0].att.Attr, 16);
  EXPECT_EQ(d.EntLine[0].att.IPNo, 12);
  EXPECT_EQ(d.EntLine[1].att.Attr, 0);
  // The held dimension line takes them; the dimension itself does not.
  ASSERT_EQ(d.EntDimN, 1);
  EXPECT_EQ(d.EntDim[0].lin.att.Attr, 2);
  EXPECT_EQ(d.EntDim[0].lin.att.IPNo, 3);
  EXPECT_EQ(d.EntDim[0].att.Attr, 0);
}

TEST_F(Reader, PointNumberMarkers) {
  // The number may be followed by "ln", "ci" or "ch", and what comes after that mark is ignored,
  // as in "hhp3ci4". Anything that leaves no whole number gives 0: other letters, two marks, or a
  // blank, which moves the 6 into the next field. A negative number is taken as it stands.
  struct {
    const char* line;
    int ipno;
  } const cases[] = {
      {"hhp7", 7},  {"hhp12ln", 12}, {"hhp3ci4", 3}, {"hhp45ch", 45},
      {"hhpch", 0}, {"hhp5x", 0},    {"hhp", 0},     {"hhp8ln9ch", 0},
      {"hhp 6", 0}, {"hhp-2", -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(
        dir.Write("p.txt", std::string(c.line) + "\npt 0 0\n")));
    // The marker line stores nothing itself; the point after it is the one entity and carries the
    // number.
    ASSERT_EQ(data.EntPntN, 1);
    EXPECT_EQ(data.EntPnt[0].att.IPNo, c.ipno);
  }
}

TEST_F(Reader, IndexedPoints) {
  // The suffix chooses sta: none is 0, "-" is 1, "ln" 2, "ci" 3 and "ch" 4. Indexes from 1 to 99
  // are stored, and the rows with 0 and 100 stand just outside.
  struct {
    const char* line;
    int index;  // 0: nothing stored
    int sta;
  } const cases[] = {
      {"hp5 1.5 -2", 5, 0},       {"hp5- 1.5 -2", 5, 1},
      {"hp12ln 1.5 -2", 12, 2},   {"hp3ci 1.5 -2", 3, 3},
      {"hp99ch 1.5 -2 7", 99, 4}, {"hp7-ch 1.5 -2", 0, 4},  // "7-" is no number
      {"hp0 1 2", 0, 0},          {"hp100 1 2", 0, 0},
      {"hp 1 2", 0, 0},           {"hp- 1 2", 0, 0},
      {"hpx 1 2", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TJGdata data;
    // The file is this single line without a line break, so the row also checks that a last line
    // needs none.
    ASSERT_TRUE(data.OpenTempFile(dir.Write("p.txt", c.line)));
    EXPECT_EQ(data.IPointN, c.index ? 1 : 0);
    EXPECT_EQ(data.EntN, 0);
    // For a line that stores nothing there is no entry to look at, so its sta in the table is not
    // compared.
    if (!c.index) continue;
    const TJwwIndPoint& p = data.IPoints[c.index];
    EXPECT_TRUE(p.flg);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2.0);
    EXPECT_EQ(p.sta, c.sta);
  }
}

// IPointN counts accepted lines, not different points: index 5 is given twice and makes 2. The
// line for index 6 lacks its y value and neither counts nor sets the entry.
TEST_F(Reader, IndexedPointGivenTwiceKeepsTheSecondAndCountsBoth) {
  ASSERT_TRUE(Read("hp5 1 2\nhp5ln 3 4\nhp6 1\n"));
  EXPECT_EQ(d.IPointN, 2);
  EXPECT_EQ(d.IPoints[5].x, 3.0);
  EXPECT_EQ(d.IPoints[5].sta, 2);
  EXPECT_FALSE(d.IPoints[6].flg);
}

// --- Entity lines ------------------------------------------------------------

TEST_F(Reader, FieldCountsChooseTheKind) {
  // The keyword counts as a field. Four fields with "ci" are a circle and eight or more an arc,
  // while the numbers between fit nothing. "pt" with three values also has four fields but no rule
  // of its own for them, so it falls through to the line rule.
  struct {
    const char* line;
    std::vector<int> kinds;
  } const cases[] = {
      {"ci 1 2 3", {kCircle}},
      {"ci 1 2 3 ", {}},  // a trailing blank makes five fields
      {"ci 1 2 3 4", {}},
      {"ci 1 2 3 4 5 6", {}},
      {"ci 1 2 3 4 5 6 7", {kArc}},
      {"ci 1 2 3 4 5 6 7 8", {kArc}},
      {"pt 1 2", {kPoint}},
      {"pt 1 2 3", {kLine}},  // a line from (0, 1)
      {"pt 1 2 3 4", {}},
      {"pt 1 2 3 4 5", {kMark}},
      {"BL 1 2", {}},
      {"BL 1 2 door", {kBlock}},
      {"sl 1 2 3 4", {kSolid2}},
      {"sl 1 2 3 4 5", {}},
      {"sl 1 2 3 4 5 6", {kSolid3}},
      {"sl 1 2 3 4 5 6 7", {}},
      {"sl 0 0 1 0 1 1 0 1", {kSolid4}},
      {"sc 1 2 3 4 5 6 7 8", {kSolidC}},
      {"se 1 2 3 4 5 6 7 8", {kSolidE}},
      {"so 1 2 3 4 5 6 7 8", {kSolidO}},
      {"sg 1 2 3 4 5 6 7 8", {kSolidG}},
      {"sg 1 2 3 4 5 6 7", {}},
      {"ch 1 2 3 4", {}},
      {"cx 1 2 3 4 5", {}},
      {"Ch 1 2 3", {kLine}},  // keywords are case-sensitive
      {"1 2 3 4", {kLine}},
      {"1 2 3", {}},
      {"1 2 3 4 5", {}},
      {"unknown", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("e.txt", c.line)));
    EXPECT_EQ(data.EntN, static_cast<int>(c.kinds.size()));
    // The second limit keeps the loop inside EntNo when the reader found fewer entities than
    // expected; the count check above has then already failed.
    for (std::size_t i = 0; i < c.kinds.size() && i < data.EntNo.size(); ++i)
      EXPECT_EQ(data.EntNo[i].yn, c.kinds[i]);
  }
}

TEST_F(Reader, EntityRecords) {
  // The values on each line rise by one, so a field stored in the wrong member shows up as a wrong
  // number. The attribute lines in front apply to every entity that follows.
  ASSERT_TRUE(
      Read("lg1\nly2\nlc3\nlt4\nlw5\n"
           "ci 1 2 3\n"
           "ci 1 2 3 4 5 6 7\n"
           "pt 1 2 3 4 5.9\n"
           "BL 1 2 door 9\n"
           "sc 1 2 3 4 5 6 7 8\n"
           "se 1 2 3 4 5 6 7 -8\n"
           "so 1 2 3 4 5 6 7 8.5\n"
           "sg 1 2 3 4 5 6 7 0.5\n"
           "1.5 -2.5 3e2 .5\n"));
  ExpectConsistentIndex(d);
  EXPECT_EQ(Kinds(), (std::vector<int>{kCircle, kArc, kMark, kBlock, kSolidC,
                                       kSolidE, kSolidO, kSolidG, kLine}));
  const TJwwEntAttr& a = d.EntCirc[0].att;
  EXPECT_EQ(a.LGrp, 1);
  EXPECT_EQ(a.Lay, 2);
  EXPECT_EQ(a.Col, 3);
  EXPECT_EQ(a.Ltp, 4);
  EXPECT_EQ(a.Wid, 5);
  EXPECT_EQ(d.EntCirc[0].cr, 3.0);
  const TJwwEntArc& arc = d.EntArc[0];
  EXPECT_EQ(arc.cx, 1.0);
  EXPECT_EQ(arc.sa, 4.0);
  EXPECT_EQ(arc.ea, 5.0);
  EXPECT_EQ(arc.he, 6.0);
  EXPECT_EQ(arc.ka, 7.0);
  const TJwwEntMark& mark = d.EntMark[0];
  EXPECT_EQ(mark.bai, 3.0);
  EXPECT_EQ(mark.ang, 4.0);
  // ReadInt accepts digits alone, so the point in 5.9 makes the whole field invalid and the result
  // 0 rather than 5.
  EXPECT_EQ(mark.cod, 0);  // not an integer
  EXPECT_EQ(d.EntBlk[0].nam, u"door");
  EXPECT_EQ(d.EntBlk[0].py, 2.0);
  // Round solids take flatness and tilt before the two angles.
  EXPECT_EQ(d.EntSldC[0].he, 4.0);
  EXPECT_EQ(d.EntSldC[0].ka, 5.0);
  EXPECT_EQ(d.EntSldC[0].sa, 6.0);
  EXPECT_EQ(d.EntSldC[0].da, 7.0);
  EXPECT_EQ(d.EntSldC[0].fl, 8);
  EXPECT_EQ(d.EntSldE[0].fl, -8);
  EXPECT_EQ(d.EntSldO[0].ri, 8.5);
  EXPECT_EQ(d.EntSldG[0].ri, 0.5);
  EXPECT_EQ(d.EntSldG[0].att.Col, 3);
  const TJwwEntLine& line = d.EntLine[0];
  // The four numbers are written in different ways. In ReadReal the first two are plain decimals,
  // 3e2 goes to from_chars because of its exponent, and .5 to ReadRealSlowly because it does not
  // start with a digit.
  EXPECT_EQ(line.x1, 1.5);
  EXPECT_EQ(line.y1, -2.5);
  EXPECT_EQ(line.x2, 300.0);
  EXPECT_EQ(line.y2, 0.5);
  EXPECT_EQ(line.CrvNo, 0);
}

TEST_F(Reader, ManyEntitiesGrowTheListsInBlocks) {
  std::string lines;
  // The line's number is its y2, so a record that is lost or moved while the list grows can be
  // seen.
  for (int k = 0; k < 1001; ++k) lines += "0 0 1 " + std::to_string(k) + "\n";
  ASSERT_TRUE(Read(lines + "ci 0 0 1\n"));
  // Lengths go up in steps of 1000: 1001 lines need 2000 places, one circle 1000, and the 1002
  // entries of the order index 2000.
  EXPECT_EQ(d.EntLineN, 1001);
  EXPECT_EQ(d.EntLine.size(), 2000u);
  EXPECT_EQ(d.EntLine[1000].y2, 1000.0);
  EXPECT_EQ(d.EntCirc.size(), 1000u);
  EXPECT_EQ(d.EntNo.size(), 2000u);
  ExpectConsistentIndex(d);
}

TEST_F(Reader, SolidReductions) {
  // A corner that coincides with another is dropped and the solid takes the kind with fewer
  // corners. With four corners any equal pair counts, opposite ones included; with three, P1 = P3
  // alone changes nothing. Two corners coincide when they differ by no more than about 1e-12.
  struct {
    const char* line;
    int kind;
    std::vector<double> corners;  // x, y pairs in order
  } const cases[] = {
      {"sl 1 2 3 4", kSolid2, {1, 2, 3, 4}},
      {"sl 0 0 0 0 5 5", kSolid2, {0, 0, 5, 5}},                // P1 = P2
      {"sl 0 0 5 5 5 5", kSolid2, {0, 0, 5, 5}},                // P2 = P3
      {"sl 0 0 5 5 0 0", kSolid3, {0, 0, 5, 5, 0, 0}},          // P1 = P3 only
      {"sl 0 0 1e-13 0 5 5", kSolid2, {0, 0, 5, 5}},            // within 1e-12
      {"sl 0 0 1e-11 0 5 5", kSolid3, {0, 0, 1e-11, 0, 5, 5}},  // beyond it
      {"sl 0 0 1 0 1 1", kSolid3, {0, 0, 1, 0, 1, 1}},
      {"sl 0 0 0 0 0 0 7 7", kSolid2, {0, 0, 7, 7}},        // P1 = P2 = P3
      {"sl 0 0 1 1 1 1 1 1", kSolid2, {0, 0, 1, 1}},        // P2 = P3 = P4
      {"sl 0 0 0 0 2 2 2 2", kSolid2, {0, 0, 2, 2}},        // P1 = P2, P3 = P4
      {"sl 0 0 1 0 1 1 0 0", kSolid3, {0, 0, 1, 0, 1, 1}},  // P4 = P1
      {"sl 0 0 1 0 1 1 1 0", kSolid3, {0, 0, 1, 0, 1, 1}},  // P4 = P2
      {"sl 0 0 1 0 1 1 1 1", kSolid3, {0, 0, 1, 0, 1, 1}},  // P4 = P3
      {"sl 0 0 1 0 0 0 1 1", kSolid3, {0, 0, 1, 0, 1, 1}},  // P3 = P1
      {"sl 0 0 1 0 1 0 1 1", kSolid3, {0, 0, 1, 0, 1, 1}},  // P3 = P2
      {"sl 0 0 0 0 1 0 1 1", kSolid3, {0, 0, 1, 0, 1, 1}},  // P2 = P1 only
      {"sl 0 0 1 0 1 1 0 1", kSolid4, {0, 0, 1, 0, 1, 1, 0, 1}},  // a square
      {"sl 0 0 1 0 1 1 0 1 9",
       kSolid4,
       {0, 0, 1, 0, 1, 1, 0, 1}},  // extra field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TJGdata data;
    // Colour 10 with the value 255 goes in front of each row, so the check at the end shows that
    // the value survives a change of kind.
    ASSERT_TRUE(data.OpenTempFile(
        dir.Write("s.txt", std::string("lc10 255\n") + c.line)));
    ASSERT_EQ(data.EntN, 1);
    ASSERT_EQ(data.EntNo[0].yn, c.kind);
    std::vector<double> got;
    int color = 0;
    if (c.kind == kSolid2) {
      const auto& s = data.EntSld2[0];
      // In the row with 1e-13 the exact comparison needs 0 here, so of two corners that coincide
      // the first one is kept.
      got = {s.x1, s.y1, s.x2, s.y2};
      color = s.Color;
    } else if (c.kind == kSolid3) {
      const auto& s = data.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
      color = s.Color;
    } else {
      const auto& s = data.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
      color = s.Color;
    }
    EXPECT_EQ(got, c.corners);
    EXPECT_EQ(color, 255);
  }
}

// --- Polylines and dimensions
// -------------------------------------------------

TEST_F(Reader, PolylineRuns) {
  // Lines before the first "pl" and after "#" have run number 0. The second "pl" opens run 2,
  // which the end of the file closes without a "#".
  ASSERT_TRUE(
      Read("0 0 1 1\npl\n0 0 1 1\n1 1 2 2\n2 2 3 3\n#\n3 3 4 4\n"
           "pl\n4 4 5 5\n"));
  ASSERT_EQ(d.EntLineN, 6);
  const int expected[] = {0, 1, 1, 1, 0, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d.EntLine[i].CrvNo, expected[i]) << i;
}

TEST_F(Reader, WhatEndsAPolylineRun) {
  // The number expected for the second line tells what the row in between did: 0 means that it
  // ended the run, 2 that it opened another, and 1 that the run went on. Attribute changes and
  // stored entities end it; header lines, names, points by index and lines that match no rule do
  // not.
  struct {
    const char* between;
    int crvNo;  // of the line after it
  } const cases[] = {
      {"#", 0},
      {"lc2", 0},
      {"lt2", 0},
      {"lw2", 0},
      {"cn$x", 0},
      {"cn1", 0},
      {"cc1", 0},
      {"pn2", 0},
      {"lg1", 0},
      {"ly1", 0},
      {"ci 0 0 1", 0},
      {"sl 0 0 1 1", 0},
      {"ch 0 0 1 0 a", 0},
      {"pl", 2},
      {"z1", 1},
      {"hp1 0 0", 1},
      {"hhp1", 1},
      {"hk 0", 1},
      {"lgnX", 1},
      {"lynX", 1},
      {"bz", 1},
      {"file=x", 1},
      {"hrgb 1 2 3 4 5 6 7 8", 1},
      {"unknown", 1},
      {"ci 1 2 3 4 5", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.between);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write(
        "p.txt", std::string("pl\n0 0 1 1\n") + c.between + "\n1 1 2 2\n")));
    // Also makes sure that the row in between was not itself read as a line, which would shift the
    // entry checked below.
    ASSERT_EQ(data.EntLineN, 2);
    EXPECT_EQ(data.EntLine[0].CrvNo, 1);
    EXPECT_EQ(data.EntLine[1].CrvNo, c.crvNo);
  }
}

TEST_F(Reader, DimensionSequences) {
  // After "msg" a line is held back instead of stored, and "cs" joins it with its own text into
  // one dimension. If the mode has been closed first, the held line is lost and "cs" gives an
  // ordinary text.
  struct {
    const char* name;
    const char* lines;
    std::vector<int> kinds;
    double lineX1;  // of the dimension's line, when there is one
  } const cases[] = {
      {"msg, line, cs", "msg\n5 6 7 8\ncs 1 2 3 4 \"10 mm", {kDim}, 5},
      {"msg, line, ch gives a text", "msg\n5 6 7 8\nch 1 2 3 4 a", {kText}, 0},
      {"the second line replaces the first",
       "msg\n5 6 7 8\n9 9 9 9\ncs 1 2 3 4 a",
       {kDim},
       9},
      {"no line: the starting line", "msg\ncs 1 2 3 4 a", {kDim}, 0},
      {"attribute lines keep the mode",
       "msg\n5 6 7 8\nlc2\nz1\ncs 1 2 3 4 a",
       {kDim},
       5},
      {"an entity closes the mode",
       "msg\n5 6 7 8\nci 0 0 1\ncs 1 2 3 4 a",
       {kCircle, kText},
       0},
      {"# closes the mode", "msg\n5 6 7 8\n#\ncs 1 2 3 4 a", {kText}, 0},
      {"pl closes the mode",
       "msg\npl\n5 6 7 8\ncs 1 2 3 4 a",
       {kLine, kText},
       0},
      {"a dimension closes the mode",
       "msg\n5 6 7 8\ncs 1 2 3 4 a\n1 1 2 2\ncs 1 2 3 4 b",
       {kDim, kLine, kText},
       5},
      {"cs with too few fields waits",
       "msg\n5 6 7 8\ncs 1 2\ncs 1 2 3 4 a",
       {kDim},
       5},
      {"cs outside the mode is a text",
       "5 6 7 8\ncs 1 2 3 4 a",
       {kLine, kText},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("m.txt", c.lines)));
    // Built by hand because Kinds() looks at the fixture's d, not at the object of this row.
    std::vector<int> kinds;
    for (int i = 0; i < data.EntN; ++i) kinds.push_back(data.EntNo[i].yn);
    EXPECT_EQ(kinds, c.kinds);
    // A lineX1 of 0 means two things: in rows without a dimension it is not compared, and in the
    // row without a line it is the value the dimension must have.
    if (data.EntDimN > 0) {
      EXPECT_EQ(data.EntDim[0].lin.x1, c.lineX1);
    }
  }
}

TEST_F(Reader, DimensionRecord) {
  // Colour changes between the two parts: the line comes under "lc6" and "cs" under "lc5". Each
  // record must keep the colour that was in force when its own line was read, and the text takes 2
  // from its type.
  ASSERT_TRUE(
      Read("hcc 1 2 3 4 5 6 7 8 9 10\nlg3\nlc4\ncn2\nmsg\nlc6\n"
           "5 6 7 8\nlc5\ncs 1 2 3 4 \"1 000\n"));
  ASSERT_EQ(d.EntDimN, 1);
  // The parts of a dimension live inside its record and are not counted as a line or a text of
  // their own.
  EXPECT_EQ(d.EntLineN, 0);
  EXPECT_EQ(d.EntTextN, 0);
  const TJwwEntDim& dim = d.EntDim[0];
  EXPECT_EQ(dim.att.Col, 5);
  EXPECT_EQ(dim.att.LGrp, 3);
  EXPECT_EQ(dim.lin.att.Col, 6);
  EXPECT_EQ(dim.lin.CrvNo, 0);
  EXPECT_EQ(dim.lin.y2, 8.0);
  EXPECT_EQ(dim.txt.no, 2);
  EXPECT_EQ(dim.txt.cn, 2);
  EXPECT_EQ(dim.txt.att.Col, 2);
  EXPECT_EQ(dim.txt.x2, 3.0);
  EXPECT_EQ(dim.txt.st, u"1 000");
  // The held line is copied into the dimension, not moved, so its fields can still be read
  // afterwards.
  EXPECT_EQ(d.EntSunLine.x1, 5.0);
}

// --- Input that must not hurt ------------------------------------------------

TEST_F(Reader, GarbageIsReadWithoutHarm) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated. The arithmetic
  // is unsigned, where overflow wraps by definition.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // Takes bits 16 to 23, since the lowest bits of this sort of generator repeat after a few
    // steps.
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
    // What garbage should give cannot be foretold, so the test asks that reading succeeds and that
    // the order index fits the lists.
    ExpectConsistentIndex(data);
  }
}

TEST_F(Reader, NulBytesAreDropped) {
  // The literal is split after the last \0, since "\02" would be read as one octal escape and lose
  // the digit 2.
  constexpr char kBytes[] =
      "c\0i 1 2\0 3\nlg\0"
      "2 4\n";
  // The size leaves out the NUL that ends the array; the three inside the text are passed on.
  ASSERT_TRUE(ReadBytes(std::string(kBytes, sizeof kBytes - 1)));
  ASSERT_EQ(d.EntCircN, 1);
  EXPECT_EQ(d.EntCirc[0].cr, 3.0);
  EXPECT_EQ(d.LGrpStat[2], 4);
}

TEST_F(Reader, VeryLongLineWithoutBreak) {
  std::string line = "lgn";
  // 16 << 20 is 16777216 characters in a single field. The last line has no break, so its end has
  // to be found at the end of the input.
  line.append(std::size_t{16} << 20, 'x');
  ASSERT_TRUE(Read(line + " y"));
  EXPECT_EQ(d.LGrpName[0].size(), (std::size_t{16} << 20) + 2);
  // The same length again as leading blanks, which have to be skipped without making a field
  // before the keyword.
  ASSERT_TRUE(Read(std::string(std::size_t{16} << 20, ' ') + "ci 0 0 1"));
  EXPECT_EQ(d.EntCircN, 1);
}

TEST_F(Reader, MillionFieldsAndMoreThan400) {
  std::string line = "lgn";
  // Three characters of keyword and two for each of a million fields make 2000003, which fits into
  // this reservation.
  line.reserve(2'000'010);
  for (int k = 0; k < 1'000'000; ++k) line += " 1";
  ASSERT_TRUE(Read(line + "\n"));
  // F0 and the 399 fields after it.
  EXPECT_EQ(d.LGrpName[0].size(), 399u * 2);

  std::string many = "ci 0 0 1";
  for (int k = 0; k < 500; ++k) many += " 9";
  // The first line is cut at 400 fields and still has enough for an arc. The circle on the next
  // line shows that the dropped rest did not spill over into it.
  ASSERT_TRUE(Read(many + "\nci 5 5 5\n"));
  ASSERT_EQ(d.EntArcN, 1);  // at least eight fields: an arc
  EXPECT_EQ(d.EntCircN, 1);
}

// --- The file's bytes and their characters ---------------------------------

// Everything that reading stores, one record per line, exact to the bit.
std::vector<std::string> StateLines(const TJGdata& d) {
  std::vector<std::string> out;
  // Takes any number of values of mixed types and makes one line of them, so a failed comparison
  // names the record and shows all its values.
  const auto add = [&out](const std::string& name, const auto&... values) {
    std::string line = name;
    const auto put = [&line](const auto& v) {
      using V = std::decay_t<decltype(v)>;
      char buf[64];
      if constexpr (std::is_same_v<V, double>) {
        // Hexadecimal notation gives a double without rounding, so equal strings mean equal
        // values; it also tells -0 from 0, which == would not.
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
  // MojiCode is left out on purpose of the comparison: it differs between the encodings, and the
  // test checks it separately.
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
  // Walks over all entries, set or not, so a point stored under the wrong index is noticed too.
  for (const TJwwIndPoint& p : d.IPoints) add("point", p.flg, p.x, p.y, p.sta);
  add("counts", d.EntN, d.EntLineN, d.EntCircN, d.EntArcN, d.EntTextN,
      d.EntPntN, d.EntMarkN, d.EntDimN, d.EntBlkN, d.EntSld2N, d.EntSld3N,
      d.EntSld4N, d.EntSldCN, d.EntSldEN, d.EntSldON, d.EntSldGN);
  for (int i = 0; i < d.EntN; ++i) add("no", d.EntNo[i].yn, d.EntNo[i].no);
  for (int i = 0; i < d.EntLineN; ++i) line("line", d.EntLine[i]);
  // The held line is not part of any list, but a later "cs" would use it, so it belongs to the
  // state.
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
  // The four round solids share these fields and differ in the last one, "fl" or "ri". The
  // template-like lambda takes any of the lists, and the last field is added by the loops below.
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
       jwwgaibu::detail::EncodeText(text,
                                    jwwgaibu::detail::TextEncoding::Legacy),
       false},
      {"UTF-8 with mark", std::string(kBom8) + kDrawing, true},
      {"UTF-16 little-endian", Utf16Bytes(kDrawing, false), false},
      {"UTF-16 big-endian", Utf16Bytes(kDrawing, true), false},
  };
  // Empty until the first case has been read; the records of that case are the measure for the
  // others.
  std::vector<std::string> first;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata data;
    ASSERT_TRUE(data.OpenTempFile(dir.Write("JWC_TEMP.TXT", c.bytes)));
    EXPECT_EQ(data.MojiCode, c.mojiCode);
    const std::vector<std::string> lines = StateLines(data);
    if (first.empty()) {
      // The drawing gives 20 entities: 3 lines, 2 "ci", 2 texts, 2 "pt", a block, a dimension, 5
      // "sl" and 4 round solids. The line after the last "msg" is held and does not count.
      first = lines;
      // The drawing reached every kind and its texts.
      EXPECT_EQ(data.EntN, 20);
      EXPECT_EQ(U8(data.LayName[3]), "壁 ｷｰﾌﾟﾗﾝ");
      EXPECT_EQ(U8(data.EntText[0].st), "配置 ﾃｷｽﾄ  \"引用\" =");
      EXPECT_EQ(U8(data.EntText[0].fo), "ＭＳ ゴシック");
      continue;
    }
    // The lengths must agree before the loop, which reads both lists by the same index.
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
  // The line's number is its x1, so a piece lost, repeated or cut at the wrong byte shows at the
  // first line it touches.
  for (int i = 0; i < kLines; ++i) drawing += std::to_string(i) + " 0 1 1\r\n";
  // One record after all the lines; its name shows that reading went on to the very end.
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
    // The same bytes read without a file, so a difference between the two objects points to the
    // way the file is brought in.
    ASSERT_TRUE(jwwgaibu::detail::ReadTempBytes(fromMemory, c.bytes));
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
  // The second "lgn" line has replaced the first name of group 2, which is why that name is read
  // once more from its own file at the end.
  EXPECT_EQ(U8(d.LGrpName[2]), "Ｇile=x");
  EXPECT_EQ(U8(d.LayName[2 * 16 + 3]), "　ツh");
  EXPECT_EQ(d.ZumenFile, u"");
  EXPECT_EQ(d.IPointN, 1);
  EXPECT_TRUE(d.IPoints[7].flg);
  // "ln" decides the value 2. The "ch" further on starts with the second byte of a character and
  // must not be found as a mark, which would give 4.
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
  // In UTF-8 the number of U+FFFD depends on what follows. E3 81 before a line break is invalid,
  // and each byte becomes one; at the end of the file it is a sequence cut off, which becomes one
  // as a whole. With a dropped control character between, E3 81 and 82 must stay three, not join
  // into a character.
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
    // Each row has one text or one block name and never both; the circle in the first row is not
    // counted here.
    ASSERT_EQ(data.EntTextN + data.EntBlkN, 1);
    const std::u16string got =
        data.EntTextN == 1 ? data.EntText[0].st : data.EntBlk[0].nam;
    EXPECT_EQ(U8(got), c.text);
  }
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
    // Rounds the count up to full thousands: 1505 gives 2000, 3 gives 1000, and 0 stays 0.
    const std::size_t length =
        (static_cast<std::size_t>(count) + 999) / 1000 * 1000;
    EXPECT_EQ(list.size(), length);
    // A vector that grew step by step could hold more room than its size, so equal numbers show
    // that the length was known beforehand.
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
  // The drawing has three lines outside dimension mode. In the second file its first line is held,
  // because the first file ended after "msg", so just two are added there.
  EXPECT_EQ(d.EntLineN, 1500 + 3 + 2);
  // One from each reading of the drawing and one from the "cs" at the end of the second file.
  EXPECT_EQ(d.EntDimN, 3);
  ExpectConsistentIndex(d);
}

// --- The bundled sample ------------------------------------------------------

TEST(ReaderSample, BundledTempFile) {
  // The path starts from this source file's own folder, two levels up, so it does not depend on
  // where the test is started. Without the sample the test is skipped instead of failing.
  const std::filesystem::path sample =
      std::filesystem::path(__FILE__).parent_path().parent_path() /
      "examples/sample/JWC_TEMP.TXT";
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
  // In these sums the first number is the generator's share and the second the floor plan's; kinds
  // with a single number do not occur in the plan.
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
    // The comparison adds 1 for a line inside a run and 0 for any other.
    inRuns += d.EntLine[i].CrvNo != 0;
    highest = std::max(highest, d.EntLine[i].CrvNo);
  }
  EXPECT_EQ(inRuns, 12 + 10);
  // Runs are numbered from 1 in the order of the file, so the highest number is the number of
  // runs: three from the generator and two from the plan.
  EXPECT_EQ(highest, 3 + 2);
}

}  // namespace
