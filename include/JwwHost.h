// What the host does with a command file, without the host: the drawing
// after it is applied, what changed, and the drawing written as a temp file.
#pragma once

#include <cstddef>       // std::size_t
#include <filesystem>    // std::filesystem::path
#include <string>        // std::string, std::u16string
#include <system_error>  // std::error_code
#include <vector>        // the rows of a comparison

#include "JwwGaibu.h"

/// @file
/// @brief Applying a command file to a drawing and comparing before and
/// after, as the stand-in host `jwwhost` does, for a tool writer's tests.
///
/// @code
/// TJGdata jg;                                  // the drawing, as read
/// jwwgaibu::ReadTempFile(jg, "JWC_TEMP.TXT");
/// TJGdata back;                                // the tool's command file
/// jwwgaibu::ReadCommandFile(back, jg, "JWC_TEMP_OUT.TXT");
/// const TJGdata after =
///     jwwgaibu::ApplyCommands(jg, back, jwwgaibu::Takes::Adds);
/// const jwwgaibu::Comparison change = jwwgaibu::CompareDrawings(jg, after);
/// std::cout << jwwgaibu::DescribeComparison(change);
/// @endcode

namespace jwwgaibu {

/// The two ways in which the host takes a tool's command file.
enum class Takes {
  Adds,      ///< the drawing and the command file's entities after it
  Replaces,  ///< the command file's entities in place of the drawing's
};

/// The drawing after the host applied a command file: `drawing`'s header,
/// layers, colour table, current settings and indexed points, and as its
/// entities (`EntNo` and the fifteen lists) those of `drawing` followed by
/// those of `commands` (`Takes::Adds`) or those of `commands` alone
/// (`Takes::Replaces`), in the order of `commands`' `EntNo`. `commands` is
/// a command file as `ReadCommandFile` reads it, so its entities carry the
/// attributes that its attribute lines gave them. Added polylines get
/// curve numbers after the drawing's own, so that no curve joins one of
/// the drawing's. The command writer's list (`t_Mem`) is left empty.
TJGdata ApplyCommands(const TJGdata& drawing, const TJGdata& commands,
                      Takes takes);

/// How many entities of one place and kind were kept, changed, added or
/// removed.
struct ChangeCounts {
  std::size_t kept = 0;     ///< in both, unchanged
  std::size_t changed = 0;  ///< in both, some field differs
  std::size_t added = 0;    ///< only after
  std::size_t removed = 0;  ///< only before

  /// Nothing was changed, added or removed.
  bool Unchanged() const { return changed == 0 && added == 0 && removed == 0; }
  /// The counts added up field by field.
  ChangeCounts& operator+=(const ChangeCounts& more);
  /// Equal in every count.
  bool operator==(const ChangeCounts&) const = default;
};

/// The counts of one layer (the group and layer of the entities'
/// attributes, as they are, even outside 0..15) and one kind.
struct ChangeRow {
  int group = 0;        ///< the layer group
  int layer = 0;        ///< the layer in the group
  int kind = 0;         ///< the kind code, 1 to 15 (`EntKind`)
  ChangeCounts counts;  ///< what happened there
};

/// What became of one entity.
enum class EntityChange : unsigned char {
  None,     ///< the entry names no stored entity
  Kept,     ///< the same record is on the other side
  Changed,  ///< paired with a record that differs
  Added,    ///< only after
  Removed,  ///< only before
};

/// What changed between two drawings, entity by entity.
///
/// Entities are matched within one layer (group and layer) and one kind.
/// First, records equal in every field (attributes, coordinates bit for
/// bit, texts) are paired as kept, as many as both drawings hold of each.
/// The records left on either side are then paired in the order of each
/// drawing's `EntNo` as changed, and what is left over after that is
/// removed (before) or added (after). An entity moved to another layer is
/// therefore removed from one layer and added to the other.
struct Comparison {
  /// One row for every layer and kind that either drawing has entities
  /// of, ordered by group, layer, then kind.
  std::vector<ChangeRow> rows;
  ChangeCounts total;  ///< all rows added up
  /// What became of each entity of the drawing before, by its position in
  /// `EntNo`: kept, changed or removed.
  std::vector<EntityChange> before;
  /// What each entity of the drawing after is, by its position in `EntNo`:
  /// kept, changed or added.
  std::vector<EntityChange> after;
};

/// Compares the entities of `before` and `after` (see `Comparison`).
Comparison CompareDrawings(const TJGdata& before, const TJGdata& after);

/// The counts of `comparison` added up over the layers, for kind `kind`.
ChangeCounts KindCounts(const Comparison& comparison, int kind);

/// The comparison as a table of UTF-8 text, one line per layer and kind
/// ("layer 0-4  line  kept 12  changed 0  added 0  removed 3"), the
/// layer's name after its number, then a line of totals. With
/// `changesOnly`, the rows where everything was kept are left out.
std::string DescribeComparison(const Comparison& comparison,
                               const TJGdata& names, bool changesOnly = false);

/// The drawing as the lines of a temp file: the header, the group and layer
/// lines, the host's current settings, the indexed points and every entity
/// in the order of `EntNo`, each after the attribute lines it needs. Read
/// back with `ReadTempFile`, it gives the same fields, as far as the
/// format holds them (see the guide): numbers as `RealToStr` writes them,
/// a text of type 1 to 10 with its type's sizes.
std::vector<std::u16string> TempFileLines(const TJGdata& drawing);

/// Writes `TempFileLines(drawing)` to `fn` as the host writes a temp file:
/// CR LF after every line, UTF-8 with its mark when `MojiCode` is set,
/// else the code page. Empty when the whole file was written, else the
/// system's reason (a file left half written is removed).
std::error_code WriteTempFile(const TJGdata& drawing,
                              const std::filesystem::path& fn);

}  // namespace jwwgaibu
