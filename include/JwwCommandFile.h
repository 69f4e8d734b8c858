// Reading a command file back, in the context of the drawing it was
// written for, with a verdict that tells a command file from a temp file.
#pragma once

#include <cstddef>      // std::size_t
#include <filesystem>   // std::filesystem::path
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "JwwGaibu.h"
#include "JwwReadReport.h"

/// @file
/// @brief A command file read back as the host reads it.
///
/// A command file is written in the temp file's line format, so the reader
/// of `ReadTempFile` reads it; but it has no header and no layer lines. Read
/// alone, its texts take the default sizes of the text types, its entities
/// start on layer 0-0 in colour 1, and `ReadTempFile` calls a file of
/// nothing but entities "not a temp file" (while a file that starts with
/// "bz", as every re-emission does, reads as "whole"). `ReadCommandFile`
/// reads it where it belongs: in the context of the drawing it was written
/// for, and with a verdict of its own:
///
/// @code
/// TJGdata back;
/// const jwwgaibu::CommandReport report =
///     jwwgaibu::ReadCommandFile(back, jg, folder / "JWC_TEMP_OUT.TXT");
/// if (report.verdict != jwwgaibu::CommandVerdict::Whole) {
///   std::cerr << jwwgaibu::CommandVerdictReason(report) << '\n';
///   return 1;
/// }
/// @endcode

namespace jwwgaibu {

/// What a read of a command file found it to be.
enum class CommandVerdict {
  NotACommandFile,  ///< not read, empty, binary, or lines no rule takes
  TempFile,         ///< a temp file: it has lines only the host writes
  PossiblyCut,      ///< a command file whose end may be missing
  Whole,            ///< a command file that reads to its end
};

/// What one read of a command file found. The verdict follows from the
/// facts, in this order:
/// - `NotACommandFile` when the file could not be read, holds no line,
///   looks binary, or more of its lines were left by every rule (other
///   than the host's own "hq" and "h#" lines) than taken by one.
/// - `TempFile` when a line was taken by a rule for what only the host
///   writes: "file=", "hk", "hs", "hzs", "hcw", "hch", "hcd", "hcc",
///   "hrgb", "lgn" or "lyn" (`tempFileLines`). A command file never holds
///   them; a tool that reads its own output by mistake finds out here.
/// - `PossiblyCut` when the last line does not end with a line break, or
///   ends in a character cut off: the library ends every line it writes
///   with CR LF.
/// - `Whole` otherwise.
struct CommandReport {
  ReadReport read;  ///< the read itself, as `ReadTempFile` reports it
  /// Lines "hq" (the empty command file) and "h#" (comments): the host's
  /// own lines, which no rule of the reader takes.
  std::size_t hostLines = 0;
  /// Lines taken by a rule for what only the host writes (see above).
  std::size_t tempFileLines = 0;
  /// The encoding the library writes a command file in for this drawing:
  /// UTF-8 with its mark when the drawing came in UTF-8 (`MojiCode`), else
  /// the code page.
  ReadEncoding expected = ReadEncoding::CodePage;
  /// The file came in `expected`. A file in another encoding reads as well
  /// (the mark decides), but was not written for this drawing by the
  /// library.
  bool encodingAsExpected = true;
  CommandVerdict verdict = CommandVerdict::NotACommandFile;  ///< see above
};

/// Prepares `into` to read a command file written for `drawing` as the
/// host applies one: the drawing's text types (`Mojisyu`), so that a text
/// of type 1 to 10 takes that type's sizes and colour, and as the working
/// attributes the host's current settings (`CurLGrp`, `CurLay`, `CurCol`,
/// `CurLtp`, `CurWid`, `CurMjs` with its sizes, `CurFont`), which
/// entities before any attribute line take. Also `MojiCode`. The entity
/// lists of `into` are left as they are.
void PrepareCommandRead(TJGdata& into, const TJGdata& drawing);

/// Reads the command file `fn`, written for `drawing`, into `into`: runs
/// `PrepareCommandRead`, then reads as `ReadTempFile` does, and reports
/// what it read with a verdict of its own.
CommandReport ReadCommandFile(TJGdata& into, const TJGdata& drawing,
                              const std::filesystem::path& fn);

/// As `ReadCommandFile`, for a command file's bytes in memory.
CommandReport ReadCommandBytes(TJGdata& into, const TJGdata& drawing,
                               std::string_view bytes);

/// The verdict in words: "not a command file", "a temp file",
/// "possibly cut" or "whole".
std::string_view CommandVerdictName(CommandVerdict verdict);

/// Why the report has its verdict, in one line of UTF-8 English, e.g.
/// "it holds 3 lines only the host writes (layer names, text types ...)".
std::string CommandVerdictReason(const CommandReport& report);

}  // namespace jwwgaibu
