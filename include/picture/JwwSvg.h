/// \file JwwSvg.h
/// \brief A drawing's layers as an SVG 1.1 document whose layer groups and
/// layers are Inkscape layers and whose entities are one element each.
#pragma once

#include <cstdio>  // std::FILE

#include "JwwGaibu.h"
#include "JwwPicture.h"

namespace jwwpicture {

/// How WriteSvg puts the drawing on paper.
struct SvgOptions {
  /// The paper scale 1:scale (a millimetre of paper is `scale` drawing
  /// units); 0 takes the layer group scale ("hs") of the first chosen group
  /// with entities, 1 where it has none.
  double scale = 0.0;
  bool print = false;  ///< colours too light for white paper darkened
  bool mono = false;   ///< everything black
};

/// The paper scale WriteSvg uses for these layers and options.
double SvgScale(const TJGdata& data, const LayerSet& layers,
                const SvgOptions& options);

/// Writes the SVG of `layers` to `out`, UTF-8. Each group is a
/// `<g id="group-G">` and each layer in it a `<g id="layer-G-L">`, both
/// Inkscape layers labelled with the viewer's node texts; only groups and
/// layers with something to show are written. Every finite entity is one
/// element with a class naming its kind (line, circle, arc, point, mark, text,
/// dim, block, solid); circles, ellipses and arcs are true curves. Coordinates
/// are in drawing units with y turned down, to 0.01 of a unit; the viewBox
/// holds the whole drawing with a margin of a millimetre, and width and height
/// are millimetres of paper at the scale. Stroke widths, dash patterns, point
/// crosses and block marks are measured on paper (DrawOptions::pixelMm of a
/// quarter of a millimetre). The white paper is a locked layer of its own
/// ("background"). False when writing failed.
bool WriteSvg(const TJGdata& data, const LayerSet& layers, std::FILE* out,
              const SvgOptions& options);
/// WriteSvg with the default options.
bool WriteSvg(const TJGdata& data, const LayerSet& layers, std::FILE* out);

}  // namespace jwwpicture
