// The two passes over a file's lines, on one walk: the first counts what
// every line adds, so that every list is allocated once, at its final
// length; the second applies the rule that takes each line. Also the
// choice of that rule and the decoding of the texts that the rules keep.
#include <algorithm>    // std::min, std::count
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint64_t
#include <string_view>  // std::string_view

#include "JwwEntities.h"
#include "read/FieldValues.h"
#include "read/Reader.h"
#include "read/RuleTable.h"
#include "read/UnitBytes.h"
#include "sys/MemoryHint.h"
#include "sys/TextFile.h"
#include "text/DecodeStep.h"
#include "text/LineBreaks.h"

namespace {

using jwwgaibu::detail::read::Find;
using jwwgaibu::detail::read::IsAscii;
using jwwgaibu::detail::read::Match;
using jwwgaibu::detail::read::SlotOf;
using t318::text::TextEncoding;

// The read part of the file goes back to the system in steps of this size.
constexpr std::size_t kReleaseStep = std::size_t{1} << 20;

// Calls line(rest, at) for the line that starts at `at`, with `rest` the
// text from there on; it handles the line and gives its length. The break
// after it is passed over, and a break at the very end opens no further
// line.
template <class Line>
void ForEachLine(std::string_view text, Line&& line) {
  std::size_t at = 0;
  while (at < text.size()) {
    at += line(text.substr(at), at);
    at += t318::text::BreakLength(text, at);
  }
}

// A list allocated at its final length is filled from end to end by this
// read, so its storage is worth large pages.
template <class T>
void HintFilled(std::vector<T>& list) {
  t318::sys::HintLargeRegion(list.data(), list.capacity() * sizeof(T));
}

}  // namespace

void TJGdata::Reader::Read(std::string_view text,
                           const std::function<void(std::size_t)>& released) {
  endsInCharacter =
      !text.empty() && static_cast<unsigned char>(text.back()) >= 0x80;
  Counts counts;
  counts.dimension = d.w_DimFl;
  ForEachLine(text, [&](std::string_view rest, std::size_t) {
    return TallyLine(rest, counts);
  });
  Plan(counts);
  static_assert(kRules<>.size() == jwwgaibu::kReadRuleCount,
                "the read report counts the lines of each rule");
  std::size_t done = 0;
  ForEachLine(text, [&](std::string_view rest, std::size_t at) {
    const std::size_t length = SplitLine(rest);
    ++facts_.lines;
    if (fields.Blank()) {
      ++facts_.blank;
    } else if (const Rule* rule = Choose(fields)) {
      ++facts_.byRule[static_cast<std::size_t>(rule->number)];
      rule->apply(*this, fields);
    } else {
      NoteUntaken(rest.substr(0, length));
    }
    if (fields.Controls() != 0) NoteControls();
    if (at + length - done >= kReleaseStep) released(done = at + length);
    return length;
  });
  Close();
}

std::size_t TJGdata::Reader::SplitLine(std::string_view rest) {
  const std::size_t length = fields.Split(rest);
  lastLine = length == rest.size();
  return length;
}

// A line whose first byte starts no keyword, a line of coordinates mostly,
// can only be taken by a rule without one, and those tell lines apart by
// their number of fields, which is counted without splitting the line.
std::size_t TJGdata::Reader::TallyLine(std::string_view rest, Counts& counts) {
  const auto first = static_cast<unsigned char>(rest[0]);
  const bool kept = first > ' ' && first != '"' && first != '=';
  const std::size_t slot = SlotOf(first);
  if (kept && kIndex<>.keywordless[slot]) {
    std::size_t length = 0;
    const int n = Fields::CountFields(rest, length);
    bool split = false;
    for (std::size_t k = kIndex<>.start[slot]; k < kIndex<>.start[slot + 1];
         ++k) {
      const Candidate& c = kIndex<>.tests[k];
      if (n < c.minCount || n > c.maxCount) continue;
      if (c.rule->keyword.match != Match::Any) {
        split = true;  // the rule looks into F0
      } else if (c.rule->tally != nullptr) {
        c.rule->tally(counts, fields);  // no such rule reads the fields
      }
      break;
    }
    if (!split) return length;
  }
  const std::size_t length = SplitLine(rest);
  const Rule* rule = fields.Blank() ? nullptr : Choose(fields);
  if (rule != nullptr && rule->tally != nullptr) rule->tally(counts, fields);
  return length;
}

void TJGdata::Reader::Plan(const Counts& counts) {
  std::size_t total = 0;
  jwwgaibu::ForEachKindList(d, [&](auto& list, int& count, int kind) {
    const std::size_t adding = counts.kinds[static_cast<std::size_t>(kind)];
    plans[static_cast<std::size_t>(kind)] =
        jwwgaibu::detail::PlanEntries(list, count, adding);
    HintFilled(list);
    total += adding;
  });
  plans[0] = jwwgaibu::detail::PlanEntries(d.EntNo, d.EntN, total);
  HintFilled(d.EntNo);
}

void TJGdata::Reader::Close() {
  jwwgaibu::ForEachKindList(d, [&](auto& list, int& count, int kind) {
    jwwgaibu::detail::ClosePlan(list, count,
                                plans[static_cast<std::size_t>(kind)]);
  });
  jwwgaibu::detail::ClosePlan(d.EntNo, d.EntN, plans[0]);
}

// The first rule that takes the line, or none. A rule whose keyword fits
// but whose field count does not lets the line go on down the list.
const TJGdata::Reader::Rule* TJGdata::Reader::Choose(const Fields& f) const {
  const std::string_view f0 = f[0];
  const std::size_t slot = f0.empty()
                               ? jwwgaibu::detail::read::kOtherFirstByte
                               : SlotOf(static_cast<unsigned char>(f0[0]));
  const std::uint64_t head = f.FirstBytes();
  const int n = f.Count();
  for (std::size_t k = kIndex<>.start[slot]; k < kIndex<>.start[slot + 1];
       ++k) {
    const Candidate& c = kIndex<>.tests[k];
    if (n < c.minCount || n > c.maxCount || f0.size() < c.minSize ||
        f0.size() > c.maxSize || (head & c.mask) != c.bytes)
      continue;
    if (c.search && !Searched(c, f0)) continue;
    return c.rule;
  }
  return nullptr;
}

bool TJGdata::Reader::Searched(const Candidate& c, std::string_view f0) const {
  switch (c.rule->keyword.match) {
    case Match::Contains:
      return HoldsWord(f0, c.word);
    case Match::Begins:
      return f0.starts_with(c.word);
    default:
      return f0 == c.word;
  }
}

void TJGdata::Reader::NoteUntaken(std::string_view line) {
  if (facts_.untaken++ < jwwgaibu::kUntakenLinesKept)
    facts_.firstUntaken.push_back({facts_.lines, LineStart(line)});
}

void TJGdata::Reader::NoteControls() {
  if (fields.Nuls() != 0 && facts_.nulBytes == 0)
    facts_.firstNulLine = facts_.lines;
  facts_.nulBytes += fields.Nuls();
  const std::size_t others = fields.Controls() - fields.Nuls();
  if (others != 0 && facts_.controlBytes == 0)
    facts_.firstControlLine = facts_.lines;
  facts_.controlBytes += others;
}

std::u16string TJGdata::Reader::LineStart(std::string_view line) const {
  // Enough bytes for the characters kept, cut where no character is cut
  // when the line has such a place.
  constexpr std::size_t kBytes = 4 * jwwgaibu::kUntakenStartLength;
  std::size_t cut = std::min(line.size(), kBytes);
  if (cut < line.size()) {
    std::size_t ascii = cut;
    while (ascii > 0 && static_cast<unsigned char>(line[ascii - 1]) >= 0x80)
      --ascii;
    if (ascii > 0) cut = ascii;
  }
  const std::string_view bytes = line.substr(0, cut);
  std::u16string start;
  switch (form) {
    case Form::Units:
      jwwgaibu::detail::read::AppendUnits(start, bytes);
      break;
    case Form::Utf8:
      t318::sys::AppendDecoded(start, bytes, TextEncoding::Utf8, true);
      break;
    case Form::Legacy:
      t318::sys::AppendDecoded(start, bytes, TextEncoding::Legacy, true);
      break;
  }
  std::size_t keep = std::min(start.size(), jwwgaibu::kUntakenStartLength);
  // Never half a surrogate pair.
  if (keep < start.size() && keep > 0 && start[keep - 1] >= 0xD800 &&
      start[keep - 1] <= 0xDBFF)
    --keep;
  start.resize(keep);
  for (char16_t& c : start) {
    if (c < 0x20) c = static_cast<char16_t>(0x2400 + c);  // its picture
    if (c == 0x7F) c = u'\u2421';
  }
  return start;
}

void TJGdata::Reader::AppendText(std::u16string& out,
                                 std::string_view part) const {
  const std::size_t found = AppendPieces(out, part);
  if (found == 0) return;
  if (facts_.replacements == 0) facts_.firstReplacementLine = facts_.lines;
  facts_.replacements += found;
}

std::size_t TJGdata::Reader::AppendPieces(std::u16string& out,
                                          std::string_view part) const {
  std::size_t found = 0;
  fields.ForEachPiece(part, [&](std::string_view piece, bool endsLine) {
    switch (form) {
      case Form::Units: {
        const std::size_t from = out.size();
        jwwgaibu::detail::read::AppendUnits(out, piece);
        found += static_cast<std::size_t>(
            std::count(out.begin() + static_cast<std::ptrdiff_t>(from),
                       out.end(), t318::text::kReplacement));
        break;
      }
      case Form::Utf8:
        found +=
            t318::sys::AppendDecoded(out, piece, TextEncoding::Utf8,
                                     lastLine && endsLine && endsInCharacter);
        break;
      case Form::Legacy:
        // The code page may be UTF-8, where a character cut off by the end
        // of the file decodes otherwise than one cut off by a next byte.
        found +=
            t318::sys::AppendDecoded(out, piece, TextEncoding::Legacy,
                                     lastLine && endsLine && endsInCharacter);
        break;
    }
  });
  return found;
}

// ASCII bytes decode to the same characters, but a match in the bytes might
// start in the second byte of a double-byte character: then the characters
// decide.
bool TJGdata::Reader::HoldsWord(std::string_view f0,
                                std::string_view word) const {
  if (f0.find(word) == std::string_view::npos) return false;
  if (IsAscii(f0)) return true;
  std::u16string chars;
  AppendPieces(chars, f0);  // looked at, not kept
  return Find(std::u16string_view(chars), word) != std::u16string_view::npos;
}
