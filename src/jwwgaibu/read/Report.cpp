// The read report's verdict from its facts, and the report in words.
#include <numeric>      // std::accumulate
#include <string>       // std::string, std::to_string
#include <string_view>  // std::string_view

#include "JwwReadReport.h"
#include "read/Reader.h"
#include "sys/TextFile.h"

namespace jwwgaibu {
namespace {

// Rules 1 to 11 read the header, 12 to 15 the layers.
constexpr std::size_t kFirstHeaderRule = 1, kLastHeaderRule = 11;
// These bounds are rule numbers from the list in RuleTable.h, so adding, removing or moving a rule
// among the first fifteen means changing them here too.
constexpr std::size_t kFirstLayerRule = 12, kLastLayerRule = 15;

// Both ends are included: first 12 and last 15 add up elements 12, 13, 14 and 15, hence the last +
// 1 for the end iterator. The caller keeps last below the size of ruleLines. The typed zero makes
// the sum run in std::size_t instead of int.
std::size_t LinesOf(const ReadReport& r, std::size_t first, std::size_t last) {
  return std::accumulate(
      r.ruleLines.begin() + static_cast<std::ptrdiff_t>(first),
      r.ruleLines.begin() + static_cast<std::ptrdiff_t>(last + 1),
      std::size_t{0});
}

std::string Utf8(std::u16string_view text) {
  return t318::sys::EncodeText(text, t318::text::TextEncoding::Utf8);
}

std::string Number(std::size_t n) { return std::to_string(n); }

// "line 3, which starts with "abc"" for the first line no rule took.
std::string FirstUntaken(const ReadReport& r) {
  // An empty result tells VerdictReason that there is no such line to mention.
  if (r.firstUntaken.empty()) return {};
  const UntakenLine& line = r.firstUntaken.front();
  return "line " + Number(line.number) + ", which starts with \"" +
         Utf8(line.start) + "\"";
}

}  // namespace

std::size_t ReadReport::HeaderLines() const {
  return LinesOf(*this, kFirstHeaderRule, kLastHeaderRule);
}
std::size_t ReadReport::LayerLines() const {
  return LinesOf(*this, kFirstLayerRule, kLastLayerRule);
}
// Starts at 1 because rules are numbered from 1; element 0 belongs to no rule.
std::size_t ReadReport::TakenLines() const {
  return LinesOf(*this, 1, kReadRuleCount);
}
// One NUL byte is enough, while other control bytes are allowed up to one per full hundred lines.
// The division rounds down: 250 lines allow 2 and a third makes the file binary, and below 100
// lines a single one does.
bool ReadReport::Binary() const {
  return nulBytes > 0 || controlBytes > lines / 100;
}

// The tests for a foreign file come first, so a missing final line break matters only once the
// content looks right. Equal numbers of taken and untaken lines still pass. VerdictReason repeats
// these tests, so a change here needs the same change there.
ReadVerdict detail::VerdictOf(const ReadReport& r) {
  if (r.error || r.Binary() || r.HeaderLines() == 0 || r.LayerLines() == 0 ||
      r.untakenLines > r.TakenLines())
    return ReadVerdict::NotATempFile;
  if (!r.endsWithBreak || r.brokenAtEnd) return ReadVerdict::PossiblyCut;
  return ReadVerdict::Whole;
}

std::string_view VerdictName(ReadVerdict verdict) {
  switch (verdict) {
    case ReadVerdict::NotATempFile:
      return "not a temp file";
    case ReadVerdict::PossiblyCut:
      return "possibly cut";
    case ReadVerdict::Whole:
      break;
  }
  return "whole";
}

std::string_view EncodingName(ReadEncoding encoding) {
  switch (encoding) {
    case ReadEncoding::Utf8:
      return "UTF-8 with byte-order mark";
    case ReadEncoding::Utf16LE:
      return "UTF-16 little-endian with byte-order mark";
    case ReadEncoding::Utf16BE:
      return "UTF-16 big-endian with byte-order mark";
    case ReadEncoding::CodePage:
      break;
  }
  return "code page (no byte-order mark)";
}

// Works from the facts, not from r.verdict, and returns at the first test that holds; the tests
// must therefore keep the order of VerdictOf for the words to fit the verdict.
std::string VerdictReason(const ReadReport& r) {
  if (r.error) return "cannot be read: " + r.error.message();
  const std::string untaken = FirstUntaken(r);
  const std::string also = untaken.empty() ? "" : "; no rule took " + untaken;
  if (r.nulBytes > 0)
    return "it holds NUL bytes (the first in line " + Number(r.firstNulLine) +
           "): a binary file";
  // With NUL bytes ruled out above, Binary() can hold here only through the share of control
  // bytes.
  if (r.Binary())
    return "it holds " + Number(r.controlBytes) +
           " control bytes (the first in line " + Number(r.firstControlLine) +
           "): a binary file";
  // Also true for input without lines, as 0 equals 0. It stands before the header test, which
  // would give a less exact reason.
  if (r.lines == r.blankLines) return "it holds no line to read";
  if (r.HeaderLines() == 0) return "no line is a header line" + also;
  if (r.LayerLines() == 0) return "no line is a layer line" + also;
  if (r.untakenLines > r.TakenLines())
    return "no rule took " + Number(r.untakenLines) + " of its " +
           Number(r.lines) + " lines, the first " + untaken;
  // Tested before the missing line break, since the cut character is the more precise finding.
  if (r.brokenAtEnd)
    return "the last line (" + Number(r.lastLine) +
           ") ends in a character cut off";
  if (!r.endsWithBreak)
    return "the last line (" + Number(r.lastLine) +
           ") ends without a line break";
  return "read to its end";
}

std::string DescribeRead(const ReadReport& r) {
  std::string out;
  const auto line = [&](std::string_view name, const std::string& value) {
    out.append(name).append(": ").append(value).append("\n");
  };
  // The verdict is taken as stored in the report, so it must be set before this call.
  line("verdict",
       std::string(VerdictName(r.verdict)) + " (" + VerdictReason(r) + ")");
  if (r.error) return out;
  line("encoding", std::string(EncodingName(r.encoding)));
  line("bytes", Number(static_cast<std::size_t>(r.bytes)));
  line("lines", Number(r.lines) + " (" + Number(r.blankLines) + " blank)");
  line("taken", Number(r.TakenLines()) + " (header " + Number(r.HeaderLines()) +
                    ", layers " + Number(r.LayerLines()) + ")");
  std::string rules;
  // Rules that took no line are skipped, giving for example "1:1 12:16 42:300".
  for (std::size_t k = 1; k < r.ruleLines.size(); ++k) {
    if (r.ruleLines[k] == 0) continue;
    if (!rules.empty()) rules += ' ';
    rules += Number(k) + ":" + Number(r.ruleLines[k]);
  }
  line("by rule", rules.empty() ? "none" : rules);
  line("no rule took", Number(r.untakenLines));
  for (const UntakenLine& u : r.firstUntaken) {
    // Appended, not added up: GCC 12 warns wrongly of "x" + std::string.
    std::string quoted(1, '"');
    quoted.append(Utf8(u.start)).push_back('"');
    line("  line " + Number(u.number), quoted);
  }
  // The line number is shown only for a count above zero, as there is no first line otherwise.
  const auto first = [](std::size_t count, std::size_t at) {
    return Number(count) +
           (count > 0 ? " (first in line " + Number(at) + ")" : std::string());
  };
  line("undecodable characters", first(r.replacements, r.firstReplacementLine));
  line("NUL bytes", first(r.nulBytes, r.firstNulLine));
  line("control bytes", first(r.controlBytes, r.firstControlLine));
  line("last line", Number(r.lastLine) +
                        (r.endsWithBreak ? ", ends with a line break"
                                         : ", ends without a line break") +
                        (r.brokenAtEnd ? ", in a character cut off" : ""));
  return out;
}

}  // namespace jwwgaibu
