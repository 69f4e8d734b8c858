// Painting a node's thumbnail into a QPixmap with the QPainter backend.
#include "ThumbnailPixmap.h"

#include <QImage>
#include <QPainter>
#include <QtMath>  // qCeil

#include "PicturePainter.h"

QPixmap ThumbnailPixmap(const t318::NodeThumbnail& thumbnail, const QFont& font,
                        qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QImage image(qCeil(t318::kThumbnailWidth * ratio),
               qCeil(t318::kThumbnailHeight * ratio), QImage::Format_RGB32);
  // The painter then works in the thumbnail's own pixels.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintPicture(painter, thumbnail.backdrop, font);
    PaintPicture(painter, thumbnail.overlay, font);
  }
  return QPixmap::fromImage(image);
}
