// A node's thumbnail as a bitmap: white, the drawing's backdrop, then the
// node's own entities over it, drawn at the pixels of the screen it is shown
// on.
#pragma once

#include <QFont>
#include <QPixmap>

#include "NodeTips.h"

// The pixmap is `devicePixelRatio` times the thumbnail's size in pixels and
// carries that ratio, so that it shows at the thumbnail's size, sharp.
QPixmap ThumbnailPixmap(const t318::NodeThumbnail& thumbnail, const QFont& font,
                        qreal devicePixelRatio = 1.0);
