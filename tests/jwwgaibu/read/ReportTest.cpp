// The read report: what it says of files that are no temp files, of the
// sample cut at many places, of the sample itself, and why a file could not
// be read; and that reading with a report changes the drawing exactly as
// OpenTempFile does.
#include <gtest/gtest.h>

#include <algorithm>    // std::count
#include <filesystem>   // the sample, missing files
#include <string>       // file contents
#include <string_view>  // needles
#include <vector>       // the table

#include "JwwReadReport.h"
#include "ReaderFixture.h"
#include "sys/ExecutablePath.h"
#include "sys/FileIO.h"
#include "sys/TextFile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using jwwgaibu::ReadReport;
using jwwgaibu::ReadVerdict;
using readertest::U16;
using t318::text::TextEncoding;

std::string Sample() {
  const auto bytes = t318::sys::ReadFileBytes(T318_SAMPLE_TEMP_FILE);
  return bytes ? *bytes : std::string();
}

std::string SampleAsUtf8() {
  return std::string(readertest::kBom8) +
         t318::sys::EncodeText(
             t318::sys::DecodeText(Sample(), TextEncoding::Legacy),
             TextEncoding::Utf8);
}

std::string SampleAsUtf16() {
  return std::string("\xFF\xFE") +
         t318::sys::EncodeText(
             t318::sys::DecodeText(Sample(), TextEncoding::Legacy),
             TextEncoding::Utf16LE);
}

// `text` cut `after` bytes into the first occurrence of `needle` at or after
// `from`.
std::string CutAt(const std::string& text, std::string_view needle,
                  std::size_t after, std::size_t from = 0) {
  const std::size_t at = text.find(needle, from);
  if (at == std::string::npos)
    return "needle not found: " + std::string(needle);
  return text.substr(0, at + after);
}

// The lines of code-page or UTF-8 bytes, as the reader counts them.
std::size_t LinesOf(std::string_view bytes) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    ++lines;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  const bool open =
      !bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n';
  return lines + (open ? 1 : 0);
}

std::string Legacy(std::string_view utf8) {
  return t318::sys::EncodeText(U16(utf8), TextEncoding::Legacy);
}

constexpr std::size_t kAny = static_cast<std::size_t>(-1);

struct Case {
  std::string name;
  std::string bytes;
  ReadVerdict verdict;
  bool endsWithBreak;
  bool brokenAtEnd;
  bool binary;
  std::size_t firstUntakenLine;      // 0: every line taken; kAny: not checked
  std::size_t firstReplacementLine;  // 0: none
};

std::vector<Case> BadInputs() {
  const std::string sample = Sample();
  const std::string utf8 = SampleAsUtf8();
  const std::string png =
      "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1F\xF3"
      "\xFF"
      "a\0\0\0\x19IDATx\x9C\x63\x60\xA0\x0C\x30\x8C\x1A\x30\x6A\xC0\xA8\x01\x03"
      "\0\0\0\xFF\xFF\0\0\0\0IEND\xAE\x42\x60\x82"s;
  const std::string prose =
      "The quick brown fox\r\n"
      "lying in the sun, jumped over the lazy dog.\r\n"
      "It was a warm day, and nobody was in the garden.\r\n"
      "\r\n"
      "The end.\r\n";
  const std::string passwd =
      "root:x:0:0:root:/root:/bin/bash\n"
      "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
      "bin:x:2:2:bin:/bin:/usr/sbin/nologin\n";
  std::string utf16 = SampleAsUtf16();
  const std::string utf16Odd = utf16 + "x";
  const std::string utf16Cut = utf16.substr(0, utf16.size() / 2 | 1);

  const std::string bedroom = std::string("\"") + Legacy("寝室");
  const std::string bedroom8 = "\"\xE5\xAF\x9D\xE5\xAE\xA4";  // "寝室"
  const std::size_t late = sample.find("msg\r\n");  // the floor plan's texts

  std::vector<Case> cases = {
      {"PNG bytes", png, ReadVerdict::NotATempFile, false, true, true, 1, 0},
      {"empty file", "", ReadVerdict::NotATempFile, false, false, false, 0, 0},
      // "lying ..." is a layer line, "The quick brown fox" a line of four
      // coordinates; neither makes prose a temp file.
      {"prose", prose, ReadVerdict::NotATempFile, true, false, false, 3, 0},
      {"password file", passwd, ReadVerdict::NotATempFile, true, false, false,
       1, 0},
      {"UTF-16 with an odd number of bytes", utf16Odd, ReadVerdict::PossiblyCut,
       false, true, false, LinesOf(sample) + 1, 0},
      {"UTF-16 cut at an odd byte", utf16Cut, ReadVerdict::PossiblyCut, false,
       true, false, kAny, 0},
      {"cut inside a number", CutAt(sample, "8200 0 8200 4000", 9, late),
       ReadVerdict::PossiblyCut, false, false, false, kAny, 0},
      {"cut inside a keyword", CutAt(sample, "msg\r\n", 2, late),
       ReadVerdict::PossiblyCut, false, false, false, kAny, 0},
      {"cut inside the colour table", CutAt(sample, "hrgb ", 100),
       ReadVerdict::NotATempFile, false, false, false, 0, 0},
      {"cut right after a text's opening quote",
       CutAt(sample, "cs 8100 1700 0 625 \"", 20), ReadVerdict::PossiblyCut,
       false, false, false, 0, 0},
      {"cut inside a code-page character", CutAt(sample, bedroom, 2),
       ReadVerdict::PossiblyCut, false, true, false, 0,
       LinesOf(CutAt(sample, bedroom, 2))},
      {"cut inside a UTF-8 character", CutAt(utf8, bedroom8, 3),
       ReadVerdict::PossiblyCut, false, true, false, 0,
       LinesOf(CutAt(utf8, bedroom8, 3))},
      {"cut inside a layer name", CutAt(sample, Legacy("lyn配管"), 4),
       ReadVerdict::PossiblyCut, false, true, false, 0,
       LinesOf(CutAt(sample, Legacy("lyn配管"), 4))},
      {"cut right after a line break", CutAt(sample, "msg\r\n", 5, late),
       ReadVerdict::Whole, true, false, false, 0, 0},
      {"cut between CR and LF", CutAt(sample, "msg\r\n", 4, late),
       ReadVerdict::Whole, true, false, false, 0, 0},
  };
  // Every cut but the one inside the colour table keeps the header and
  // the layers; that one has no layer line left.
  return cases;
}

TEST(ReadReport, BadInputs) {
  ASSERT_FALSE(Sample().empty());
  for (const Case& c : BadInputs()) {
    SCOPED_TRACE(c.name);
    TJGdata d;
    const ReadReport r = jwwgaibu::ReadTempBytes(d, c.bytes);
    const std::string described = jwwgaibu::DescribeRead(r);
    EXPECT_EQ(r.verdict, c.verdict) << described;
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.bytes, c.bytes.size());
    EXPECT_EQ(r.endsWithBreak, c.endsWithBreak) << described;
    EXPECT_EQ(r.brokenAtEnd, c.brokenAtEnd) << described;
    EXPECT_EQ(r.Binary(), c.binary) << described;
    EXPECT_EQ(r.lastLine, r.lines);
    if (c.firstUntakenLine == 0) {
      EXPECT_EQ(r.untakenLines, 0u) << described;
    } else if (c.firstUntakenLine != kAny) {
      ASSERT_FALSE(r.firstUntaken.empty()) << described;
      EXPECT_EQ(r.firstUntaken[0].number, c.firstUntakenLine) << described;
    }
    EXPECT_EQ(r.firstReplacementLine, c.firstReplacementLine) << described;
    EXPECT_EQ(r.replacements > 0, c.firstReplacementLine != 0) << described;
    EXPECT_LE(r.firstUntaken.size(), jwwgaibu::kUntakenLinesKept);
    // The reason names the line that gives the verdict.
    if (c.verdict == ReadVerdict::PossiblyCut) {
      EXPECT_NE(jwwgaibu::VerdictReason(r).find(std::to_string(r.lastLine)),
                std::string::npos)
          << jwwgaibu::VerdictReason(r);
    }
  }
}

TEST(ReadReport, FactsOfForeignFiles) {
  TJGdata d;
  const ReadReport png =
      jwwgaibu::ReadTempBytes(d, "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\r\n"s);
  EXPECT_EQ(png.nulBytes, 3u);
  EXPECT_EQ(png.firstNulLine, 3u);
  EXPECT_EQ(png.controlBytes, 1u);  // the 1A of the second line
  EXPECT_EQ(png.firstControlLine, 2u);
  // Lines of control bytes alone hold no field: blank, not left.
  EXPECT_EQ(png.blankLines, 2u);
  ASSERT_EQ(png.firstUntaken.size(), 2u);
  EXPECT_EQ(png.firstUntaken[0].number, 1u);
  EXPECT_EQ(png.firstUntaken[0].start,
            t318::sys::DecodeText("\x89PNG", TextEncoding::Legacy));
  EXPECT_EQ(png.firstUntaken[1].number, 4u);
  EXPECT_EQ(png.firstUntaken[1].start, u"IHDR");
  const ReadReport controls =
      jwwgaibu::ReadTempBytes(d,
                              "hk 0\r\nlg1\r\nabc\x01\x02"
                              "def\r\n");
  ASSERT_EQ(controls.firstUntaken.size(), 1u);
  EXPECT_EQ(controls.firstUntaken[0].start, u"abc\u2401\u2402def");
  EXPECT_EQ(jwwgaibu::VerdictReason(png),
            "it holds NUL bytes (the first in line 3): a binary file");

  // A long line keeps only its start; lines no rule took are counted on.
  std::string many = "hk 0\r\nlg1\r\n";
  for (int i = 0; i < 8; ++i) many += std::string(100, 'x') + "\r\n";
  const ReadReport r = jwwgaibu::ReadTempBytes(d, many);
  EXPECT_EQ(r.untakenLines, 8u);
  ASSERT_EQ(r.firstUntaken.size(), jwwgaibu::kUntakenLinesKept);
  EXPECT_EQ(r.firstUntaken[0].number, 3u);
  EXPECT_EQ(r.firstUntaken[0].start.size(), jwwgaibu::kUntakenStartLength);
  EXPECT_EQ(r.ruleLines[2], 1u);
  EXPECT_EQ(r.ruleLines[14], 1u);
  EXPECT_EQ(r.verdict, ReadVerdict::NotATempFile);
  EXPECT_EQ(jwwgaibu::VerdictReason(r),
            "no rule took 8 of its 10 lines, the first line 3, which starts "
            "with \"" +
                std::string(40, 'x') + "\"");
}

// A temp file of `lines` lines with a stray BEL byte at the end of the
// lines `at` (counted from 1), as a damaged copy may carry them.
std::string WithControlBytes(std::size_t lines, std::vector<std::size_t> at) {
  std::string text = "hk 0\r\nlg1\r\n";
  for (std::size_t n = 3; n <= lines; ++n) {
    text += "0 0 10 " + std::to_string(n);
    text.append(static_cast<std::size_t>(std::count(at.begin(), at.end(), n)),
                '\x07');
    text += "\r\n";
  }
  return text;
}

// More control bytes than one in a hundred lines make a binary file, from
// both sides of that line; the reason names the first of them.
TEST(ReadReport, ControlBytesMakeABinaryFileFromOneInAHundredLinesOn) {
  const struct {
    std::size_t lines;
    std::vector<std::size_t> at;
    bool binary;
  } cases[] = {
      {150, {40}, false},       {150, {40, 90}, true},
      {200, {40, 90}, false},   {200, {40, 90, 140}, true},
      {99, {50}, true},         {100, {50}, false},
      {1000, {7, 8, 9}, false}, {1000, std::vector<std::size_t>(11, 500), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.size()) + " in " +
                 std::to_string(c.lines) + " lines");
    TJGdata d;
    const ReadReport r =
        jwwgaibu::ReadTempBytes(d, WithControlBytes(c.lines, c.at));
    ASSERT_EQ(r.lines, c.lines);
    EXPECT_EQ(r.controlBytes, c.at.size());
    EXPECT_EQ(r.firstControlLine, c.at.front());
    EXPECT_EQ(r.Binary(), c.binary) << jwwgaibu::DescribeRead(r);
    EXPECT_EQ(r.verdict,
              c.binary ? ReadVerdict::NotATempFile : ReadVerdict::Whole)
        << jwwgaibu::DescribeRead(r);
    if (c.binary) {
      EXPECT_EQ(jwwgaibu::VerdictReason(r),
                "it holds " + std::to_string(c.at.size()) +
                    " control bytes (the first in line " +
                    std::to_string(c.at.front()) + "): a binary file");
    }
  }
}

// Lines no rule takes may be as many as those taken, not more; a refused
// file's reason names the first of them.
TEST(ReadReport, MoreUntakenThanTakenLinesMakeNoTempFile) {
  const std::string taken = "hk 0\r\nlg1\r\n0 0 1 1\r\n0 0 2 2\r\n";
  const struct {
    int untaken;
    ReadVerdict verdict;
  } cases[] = {{4, ReadVerdict::Whole},
               {5, ReadVerdict::NotATempFile},
               {7, ReadVerdict::NotATempFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.untaken) + " untaken lines");
    std::string text = taken;
    for (int i = 0; i < c.untaken; ++i) text += "Dear user, hello\r\n";
    TJGdata d;
    const ReadReport r = jwwgaibu::ReadTempBytes(d, text);
    EXPECT_EQ(r.TakenLines(), 4u);
    EXPECT_EQ(r.untakenLines, static_cast<std::size_t>(c.untaken));
    EXPECT_EQ(r.verdict, c.verdict) << jwwgaibu::DescribeRead(r);
  }
  // Without a header or a layer line, the reason still names the first
  // line no rule took.
  TJGdata d;
  EXPECT_EQ(jwwgaibu::VerdictReason(
                jwwgaibu::ReadTempBytes(d, "lg1\r\nDear user\r\n0 0 1 1\r\n")),
            "no line is a header line; no rule took line 2, which starts with "
            "\"Dear user\"");
  EXPECT_EQ(jwwgaibu::VerdictReason(
                jwwgaibu::ReadTempBytes(d, "hk 0\r\nDear user\r\n0 0 1 1\r\n")),
            "no line is a layer line; no rule took line 2, which starts with "
            "\"Dear user\"");
}

// What the host writes reads as whole in every encoding; the executable
// running this test is no temp file.
TEST(ReadReport, SampleIsWholeAndAProgramIsNot) {
  const std::string sample = Sample();
  const struct {
    const char* name;
    std::string bytes;
    jwwgaibu::ReadEncoding encoding;
  } samples[] = {
      {"code page", sample, jwwgaibu::ReadEncoding::CodePage},
      {"UTF-8", SampleAsUtf8(), jwwgaibu::ReadEncoding::Utf8},
      {"UTF-16", SampleAsUtf16(), jwwgaibu::ReadEncoding::Utf16LE},
  };
  for (const auto& s : samples) {
    SCOPED_TRACE(s.name);
    TJGdata d;
    const ReadReport r = jwwgaibu::ReadTempBytes(d, s.bytes);
    EXPECT_EQ(r.verdict, ReadVerdict::Whole) << jwwgaibu::DescribeRead(r);
    EXPECT_EQ(r.encoding, s.encoding);
    EXPECT_EQ(r.lines, LinesOf(sample));
    EXPECT_EQ(r.untakenLines, 0u);
    EXPECT_EQ(r.replacements, 0u);
    EXPECT_EQ(r.TakenLines() + r.blankLines, r.lines);
    EXPECT_EQ(r.ruleLines[1], 1u);  // file=
    EXPECT_GT(r.LayerLines(), 16u);
    EXPECT_EQ(jwwgaibu::VerdictReason(r), "read to its end");
  }

  const fs::path exe = t318::sys::ExecutablePath().value_or({});
  ASSERT_FALSE(exe.empty());
  TJGdata d;
  const ReadReport program = jwwgaibu::ReadTempFile(d, exe);
  EXPECT_FALSE(program.error);
  EXPECT_EQ(program.verdict, ReadVerdict::NotATempFile);
  EXPECT_TRUE(program.Binary());
  EXPECT_GT(program.nulBytes, 0u);
}

// ReadTempFile is OpenTempFile with a report: the same fields, the same
// result.
TEST(ReadReport, ReadsAsOpenTempFileDoes) {
  testsupport::ScratchDir dir;
  for (const std::string& bytes :
       {Sample(), SampleAsUtf8(), SampleAsUtf16(), std::string("\x89PNG\0"s)}) {
    const fs::path file = dir.Write("JWC_TEMP.TXT", bytes);
    TJGdata opened, reported;
    ASSERT_TRUE(opened.OpenTempFile(file));
    ASSERT_FALSE(jwwgaibu::ReadTempFile(reported, file).error);
    EXPECT_EQ(opened.MojiCode, reported.MojiCode);
    EXPECT_EQ(testsupport::CountsByKind(opened),
              testsupport::CountsByKind(reported));
    EXPECT_EQ(opened.EntN, reported.EntN);
    for (int i = 0; i < 256; ++i) {
      EXPECT_EQ(opened.LayName[i], reported.LayName[i]);
      EXPECT_EQ(opened.LayStat[i], reported.LayStat[i]);
    }
    EXPECT_EQ(opened.ZumenFile, reported.ZumenFile);
    EXPECT_EQ(opened.CurFont, reported.CurFont);
  }
}

// A file that cannot be read says why, changes nothing but MojiCode, and
// OpenTempFile gives false for it.
TEST(ReadReport, ReasonsOfFilesThatCannotBeRead) {
  testsupport::ScratchDir dir;
  fs::create_directory(dir.path() / "folder");
  const struct {
    const char* name;
    fs::path path;
    std::errc reason;
  } cases[] = {
      {"missing", dir.path() / "JWC_TEMP.TXT",
       std::errc::no_such_file_or_directory},
      {"in a missing folder", dir.path() / "no" / "JWC_TEMP.TXT",
       std::errc::no_such_file_or_directory},
      {"a folder", dir.path() / "folder", std::errc::is_a_directory},
      {"a name too long", dir.path() / testsupport::TooLongName(),
       std::errc::filename_too_long},
      {"no name", fs::path(), std::errc::no_such_file_or_directory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata d;
    d.MojiCode = true;
    const ReadReport r = jwwgaibu::ReadTempFile(d, c.path);
    EXPECT_EQ(r.error, c.reason) << r.error.message();
    EXPECT_EQ(r.verdict, ReadVerdict::NotATempFile);
    EXPECT_EQ(r.lines, 0u);
    EXPECT_FALSE(d.MojiCode);
    EXPECT_EQ(d.EntN, 0);
    EXPECT_EQ(jwwgaibu::VerdictReason(r),
              "cannot be read: " + r.error.message());
    TJGdata opened;
    EXPECT_FALSE(opened.OpenTempFile(c.path));
  }
}

}  // namespace
