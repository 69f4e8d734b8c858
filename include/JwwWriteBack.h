/// \file JwwWriteBack.h
/// \brief What a write-back loses, known before saving, and a command file
/// saved with a report of what it holds.
///
///     const jwwgaibu::LossReport losses = jwwgaibu::WhatReemitLoses(jg);
///     if (!losses.Lossless())
///       jwwgaibu::Print(stderr, jwwgaibu::DescribeLosses(losses));
///     jwwgaibu::Reemit(jg, jwwgaibu::EntryChoice{});
///     const jwwgaibu::SaveReport saved =
///         jwwgaibu::SaveCommandFile(jg, folder / "JWC_TEMP_OUT.TXT");
///     jwwgaibu::Print(saved ? stdout : stderr, jwwgaibu::DescribeSave(saved));
///
/// The report makes the writer's own decisions: an entry is reported
/// exactly when re-emission leaves it out or writes it otherwise than it
/// is stored, and nothing else is.
#pragma once

#include <array>         // LossReport::counts
#include <cstddef>       // std::size_t
#include <cstdint>       // std::uint64_t
#include <filesystem>    // std::filesystem::path
#include <string>        // std::string
#include <string_view>   // std::string_view
#include <system_error>  // std::error_code
#include <vector>        // LossReport::first

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"

namespace jwwgaibu {

/// Why re-emission leaves an entry out or writes it otherwise.
enum class LossReason {
  /// A block insert (kind 8): re-emission writes no block.
  BlockInsert,
  /// An entity that refers to a numbered point ("hhp" lines,
  /// TJwwEntAttr::IPNo): no command writes the reference.
  PointNumber,
  /// Attribute bits "z4" and "z5" together: only "z5" is written.
  Z4BesideZ5,
  /// A text without a visible character is left out; a dimension without
  /// one gets its measured length as its text.
  EmptyText,
  /// A text or a dimension text whose run (x2, y2) is no vector: left out.
  ZeroRun,
  /// Geometry the host cannot draw is left out (a line or a dimension line
  /// of one point, a circle, an arc or a circular solid of no size, a solid
  /// of coinciding corners, a circular solid's unknown code); a four-corner
  /// solid with two coinciding corners is written as a triangle, a mark of
  /// scale 0 with scale 1, a mark of an unknown code as the default mark.
  Degenerate,
  /// A character of a text or font name that the command file's encoding
  /// cannot hold is written as "?"; a line break inside a text is dropped.
  Unencodable,
};

/// The number of loss reasons.
inline constexpr std::size_t kLossReasonCount = 7;
static_assert(static_cast<std::size_t>(LossReason::Unencodable) + 1 ==
              kLossReasonCount);

/// The reason's name as tools print it: "block insert", "z4 beside z5", ...
std::string_view LossReasonName(LossReason reason);

/// An entry that re-emission leaves out or writes otherwise.
struct LostEntry {
  EntityEntry entry;  ///< the entry: its position in EntNo, kind and index
  int group = -1;     ///< its layer group
  int layer = -1;     ///< its layer
  LossReason reason = LossReason::BlockInsert;  ///< why
  double x = 0.0;    ///< where: its first point (a circle's centre, ...)
  double y = 0.0;    ///< where: its first point
  std::string what;  ///< what is lost, in a few words ("z4 dropped", ...)
};

/// How many lost entries a LossReport keeps, the first in order of EntNo.
inline constexpr std::size_t kLostEntriesKept = 8;

/// What re-emission of a choice of entries loses. Each entry is counted
/// once: an entry left out under the reason it is left out for, an entry
/// written otherwise under the first reason that applies in the order of
/// LossReason.
struct LossReport {
  std::size_t chosen = 0;  ///< entries chosen
  std::size_t written =
      0;  ///< chosen entries that are written (perhaps otherwise)
  /// Entries per reason, indexed by LossReason.
  std::array<std::size_t, kLossReasonCount> counts{};
  /// The first kLostEntriesKept of them, in the order of EntNo.
  std::vector<LostEntry> first;

  /// The count of one reason.
  std::size_t Count(LossReason reason) const {
    return counts[static_cast<std::size_t>(reason)];
  }
  /// All entries left out or written otherwise.
  std::size_t Lost() const;
  /// True when nothing is lost.
  bool Lossless() const { return Lost() == 0; }
};

/// What re-emitting every entry (S_EntAll, S_EntAllp) would lose.
LossReport WhatReemitLoses(const TJGdata& data);

/// What Reemit(data, choose, overrides, curves) would lose; an empty
/// `choose` chooses all. "Unencodable" uses the encoding in which the
/// command file would be written now (TJGdata::MojiCode, the code page
/// chosen by SetFileCodePage).
LossReport WhatReemitLoses(const TJGdata& data, const EntryChoice& choose,
                           const Overrides& overrides = {},
                           Curves curves = Curves::AsLines);

/// What Reemit(data, layers, overrides, curves) would lose.
LossReport WhatReemitLoses(const TJGdata& data, const LayerSet& layers,
                           const Overrides& overrides = {},
                           Curves curves = Curves::AsLines);

/// What ReemitEach(data, plan, curves) would lose.
LossReport WhatReemitLoses(const TJGdata& data, const EntryPlan& plan,
                           Curves curves = Curves::AsLines);

/// As Reemit, and `report` tells what it lost. When the Escape key stopped
/// the run nothing was written: `written` is 0.
bool Reemit(TJGdata& data, const EntryChoice& choose,
            const Overrides& overrides, Curves curves, LossReport& report);

/// As Reemit for a layer set, and `report` tells what it lost.
bool Reemit(TJGdata& data, const LayerSet& layers, const Overrides& overrides,
            Curves curves, LossReport& report);

/// As ReemitEach, and `report` tells what it lost.
bool ReemitEach(TJGdata& data, const EntryPlan& plan, Curves curves,
                LossReport& report);

/// The report as plain English lines, one per reason with its count, then
/// the first entries ("nothing is lost" when nothing is).
std::string DescribeLosses(const LossReport& report);

/// The encoding of a command file.
enum class CommandEncoding {
  Utf8,      ///< UTF-8 with a byte-order mark (TJGdata::MojiCode)
  CodePage,  ///< the code page of files without a mark (JwwCodePage.h)
};

/// What SaveCommandFile wrote, or why it could not.
struct SaveReport {
  std::error_code error;    ///< empty when the file is complete
  std::size_t lines = 0;    ///< lines written ("hq" alone counts 1)
  std::uint64_t bytes = 0;  ///< bytes written, the mark included
  CommandEncoding encoding = CommandEncoding::CodePage;  ///< how
  /// The code page's number (FileCodePage(), 0 for the desktop's; 65001
  /// for UTF-8).
  int codePage = 0;
  /// Characters the encoding could not hold, written as "?".
  std::size_t questionMarks = 0;
  /// The 1-based line of the first of them; 0 when there is none.
  std::size_t firstQuestionLine = 0;

  /// True when the file is complete.
  bool ok() const { return !error; }
  /// True when the file is complete.
  explicit operator bool() const { return ok(); }
};

/// Writes the command list to `fn` with exactly the bytes of
/// TJGdata::SaveTempFile, into a file beside `fn` that takes its name when
/// complete: the host never finds part of a file. On failure no file is
/// left under the name `fn` (a folder is kept) and none beside it.
SaveReport SaveCommandFile(TJGdata& data, const std::filesystem::path& fn);

/// The report as one plain English line: lines, bytes, encoding and the
/// characters written as "?", or the reason of the failure.
std::string DescribeSave(const SaveReport& report);

}  // namespace jwwgaibu
