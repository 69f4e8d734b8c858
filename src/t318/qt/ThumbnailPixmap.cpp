// Painting a node's thumbnail into a QPixmap with the QPainter backend.
#include "ThumbnailPixmap.h"

#include <QImage>
#include <QPainter>

#include "PicturePainter.h"

QPixmap ThumbnailPixmap(const t318::NodeThumbnail& thumbnail,
                        const QFont& font) {
  QImage image(t318::kThumbnailWidth, t318::kThumbnailHeight,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintPicture(painter, thumbnail.backdrop, font);
    PaintPicture(painter, thumbnail.overlay, font);
  }
  return QPixmap::fromImage(image);
}
