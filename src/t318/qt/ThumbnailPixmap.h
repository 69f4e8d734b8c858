// A node's thumbnail as a bitmap: white, the drawing's backdrop, then the
// node's own entities over it.
#pragma once

#include <QFont>
#include <QPixmap>

#include "NodeTips.h"

QPixmap ThumbnailPixmap(const t318::NodeThumbnail& thumbnail,
                        const QFont& font);
