// The window placement file: four decimal lines, the outer frame's left,
// top, width and height, beside the executable.
#pragma once

#include <filesystem>  // std::filesystem::path

#include "ViewerWidgets.h"

namespace t318 {

// The placement file of the program at `executable`: its extension replaced
// by ".dat", or ".dat" appended where it has none.
std::filesystem::path PlacementFileOf(const std::filesystem::path& executable);

// Places the window at the defaults (left 50, top 50, width 320, height
// 240), then, when `file` can be read, at the values of its first four
// lines in order, each taking effect at once. A line that is not a number
// gives 0; missing lines keep their defaults; later lines are ignored.
void ReadPlacementFile(const std::filesystem::path& file,
                       WindowPlacement& window);

// Writes the window's outer frame to `file` as UTF-8 with a byte-order mark
// and CR LF after every line. A file that cannot be written completely is
// removed, so that the next start takes the defaults.
void WritePlacementFile(const std::filesystem::path& file,
                        WindowPlacement& window);

}  // namespace t318
