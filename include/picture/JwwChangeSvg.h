// A drawing before and after a tool as one SVG: what was removed in red,
// what was added in green, what was kept in grey.
#pragma once

#include <cstdio>  // std::FILE

#include "JwwGaibu.h"
#include "JwwHost.h"
#include "JwwSvg.h"

/// @file
/// @brief Before and after as one picture, for the stand-in host's --svg.

namespace jwwpicture {

inline constexpr int kKeptRgb = 0xA0A0A0;     ///< grey: kept entities
inline constexpr int kRemovedRgb = 0x0000E0;  ///< red (packed RGB): removed
inline constexpr int kAddedRgb = 0x00B000;    ///< green (packed RGB): added

/// The drawing that `WriteChangeSvg` draws: `after`'s header and layers,
/// and as its entities the kept ones of `after` in grey, then those of
/// `before` that were removed or changed in red, then those of `after`
/// that were added or changed in green (a changed entity shows as its old
/// form removed and its new form added). Colours are set through the
/// drawing's colour table: pen 1 grey, 2 red, 3 green.
TJGdata ChangeDrawing(const TJGdata& before, const TJGdata& after,
                      const jwwgaibu::Comparison& comparison);

/// Writes `ChangeDrawing` as SVG (`WriteSvg` of every layer) to `out`.
/// False when writing failed.
bool WriteChangeSvg(const TJGdata& before, const TJGdata& after,
                    const jwwgaibu::Comparison& comparison, std::FILE* out,
                    const SvgOptions& options = {});

}  // namespace jwwpicture
