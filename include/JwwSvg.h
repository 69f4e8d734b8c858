// A drawing's layers as an SVG 1.1 document whose layer groups and layers are
// Inkscape layers and whose entities are one element each.
#pragma once

#include <cstdio>  // std::FILE

#include "JwwGaibu.h"
#include "JwwPicture.h"

namespace jwwpicture {

/// Writes the SVG of `layers` to `out`, UTF-8. Each group is a
/// <g id="group-G"> and each layer in it a <g id="layer-G-L">, both Inkscape
/// layers labelled with the viewer's node texts; only groups and layers with
/// something to show are written. Every finite entity is one element with a
/// class naming its kind (line, circle, arc, point, mark, text, dim, block,
/// solid). The viewBox holds the whole drawing. False when writing failed.
bool WriteSvg(const TJGdata& data, const LayerSet& layers, std::FILE* out);

}  // namespace jwwpicture
