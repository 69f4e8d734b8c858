// A command file read back in the context of its drawing, and the verdict
// that tells a command file from a temp file.
#include <array>        // the rules only the host's files use
#include <string>       // std::string, std::to_string
#include <string_view>  // std::string_view

#include "JwwCommandFile.h"
#include "format/CommandFormat.h"
#include "sys/FileIO.h"
#include "sys/TextFile.h"
#include "text/LineBreaks.h"

namespace jwwgaibu {
namespace {

// The rules of the reader for lines that only the host writes: the drawing
// file, axis angle, group scales, sheet size, the four text-type lines, the
// colour table and the group and layer names. "bz" (9) and "hn" (10) are
// also written by tools (re-emission and S_Area), "lg" and "ly" (14, 15)
// are attribute commands.
constexpr std::array kTempFileRules{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13};

bool IsHostLine(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  return line == detail::keyword::kNoCommand ||
         line.starts_with(detail::keyword::kComment);
}

// The lines "hq" and "h#..." of a file in UTF-8 or the code page (both keep
// ASCII as it is); a UTF-16 file is never one the library wrote.
std::size_t HostLines(std::string_view bytes, const ReadReport& read) {
  if (read.encoding == ReadEncoding::Utf16LE ||
      read.encoding == ReadEncoding::Utf16BE)
    return 0;
  if (read.encoding == ReadEncoding::Utf8) bytes.remove_prefix(3);
  std::size_t count = 0, at = 0;
  while (at < bytes.size()) {
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
      ++end;
    if (IsHostLine(bytes.substr(at, end - at))) ++count;
    at = end + t318::text::BreakLength(bytes, end);
  }
  return count;
}

CommandVerdict VerdictOf(const CommandReport& c) {
  const ReadReport& r = c.read;
  const std::size_t untaken =
      r.untakenLines > c.hostLines ? r.untakenLines - c.hostLines : 0;
  if (r.error || r.lines == r.blankLines || r.Binary() ||
      untaken > r.TakenLines() + c.hostLines)
    return CommandVerdict::NotACommandFile;
  if (c.tempFileLines > 0) return CommandVerdict::TempFile;
  if (!r.endsWithBreak || r.brokenAtEnd) return CommandVerdict::PossiblyCut;
  return CommandVerdict::Whole;
}

CommandReport Completed(ReadReport read, const TJGdata& drawing,
                        std::string_view bytes) {
  CommandReport c;
  c.read = std::move(read);
  for (const int rule : kTempFileRules)
    c.tempFileLines += c.read.ruleLines[static_cast<std::size_t>(rule)];
  if (!c.read.error) c.hostLines = HostLines(bytes, c.read);
  c.expected = drawing.MojiCode ? ReadEncoding::Utf8 : ReadEncoding::CodePage;
  c.encodingAsExpected = !c.read.error && c.read.encoding == c.expected;
  c.verdict = VerdictOf(c);
  return c;
}

// "no rule took 3 of its 4 lines, the first line 1, which starts with ...".
std::string UntakenReason(const CommandReport& c) {
  const ReadReport& r = c.read;
  std::string reason = "no rule took " + std::to_string(r.untakenLines) +
                       " of its " + std::to_string(r.lines) + " lines";
  if (!r.firstUntaken.empty()) {
    const UntakenLine& first = r.firstUntaken.front();
    reason +=
        ", the first line " + std::to_string(first.number) +
        ", which starts with \"" +
        t318::sys::EncodeText(first.start, t318::text::TextEncoding::Utf8) +
        "\"";
  }
  return reason;
}

}  // namespace

void PrepareCommandRead(TJGdata& into, const TJGdata& drawing) {
  into.Mojisyu = drawing.Mojisyu;
  into.MojiCode = drawing.MojiCode;
  into.CurLGrp = drawing.CurLGrp;
  into.CurLay = drawing.CurLay;
  into.CurCol = drawing.CurCol;
  into.CurLtp = drawing.CurLtp;
  into.CurWid = drawing.CurWid;
  into.CurMjs = drawing.CurMjs;
  into.CurMjsW = drawing.CurMjsW;
  into.CurMjsH = drawing.CurMjsH;
  into.CurMjsD = drawing.CurMjsD;
  into.CurMjsC = drawing.CurMjsC;
  into.CurFont = drawing.CurFont;
  into.A_LGrp(drawing.CurLGrp);
  into.A_Lay(drawing.CurLay);
  into.A_Col(drawing.CurCol, 0);
  into.A_Ltp(drawing.CurLtp, 0);
  into.A_Wid(drawing.CurWid);
  into.A_Mjs(drawing.CurMjs, drawing.CurMjsW, drawing.CurMjsH, drawing.CurMjsD,
             drawing.CurMjsC, 0);
  into.A_Font(drawing.CurFont);
}

CommandReport ReadCommandBytes(TJGdata& into, const TJGdata& drawing,
                               std::string_view bytes) {
  PrepareCommandRead(into, drawing);
  return Completed(ReadTempBytes(into, bytes), drawing, bytes);
}

CommandReport ReadCommandFile(TJGdata& into, const TJGdata& drawing,
                              const std::filesystem::path& fn) {
  PrepareCommandRead(into, drawing);
  const t318::sys::ErrorOr<std::string> bytes = t318::sys::ReadFileBytes(fn);
  if (!bytes) {
    ReadReport read;
    read.error = bytes.error();
    into.MojiCode = false;  // as ReadTempFile leaves it for a missing file
    return Completed(std::move(read), drawing, {});
  }
  return Completed(ReadTempBytes(into, *bytes), drawing, *bytes);
}

std::string_view CommandVerdictName(CommandVerdict verdict) {
  switch (verdict) {
    case CommandVerdict::NotACommandFile:
      return "not a command file";
    case CommandVerdict::TempFile:
      return "a temp file";
    case CommandVerdict::PossiblyCut:
      return "possibly cut";
    case CommandVerdict::Whole:
      break;
  }
  return "whole";
}

std::string CommandVerdictReason(const CommandReport& c) {
  const ReadReport& r = c.read;
  switch (c.verdict) {
    case CommandVerdict::NotACommandFile:
      if (!r.error && r.lines == r.blankLines)
        return "it holds no line (a command file holds at least \"hq\")";
      if (r.error || r.Binary()) return VerdictReason(r);
      return UntakenReason(c);
    case CommandVerdict::TempFile:
      return "it holds " + std::to_string(c.tempFileLines) +
             " lines only the host writes (the drawing file, text types, "
             "colour table, group and layer names): a temp file";
    case CommandVerdict::PossiblyCut:
    case CommandVerdict::Whole:
      break;
  }
  std::string reason = "read to its end";
  if (r.brokenAtEnd)
    reason = "the last line (" + std::to_string(r.lastLine) +
             ") ends in a character cut off";
  else if (!r.endsWithBreak)
    reason = "the last line (" + std::to_string(r.lastLine) +
             ") ends without a line break";
  if (!c.encodingAsExpected)
    reason += std::string("; it came in ") +
              std::string(EncodingName(r.encoding)) + ", written for " +
              std::string(EncodingName(c.expected));
  return reason;
}

}  // namespace jwwgaibu
