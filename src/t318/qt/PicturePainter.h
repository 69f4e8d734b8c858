// Draws a jwwpicture::Picture with a QPainter: strokes with their widths and
// dash patterns, filled polygons, dots and texts, antialiased.
#pragma once

#include <QFont>

#include "JwwPicture.h"

class QPainter;

// Paints `picture` in its own output coordinates (pixels, y down). Texts use
// their run's font where Qt has it, `fallback` otherwise.
void PaintPicture(QPainter& painter, const jwwpicture::Picture& picture,
                  const QFont& fallback);
