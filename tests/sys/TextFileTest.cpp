// The text file layer: reading bytes, byte-order marks, decoding (whole and
// piece by piece into lines), encoding and writing.
#include <gtest/gtest.h>

#include <filesystem>  // folders
#include <string>      // std::string, std::u16string
#include <vector>      // std::vector

#ifndef _WIN32
#include <sys/stat.h>  // mkfifo
#endif

#include "TestSupport.h"
#include "support/NullDevice.h"
#include "sys/TextFile.h"

namespace fs = std::filesystem;
using t318::text::TextEncoding;
using testsupport::kNullDevice;
using testsupport::U16;
using testsupport::U8;

namespace {

using namespace std::string_literals;

// Readable code units for failure messages.
std::string Units(std::u16string_view text) {
  // A code unit becomes four hex digits and a space, so a surrogate pair shows as two groups:
  // U+1F600 prints as "D83D DE00 ". The mapping is one to one, so comparing two of these strings
  // is as strict as comparing the texts themselves.
  std::string out;
  for (const char16_t c : text) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

// The cast to unsigned char matters where plain char is signed: without it the byte FF would be
// widened to a negative int and print as FFFFFFFF.
std::string Hex(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    // Two digits, the space and the terminating NUL fill these four bytes exactly.
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
    out += buf;
  }
  return out;
}

// Takes the piecewise path through DecodeLines. The views are copied into owned strings, so the
// result does not depend on how long the reader keeps its buffer.
std::vector<std::u16string> Lines(std::string_view bytes, TextEncoding enc) {
  std::vector<std::u16string> lines;
  t318::sys::DecodeLines(
      bytes, enc, [&](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

// The reference for Lines: decodes the bytes at once and splits afterwards. The decoded temporary
// lives until the end of the full expression, so the views stay valid while the callback runs.
std::vector<std::u16string> SplitDecoded(std::string_view bytes,
                                         TextEncoding enc) {
  std::vector<std::u16string> lines;
  t318::text::ForEachLine(
      t318::sys::DecodeText(bytes, enc),
      [&](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(TextFileTest, ReadFileBytesReadsRegularFilesWhole) {
  testsupport::ScratchDir dir;
  // The s suffix keeps the NUL and what follows it; a plain literal would end after "a". The six
  // bytes must come back without newline translation.
  const std::string content = "a\0b\r\n\xFF"s;
  const auto file = dir.Write("f.bin", content);
  EXPECT_EQ(t318::sys::ReadFileBytes(file), content);
  // An empty file is a successful read of no bytes, distinct from the failures below, which hold
  // no value.
  EXPECT_EQ(t318::sys::ReadFileBytes(dir.Write("empty", "")), "");

  std::vector<fs::path> failing = {
      "",
      dir.path(),
      dir.path() / "missing",
      dir.path() / "no" / "such",
      kNullDevice,
  };
#ifndef _WIN32
  // Refused without waiting for a writer (Windows' pipes: windows_test).
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  failing.push_back(fifo);
#endif
  for (const auto& path : failing) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(t318::sys::ReadFileBytes(path).has_value());
  }
}

TEST(TextFileTest, DetectEncodingByByteOrderMark) {
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    std::size_t mark;
  };
  const Case cases[] = {
      {"", TextEncoding::Legacy, 0},
      {"abc", TextEncoding::Legacy, 0},
      {"\xEF\xBB\xBF", TextEncoding::Utf8, 3},
      {"\xEF\xBB\xBFx", TextEncoding::Utf8, 3},
      {"\xFF\xFEx\0"s, TextEncoding::Utf16LE, 2},
      {"\xFE\xFF\0x"s, TextEncoding::Utf16BE, 2},
      {"\xEF\xBB", TextEncoding::Legacy, 0},  // a truncated mark is text
      {"\xEF", TextEncoding::Legacy, 0},
      {"\xFF", TextEncoding::Legacy, 0},
      {"\xEF\xBBx", TextEncoding::Legacy, 0},
      {"x\xEF\xBB\xBF", TextEncoding::Legacy, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.bytes));
    // 99 is no possible mark length, so a call that leaves the output untouched fails even in the
    // cases that expect 0.
    std::size_t mark = 99;
    EXPECT_EQ(t318::text::DetectEncoding(c.bytes, mark), c.encoding);
    EXPECT_EQ(mark, c.mark);
  }
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
  std::u16string expected;
};

TEST(TextFileTest, DecodeTextReplacesWhatItCannotDecode) {
  // Inside a text, an undecodable UTF-8 sequence gives one U+FFFD per byte: E3 81 before "x" gives
  // two. The same two bytes at the end of the text count as one cut-off character and give one. In
  // the code page, a lead byte with a bad trail byte is replaced alone and the next byte is kept:
  // 82 20 gives U+FFFD and a space.
  const DecodeCase cases[] = {
      {"cp932 kana", "\x82\xA0\xB1", TextEncoding::Legacy, U16("あｱ")},
      {"cp932 ascii", "a\\~", TextEncoding::Legacy, u"a\\~"},
      {"cp932 kanji", "\x8A\xBF\x8E\x9A", TextEncoding::Legacy, U16("漢字")},
      {"cp932 invalid byte",
       "a\xFF"
       "b\x82\xA0",
       TextEncoding::Legacy, U16("a\uFFFDbあ")},
      {"cp932 bad trail byte", "\x82 x", TextEncoding::Legacy, U16("\uFFFD x")},
      {"cp932 cut lead byte", "a\x82", TextEncoding::Legacy, U16("a\uFFFD")},
      {"cp932 nul", "a\0b"s, TextEncoding::Legacy, u"a\0b"s},
      {"cp932 empty", "", TextEncoding::Legacy, u""},
      {"utf8", "a\xE3\x81\x82\xF0\x9F\x98\x80", TextEncoding::Utf8,
       U16("aあ\U0001F600")},
      {"utf8 nul", "a\0b"s, TextEncoding::Utf8, u"a\0b"s},
      {"utf8 overlong", "\xC0\xAFx", TextEncoding::Utf8, U16("\uFFFD\uFFFDx")},
      // "/" in three and four bytes: never the character itself.
      {"utf8 overlong of three bytes", "\xE0\x80\xAFx", TextEncoding::Utf8,
       U16("\uFFFD\uFFFD\uFFFDx")},
      {"utf8 overlong of four bytes", "\xF0\x80\x80\xAFx", TextEncoding::Utf8,
       U16("\uFFFD\uFFFD\uFFFD\uFFFDx")},
      {"utf8 lone continuation", "\x80x", TextEncoding::Utf8, U16("\uFFFDx")},
      {"utf8 encoded surrogate", "\xED\xA0\x80", TextEncoding::Utf8,
       U16("\uFFFD\uFFFD\uFFFD")},
      {"utf8 above U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Utf8,
       U16("\uFFFD\uFFFD\uFFFD\uFFFD")},
      {"utf8 cut inside", "\xE3\x81x", TextEncoding::Utf8,
       U16("\uFFFD\uFFFDx")},
      {"utf8 cut at the end", "x\xE3\x81", TextEncoding::Utf8, U16("x\uFFFD")},
      {"utf16le", "a\0\x42\x30\x3D\xD8\x00\xDE"s, TextEncoding::Utf16LE,
       U16("aあ\U0001F600")},
      {"utf16be", "\0a\x30\x42"s, TextEncoding::Utf16BE, U16("aあ")},
      {"utf16le odd byte", "a\0b"s, TextEncoding::Utf16LE, U16("a\uFFFD")},
      {"utf16be odd byte", "\0a\0"s, TextEncoding::Utf16BE, U16("a\uFFFD")},
      {"utf16 nul", "\0\0"s, TextEncoding::Utf16LE, u"\0"s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Units(t318::sys::DecodeText(c.bytes, c.encoding)),
              Units(c.expected));
    // Piecewise decoding agrees with decoding at once.
    const auto lines = Lines(c.bytes, c.encoding);
    // The table holds no line breaks, so a text comes back as a single line. Empty input gives no
    // line at all rather than one empty line.
    if (c.expected.empty()) {
      EXPECT_TRUE(lines.empty());
    } else {
      // Must be an ASSERT: it leaves the test before lines[0] is read from an empty vector.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(Units(lines[0]), Units(c.expected));
    }
  }
}

// A piece cut out of a text before a byte that belongs to no character
// decodes as it does inside the whole text, and at the text's end as the
// whole text ends.
TEST(TextFileTest, AppendDecodedDecodesAPieceAsInsideTheWholeText) {
  // A second byte in code page 932 can equal an ASCII character: 95 5C ends in the code of a
  // backslash. Such pieces decode correctly only when bytes are taken pair by pair.
  const struct {
    const char* name;
    std::string piece;
    TextEncoding encoding;
  } cases[] = {
      {"ascii", "ab~\\", TextEncoding::Utf8},
      {"utf8 text", "\xE9\x85\x8D\xF0\x9F\x98\x80", TextEncoding::Utf8},
      {"utf8 two of three bytes", "a\xE3\x81", TextEncoding::Utf8},
      {"utf8 one of four bytes", "\xF0", TextEncoding::Utf8},
      {"utf8 three of four bytes", "\xF0\x9F\x98", TextEncoding::Utf8},
      {"utf8 stray continuations", "\x80\xBF", TextEncoding::Utf8},
      {"cp932 text", "\x94\x7A\x92\x75\xCC\xDF", TextEncoding::Legacy},
      {"cp932 trail bytes like ascii", "\x95\x5C\x83\x5C\x94\x5C\x82\x6C",
       TextEncoding::Legacy},
      {"cp932 lead byte cut off", "a\x94", TextEncoding::Legacy},
      {"cp932 unassigned pair", "\x85\x66", TextEncoding::Legacy},
      {"cp932 undecodable bytes", "\x80\xA0\xFD", TextEncoding::Legacy},
  };
  for (const auto& c : cases) {
    // These bytes are below 0x40, so they can be neither a UTF-8 continuation byte nor the second
    // byte of a code page 932 pair. They can never complete a character that the piece leaves
    // open.
    for (const std::string after : {" ", "\t", "\"", "=", "\x01", "\r", "\n"}) {
      SCOPED_TRACE(std::string(c.name) + " before " + Hex(after));
      // Text already in the output has to survive, since the call appends.
      std::u16string got = u"kept";
      // False says that more text follows. For "a", E3, 81 that means two U+FFFD after the "a", as
      // inside a text, where the call with true below gives one.
      t318::sys::AppendDecoded(got, c.piece, c.encoding, false);
      // The following byte is ASCII, so its value is also its UTF-16 code unit and needs no
      // decoding.
      got += static_cast<char16_t>(after[0]);
      got += u'x';
      EXPECT_EQ(Units(got),
                Units(u"kept" + t318::sys::DecodeText(c.piece + after + "x",
                                                      c.encoding)));
    }
    SCOPED_TRACE(std::string(c.name) + " at the end");
    std::u16string got;
    t318::sys::AppendDecoded(got, c.piece, c.encoding, true);
    EXPECT_EQ(Units(got), Units(t318::sys::DecodeText(c.piece, c.encoding)));
  }
}

TEST(TextFileTest, DecodeLinesSplitsAtEveryKindOfBreak) {
  using V = std::vector<std::u16string>;
  // A break ends a line instead of separating two, so "a\r\n" is one line and "\n" is one empty
  // line. CR followed by LF counts once: in "a\r\r\nb" the first CR ends "a", and the second CR
  // with its LF ends an empty line.
  const std::pair<std::string, V> cases[] = {
      {"", V{}},
      {"a", V{u"a"}},
      {"a\r\n", V{u"a"}},
      {"a\r\nb", V{u"a", u"b"}},
      {"a\rb\nc\r\nd", V{u"a", u"b", u"c", u"d"}},
      {"\n", V{u""}},
      {"\r\n\r\n", V{u"", u""}},
      {"a\n\nb\n", V{u"a", u"", u"b"}},
      {"a\r\r\nb", V{u"a", u"", u"b"}},
      {"a\n\rb", V{u"a", u"", u"b"}},  // LF CR is two breaks
      {"a\r", V{u"a"}},
      {" x \t", V{u" x \t"}},
  };
  for (const auto& [bytes, expected] : cases) {
    SCOPED_TRACE(Hex(bytes));
    // The inputs are plain ASCII, so both decoders must give the same lines.
    for (const auto enc : {TextEncoding::Legacy, TextEncoding::Utf8}) {
      EXPECT_EQ(Lines(bytes, enc), expected);
      EXPECT_EQ(SplitDecoded(bytes, enc), expected);
    }
  }
  // UTF-16 breaks are code units, not bytes.
  EXPECT_EQ(Lines("a\0\r\0\n\0\x0A\x30"s, TextEncoding::Utf16LE),
            (V{u"a", U16("\u300A")}));
}

// The reader decodes in pieces of this many bytes.
constexpr std::size_t kPiece = 256 * 1024;

TEST(TextFileTest, DecodeLinesJoinsWhatStraddlesAPieceBoundary) {
  // With before = 2, the bytes E3 81 end the first piece and 82 starts the second, so the decoder
  // has to carry the open character over.
  struct Case {
    const char* name;
    TextEncoding encoding;
    std::string atBoundary;  // placed so that it straddles the boundary
    std::size_t before;      // bytes of it before the boundary
  };
  const Case cases[] = {
      {"CR LF", TextEncoding::Utf8, "\r\n", 1},
      {"CR LF cp932", TextEncoding::Legacy, "\r\n", 1},
      {"CR at the end of a piece", TextEncoding::Utf8, "\rz", 1},
      {"3-byte UTF-8, 1 before", TextEncoding::Utf8, "\xE3\x81\x82", 1},
      {"3-byte UTF-8, 2 before", TextEncoding::Utf8, "\xE3\x81\x82", 2},
      {"4-byte UTF-8, 3 before", TextEncoding::Utf8, "\xF0\x9F\x98\x80", 3},
      {"cp932 pair", TextEncoding::Legacy, "\x82\xA0", 1},
      {"utf16 pair", TextEncoding::Utf16LE, "\x3D\xD8\x00\xDE", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines of varied length up to the first boundary, the case across it,
    // then one line longer than two pieces.
    const bool wide = c.encoding == TextEncoding::Utf16LE;
    const std::string newline = wide ? "\n\0"s : "\n";
    const std::string letter = wide ? "q\0"s : "q";
    std::string bytes;
    // Line lengths run 1, 8, 15 and so on, wrapping at 300, so breaks do not fall at regular
    // offsets. The loop overshoots, and the resize below cuts back to the exact position.
    for (std::size_t len = 1; bytes.size() < kPiece - c.before; len += 7) {
      for (std::size_t k = 0; k < len % 300; ++k) bytes += letter;
      bytes += newline;
    }
    // In the UTF-16 case this size is even, so the cut never splits a code unit.
    bytes.resize(kPiece - c.before);
    bytes += c.atBoundary;
    // These are bytes, not letters: read as UTF-16 they pair up to U+7979, which is neither a
    // break nor a replacement character.
    bytes += std::string(2 * kPiece, 'y');
    bytes += wide ? "\n\0y\0"s : "\ny";

    const auto lines = Lines(bytes, c.encoding);
    EXPECT_EQ(lines, SplitDecoded(bytes, c.encoding));
    // Both paths could agree on the same wrong result. The input is valid throughout, so a single
    // U+FFFD means a character was torn at a boundary.
    std::size_t replaced = 0;
    for (const auto& line : lines)
      for (const char16_t u : line) replaced += u == 0xFFFD;
    EXPECT_EQ(replaced, 0u);
  }
}

TEST(TextFileTest, DecodeLinesAgreesWithDecodeTextOnLongMixedInput) {
  // Several pieces of mixed lines, invalid bytes and all kinds of break.
  const std::string unit =
      "hrgb 1 2 3\r\n\xE3\x81\x82\xFF\rline\n\n\xF0\x9F\x98\x80x\r\n";
  // The unit is 30 bytes long and 262144 leaves a remainder of 4, so the three boundaries fall 4,
  // 8 and 12 bytes into a unit rather than at one repeated spot.
  std::string bytes;
  while (bytes.size() < 3 * kPiece + 17) bytes += unit;
  bytes += "\xE3";  // cut off at the very end
  // Under the code page the UTF-8 bytes mean something else or nothing, so the test asks for
  // agreement of the two paths, not for a certain text.
  for (const auto enc : {TextEncoding::Utf8, TextEncoding::Legacy}) {
    EXPECT_EQ(Lines(bytes, enc), SplitDecoded(bytes, enc));
  }
}

TEST(TextFileTest, EncodeTextWritesQuestionMarksForWhatItCannotHold) {
  struct Case {
    const char* name;
    std::u16string text;
    TextEncoding encoding;
    std::string expected;
  };
  const std::u16string high(1, char16_t(0xD83D));
  const std::u16string low(1, char16_t(0xDE00));
  // One question mark stands for one character, not one code unit: the emoji's two units give a
  // single "?", while lone surrogates give one each. UTF-8 output uses "?" for them too, and
  // carries no byte-order mark.
  const Case cases[] = {
      {"utf8", U16("aあ\U0001F600"), TextEncoding::Utf8,
       "a\xE3\x81\x82\xF0\x9F\x98\x80"},
      {"utf8 nul", u"a\0b"s, TextEncoding::Utf8, "a\0b"s},
      {"utf8 lone high", u"a" + high + u"b", TextEncoding::Utf8, "a?b"},
      {"utf8 lone low", low + u"b", TextEncoding::Utf8, "?b"},
      {"utf8 high at the end", u"a" + high, TextEncoding::Utf8, "a?"},
      {"cp932", U16("aあｱ漢\\~"), TextEncoding::Legacy,
       "a\x82\xA0\xB1\x8A\xBF\\~"},
      {"cp932 nul", u"a\0b"s, TextEncoding::Legacy, "a\0b"s},
      {"cp932 lacks U+0101", U16("x\u0101y"), TextEncoding::Legacy, "x?y"},
      {"cp932 emoji is one character", U16("x\U0001F600y"),
       TextEncoding::Legacy, "x?y"},
      {"cp932 lone surrogates", low + u"x" + high + u"y" + high,
       TextEncoding::Legacy, "?x?y?"},
      {"cp932 empty", u"", TextEncoding::Legacy, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(t318::sys::EncodeText(c.text, c.encoding)), Hex(c.expected));
  }
}

TEST(TextFileTest, EncodedTextDecodesBack) {
  // The code page must hold every character used here, or the Legacy round would return question
  // marks. CR LF and the NUL have to pass unchanged.
  const std::u16string text = U16("lyn 0 \"図面 ｱｲｳ abc\"\r\n") + u"\0end"s;
  for (const auto enc : {TextEncoding::Legacy, TextEncoding::Utf8,
                         TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
    SCOPED_TRACE(static_cast<int>(enc));
    EXPECT_EQ(
        Units(t318::sys::DecodeText(t318::sys::EncodeText(text, enc), enc)),
        Units(text));
  }
  // A long text with characters the code page lacks spread through it.
  std::u16string longText;
  std::string expected;
  // A round adds five code units and five bytes, 250,000 of each in the end, with a replacement
  // twice per round.
  for (int i = 0; i < 50000; ++i) {
    longText += U16("あ\U0001F600b\u0101");
    expected += "\x82\xA0?b?";
  }
  // Compared with == inside EXPECT_TRUE so that a failure does not print both long strings.
  EXPECT_TRUE(t318::sys::EncodeText(longText, TextEncoding::Legacy) ==
              expected);
}

TEST(TextFileTest, WriteFileBytesWritesEveryByte) {
  testsupport::ScratchDir dir;
  // The old content has 27 bytes and the new one 8, so a write that did not truncate would leave a
  // tail behind.
  const auto file = dir.Write("out.txt", "an older and longer content");
  const std::string bytes = "\xEF\xBB\xBFhq\r\n\0"s;
  // The result is an error code, so false means success.
  EXPECT_FALSE(t318::sys::WriteFileBytes(file, bytes));
  EXPECT_EQ(dir.Read("out.txt"), bytes);
  EXPECT_FALSE(t318::sys::WriteFileBytes(dir.path() / "empty", ""));
  EXPECT_EQ(dir.Read("empty"), "");
}

TEST(TextFileTest, WriteFileBytesFailsWithoutLeavingAFile) {
  testsupport::ScratchDir dir;
  const fs::path missingFolder = dir.path() / "missing" / "out.txt";
  EXPECT_EQ(t318::sys::WriteFileBytes(missingFolder, "hq\r\n"),
            std::errc::no_such_file_or_directory);
  // The missing parent folder must not be created on the way to the failure.
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));

  // A folder under the name is neither written nor removed.
  EXPECT_EQ(t318::sys::WriteFileBytes(dir.path(), "hq\r\n"),
            std::errc::is_a_directory);
  EXPECT_TRUE(fs::is_directory(dir.path()));
  EXPECT_EQ(t318::sys::WriteFileBytes("", "hq\r\n"),
            std::errc::invalid_argument);
}

#ifndef _WIN32
TEST(TextFileTest, WriteFileBytesToAFullDeviceFailsAndLeavesTheDevice) {
  // Checked first, because without the device the write below would try to create an ordinary file
  // under that name.
  ASSERT_TRUE(fs::is_character_file("/dev/full"));
  // Four bytes may sit in a buffer until it is flushed or the file is closed, so an error that
  // appears only then has to be reported as well.
  EXPECT_EQ(t318::sys::WriteFileBytes("/dev/full", "hq\r\n"),
            std::errc::no_space_on_device);
  // Removing the output after a failed write must be limited to regular files; with enough rights
  // it would delete the device node.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}
#endif

}  // namespace
