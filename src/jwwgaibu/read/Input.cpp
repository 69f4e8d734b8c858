// The input of the reader: a temp file from disk or its bytes from memory,
// its encoding from the byte-order mark, UTF-16 turned into bytes that the
// rules can read, the file's storage handed back as the records grow, and
// what the read found about the input as a whole.
#include <algorithm>    // std::min
#include <cstddef>      // std::size_t
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "JwwReadReport.h"
#include "MyFunc.h"
#include "read/Reader.h"
#include "read/UnitBytes.h"
#include "sys/FileBuffer.h"
#include "sys/TextFile.h"
#include "text/DecodeStep.h"

namespace {

using t318::text::TextEncoding;

// UTF-16 text's lines as the bytes the reader reads. `decoded(n)` learns
// that the first n bytes of `units` have been converted.
template <class Decoded>
std::string UnitBytes(std::string_view units, TextEncoding encoding,
                      Decoded&& decoded) {
  std::string text;
  text.reserve(units.size() / 2 + 16);
  t318::sys::DecodeLines(
      units, encoding,
      [&](std::u16string_view line) {
        jwwgaibu::detail::read::AppendUnitBytes(text, line);
        text += '\n';
      },
      decoded);
  return text;
}

jwwgaibu::ReadEncoding EncodingOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return jwwgaibu::ReadEncoding::Utf8;
    case TextEncoding::Utf16LE:
      return jwwgaibu::ReadEncoding::Utf16LE;
    case TextEncoding::Utf16BE:
      return jwwgaibu::ReadEncoding::Utf16BE;
    case TextEncoding::Legacy:
      break;
  }
  return jwwgaibu::ReadEncoding::CodePage;
}

// Whether `text` (after its mark) ends with a line break, and whether its
// last line ends in a character cut off. Only the end of the last line is
// decoded, from a byte that begins a character.
void NoteEnd(jwwgaibu::ReadReport& report, std::string_view text,
             TextEncoding encoding) {
  const bool units =
      encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
  const std::size_t width = units ? 2 : 1;
  const auto unitAt = [&](std::size_t i) -> char16_t {
    if (!units) return static_cast<unsigned char>(text[i]);
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(text[i + 1]);
    return static_cast<char16_t>(
        encoding == TextEncoding::Utf16LE ? a | b << 8 : a << 8 | b);
  };
  const std::size_t whole = text.size() / width * width;
  const auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n'; };
  report.endsWithBreak =
      whole == text.size() && whole > 0 && isBreak(unitAt(whole - width));
  if (report.endsWithBreak || text.empty()) return;
  // A byte below 0x40 is part of no multi-byte character in UTF-8 or the
  // code page, so decoding may start after it; a line of binary bytes
  // without one is decoded from near its end.
  constexpr std::size_t kTail = 64;
  const std::size_t limit = whole > kTail ? (whole - kTail) / width * width : 0;
  std::size_t start = whole;
  while (start > limit && !isBreak(unitAt(start - width)) &&
         (units || unitAt(start - width) >= 0x40))
    start -= width;
  const std::string_view last = text.substr(start);
  const std::u16string chars = t318::sys::DecodeText(last, encoding);
  // A U+FFFD at the end that the bytes do not spell out themselves.
  const std::string_view spelled =
      encoding == TextEncoding::Utf8      ? "\xEF\xBF\xBD"
      : encoding == TextEncoding::Utf16LE ? std::string_view("\xFD\xFF", 2)
      : encoding == TextEncoding::Utf16BE ? std::string_view("\xFF\xFD", 2)
                                          : std::string_view();
  report.brokenAtEnd =
      whole != text.size() ||
      (!chars.empty() && chars.back() == t318::text::kReplacement &&
       (spelled.empty() || !last.ends_with(spelled)));
}

}  // namespace

// Reads a temp file's content into `d` and reports what the lines held.
// `released(n)` learns that the first n bytes of `bytes` will not be looked
// at again, so that a caller holding a file can hand them back to the
// system as the records grow and a large drawing never holds its whole
// file and all its records at once. A friend of TJGdata, whose reader is
// private.
struct jwwgaibu::detail::ReaderAccess {
  template <class Released>
  static jwwgaibu::ReadReport ReadTemp(TJGdata& d, std::string_view bytes,
                                       Released&& released) {
    using TempReader = TJGdata::Reader;
    using Form = typename TempReader::Form;
    std::size_t markLength = 0;
    const TextEncoding encoding = t318::text::DetectEncoding(bytes, markLength);
    d.MojiCode = encoding == TextEncoding::Utf8;
    markLength = std::min(markLength, bytes.size());
    std::string_view text = bytes.substr(markLength);

    jwwgaibu::ReadReport report;
    report.encoding = EncodingOf(encoding);
    report.bytes = bytes.size();
    // The end is looked at before the first bytes go back to the system.
    NoteEnd(report, text, encoding);

    const auto take = [&](const TempReader& reader) {
      const typename TempReader::Facts& facts = reader.facts();
      report.lines = facts.lines;
      report.blankLines = facts.blank;
      report.ruleLines = facts.byRule;
      report.untakenLines = facts.untaken;
      report.firstUntaken = facts.firstUntaken;
      report.replacements = facts.replacements;
      report.firstReplacementLine = facts.firstReplacementLine;
      report.nulBytes = facts.nulBytes;
      report.firstNulLine = facts.firstNulLine;
      report.controlBytes = facts.controlBytes;
      report.firstControlLine = facts.firstControlLine;
      report.lastLine = facts.lines;
    };
    if (encoding == TextEncoding::Utf16LE ||
        encoding == TextEncoding::Utf16BE) {
      const std::string converted = UnitBytes(
          text, encoding,
          [&](std::size_t decoded) { released(markLength + decoded); });
      released(bytes.size());  // all converted: the units are not needed
      TempReader reader(d, Form::Units);
      reader.Read(converted, [](std::size_t) {});
      take(reader);
    } else {
      TempReader reader(
          d, encoding == TextEncoding::Utf8 ? Form::Utf8 : Form::Legacy);
      reader.Read(text, [&](std::size_t read) { released(markLength + read); });
      take(reader);
    }
    report.verdict = jwwgaibu::detail::VerdictOf(report);
    return report;
  }
};

jwwgaibu::ReadReport jwwgaibu::ReadTempBytes(TJGdata& data,
                                             std::string_view bytes) {
  return detail::ReaderAccess::ReadTemp(data, bytes, [](std::size_t) {});
}

jwwgaibu::ReadReport jwwgaibu::ReadTempFile(TJGdata& data,
                                            const std::filesystem::path& fn) {
  data.MojiCode = false;
  t318::sys::ErrorOr<t318::sys::FileBuffer> file =
      t318::sys::FileBuffer::Read(fn);
  if (!file) {
    ReadReport report;
    report.error = file.error();
    return report;
  }
  return detail::ReaderAccess::ReadTemp(
      data, file->bytes(),
      [&](std::size_t read) { file->ReleaseBefore(read); });
}

bool TJGdata::OpenTempFile(const std::filesystem::path& fn) {
  return !jwwgaibu::ReadTempFile(*this, fn).error;
}
