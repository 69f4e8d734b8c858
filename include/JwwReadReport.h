// What a read of a temp file found: the reason a file could not be read,
// its encoding, what the rules took and left, signs of a binary or cut file,
// and the verdict that a tool acts on.
#pragma once

#include <array>         // lines by rule
#include <cstddef>       // std::size_t
#include <cstdint>       // std::uint64_t
#include <filesystem>    // std::filesystem::path
#include <string>        // std::string, std::u16string
#include <string_view>   // std::string_view
#include <system_error>  // std::error_code
#include <vector>        // the first lines no rule took

#include "JwwGaibu.h"

/// @file
/// @brief A report of every read of a temp file, beside `TJGdata`.
///
/// `TJGdata::OpenTempFile` says only whether a file could be opened: a PNG,
/// an empty file or a drawing cut in the middle all read "successfully".
/// `ReadTempFile` reads exactly as `OpenTempFile` does, with the same effect
/// on every field of `TJGdata`, and also returns a `ReadReport` of what it
/// read, ending in a `ReadVerdict`:
///
/// @code
/// TJGdata jg;
/// const jwwgaibu::ReadReport report = jwwgaibu::ReadTempFile(jg, file);
/// if (report.verdict != jwwgaibu::ReadVerdict::Whole) {
///   std::cerr << jwwgaibu::DescribeRead(report) << '\n';
///   return 1;
/// }
/// @endcode

namespace jwwgaibu {

/// The number of rules of the reader; rule numbers run from 1 to this.
/// Rules 1 to 11 read the header lines ("file=", "hk", "hs", "hzs", "hcw",
/// "hch", "hcd", "hcc", "bz", "hn", "hrgb"), 12 to 15 the layer lines
/// ("lgn", "lyn", "lg", "ly"), 16 to 28 the attribute, mode and indexed-point
/// lines, 29 to 42 the entity lines (42: a line of four coordinates).
inline constexpr int kReadRuleCount = 42;

/// How many of the lines no rule took a report keeps, with their start.
inline constexpr std::size_t kUntakenLinesKept = 5;

/// How many characters of a line no rule took a report keeps.
inline constexpr std::size_t kUntakenStartLength = 40;

/// The encoding a temp file was read in, chosen by its byte-order mark.
enum class ReadEncoding {
  CodePage,  ///< no byte-order mark: the code page (CP932; on Windows the
             ///< system's ANSI code page), whatever the bytes hold
  Utf8,      ///< UTF-8 after the mark EF BB BF
  Utf16LE,   ///< UTF-16 little-endian after the mark FF FE
  Utf16BE,   ///< UTF-16 big-endian after the mark FE FF
};

/// What a tool may make of what was read (the rule is in `ReadReport`).
enum class ReadVerdict {
  NotATempFile,  ///< not read, or not what the host writes: do not use it
  PossiblyCut,   ///< a temp file whose end may be missing
  Whole,         ///< a temp file that reads to its end
};

/// A line that no rule took.
struct UntakenLine {
  std::size_t number = 0;  ///< its number, the first line being 1
  /// Its first characters (at most `kUntakenStartLength`), control
  /// characters shown as their pictures (U+2400 to U+2421).
  std::u16string start;
};

/// What one read found. Line numbers count from 1; 0 means "none".
///
/// The verdict follows from the facts, in this order:
/// - `NotATempFile` when the file could not be read (`error`), when it
///   looks binary (`Binary()`: a NUL byte, or more control bytes than one
///   per hundred lines), when no line was taken by a header rule (1 to 11)
///   or none by a layer rule (12 to 15), or when more lines were left by
///   every rule than taken by one. An empty file is therefore not a temp
///   file: the host always writes its header and its layers.
/// - `PossiblyCut` when the last line did not end with a line break, or
///   the file ends in a character cut off (`brokenAtEnd`). The host ends
///   every line with a break, so a file without one at its end was cut,
///   or written by something else.
/// - `Whole` otherwise. A file cut right after a line break reads as whole:
///   nothing in the format marks its end.
struct ReadReport {
  /// Empty when the file was read; else why not, with the system's reason:
  /// `std::errc::no_such_file_or_directory`, `permission_denied`,
  /// `is_a_directory`, `filename_too_long`, `io_error`,
  /// `not_enough_memory` (too large for memory), `invalid_argument` (a
  /// device, a pipe or another file that is no regular file), or the
  /// system's own code. Nothing was read then and the other facts are 0.
  std::error_code error;
  ReadEncoding encoding = ReadEncoding::CodePage;  ///< the encoding read in
  std::uint64_t bytes = 0;     ///< the file's bytes, the mark included
  std::size_t lines = 0;       ///< its lines; a break at the end opens none
  std::size_t blankLines = 0;  ///< lines with nothing to read (no field)
  /// `ruleLines[r]`: how many lines rule r took (r = 1 to
  /// `kReadRuleCount`; entry 0 is unused).
  std::array<std::size_t, kReadRuleCount + 1> ruleLines{};
  std::size_t untakenLines = 0;  ///< lines with fields that no rule took
  std::vector<UntakenLine> firstUntaken;  ///< the first of them, in order
  /// Characters of the kept texts (names, fonts, texts) read as U+FFFD:
  /// bytes that did not decode, or a U+FFFD written as such.
  std::size_t replacements = 0;
  std::size_t firstReplacementLine = 0;  ///< where the first one is
  std::size_t nulBytes = 0;              ///< NUL bytes (UTF-16: units)
  std::size_t firstNulLine = 0;          ///< where the first one is
  /// Other control bytes inside lines (below 0x20, not tab, CR or LF).
  std::size_t controlBytes = 0;
  std::size_t firstControlLine = 0;  ///< where the first one is
  bool endsWithBreak = false;        ///< the last line ended with a break
  std::size_t lastLine = 0;          ///< the last line's number
  /// The last character was cut off by the end of the file (a UTF-16 file
  /// of an odd length, half a double-byte or UTF-8 character at the end).
  bool brokenAtEnd = false;
  ReadVerdict verdict = ReadVerdict::NotATempFile;  ///< see above

  /// Lines taken by the header rules, 1 to 11.
  std::size_t HeaderLines() const;
  /// Lines taken by the layer rules, 12 to 15.
  std::size_t LayerLines() const;
  /// Lines taken by any rule.
  std::size_t TakenLines() const;
  /// A NUL byte, or more control bytes than one per hundred lines.
  bool Binary() const;
};

/// Reads the temp file `fn` into `data` exactly as `data.OpenTempFile(fn)`
/// does, with the same effect on every field, and reports what it read.
/// `OpenTempFile` returns true exactly when the report's `error` is empty.
ReadReport ReadTempFile(TJGdata& data, const std::filesystem::path& fn);

/// Reads `bytes` into `data` as `ReadTempFile` reads a file holding them
/// (for content already in memory); `error` is always empty.
ReadReport ReadTempBytes(TJGdata& data, std::string_view bytes);

/// The verdict in words: "not a temp file", "possibly cut" or "whole".
std::string_view VerdictName(ReadVerdict verdict);

/// The encoding in words, e.g. "UTF-8 with byte-order mark".
std::string_view EncodingName(ReadEncoding encoding);

/// Why the report has its verdict, in one line of UTF-8 English for a
/// tool's message, e.g. "the last line (1023) ends without a line break"
/// or "no line is a header line; no rule took line 1, which starts with
/// ..."; for a whole file "read to its end".
std::string VerdictReason(const ReadReport& report);

/// The whole report as lines of UTF-8 text ("name: value"), for a tool
/// that shows what it read.
std::string DescribeRead(const ReadReport& report);

}  // namespace jwwgaibu
