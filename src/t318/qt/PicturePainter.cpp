// The QPainter backend of a picture: draws its primitives with a QPainter.
#include "PicturePainter.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>  // std::max
#include <cmath>      // std::isfinite, std::lround
#include <cstddef>    // std::size_t
#include <span>       // a primitive's points

namespace {

using jwwpicture::Picture;
using jwwpicture::Primitive;
using jwwpicture::Shape;
using jwwpicture::TextRun;

QColor Colour(int rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QPointF ToQPoint(const jwwpicture::Point& p) { return {p.x, p.y}; }

// Qt measures a dash pattern in pen widths; the picture gives pixels.
QPen StrokePen(const Primitive& p) {
  const double width = p.width > 0.0f ? p.width : 1.0;
  QPen pen(Colour(p.colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const auto pattern = jwwpicture::DashPattern(p.lineType);
  if (!pattern.empty()) {
    QList<qreal> dashes;
    dashes.reserve(static_cast<qsizetype>(pattern.size()));
    for (const double d : pattern) dashes.append(d / width);
    // Round caps would lengthen every dash by the pen's width.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(dashes);
  }
  return pen;
}

void PaintText(QPainter& painter, const TextRun& t, const QFont& fallback) {
  if (t.text.empty() || !std::isfinite(t.height) || t.height <= 0.0) return;
  const QString family = ToQString(t.font);
  QFont font = !family.isEmpty() && QFontDatabase::hasFamily(family)
                   ? QFont(family)
                   : fallback;
  // Qt takes whole pixels; a text under one pixel still shows as one.
  font.setPixelSize(static_cast<int>(std::max(1L, std::lround(t.height))));
  const QString text = ToQString(t.text);
  painter.save();
  painter.setFont(font);
  painter.setPen(Colour(t.colour));
  painter.translate(t.anchor.x, t.anchor.y);
  // The angle is counter-clockwise as seen; y runs down here.
  painter.rotate(-t.angle);
  // The glyphs spread over the text's length in the drawing.
  const double advance = QFontMetricsF(font).horizontalAdvance(text);
  if (t.width > 0.0 && std::isfinite(t.width) && advance > 0.0)
    painter.scale(t.width / advance, 1.0);
  painter.drawText(QPointF(0.0, 0.0), text);
  painter.restore();
}

}  // namespace

void PaintPicture(QPainter& painter, const Picture& picture,
                  const QFont& fallback) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double pixel =
      picture.mapping.pixel > 0.0 ? picture.mapping.pixel : 1.0;
  QVarLengthArray<QPointF, 64> points;
  for (const Primitive& p : picture.primitives) {
    if (p.shape == Shape::Text) {
      if (p.first < picture.texts.size())
        PaintText(painter, picture.texts[p.first], fallback);
      continue;
    }
    const auto span = jwwpicture::PointsOf(picture, p);
    if (span.empty()) continue;
    points.clear();
    for (const auto& q : span) points.append(ToQPoint(q));
    switch (p.shape) {
      case Shape::Polyline:
        painter.setPen(StrokePen(p));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        break;
      case Shape::Polygon:
        painter.setPen(Qt::NoPen);
        painter.setBrush(Colour(p.colour));
        painter.drawPolygon(points.data(), static_cast<int>(points.size()));
        break;
      case Shape::Segments:
        painter.setPen(StrokePen(p));
        painter.drawLines(points.data(), static_cast<int>(points.size() / 2));
        break;
      case Shape::Dot:
        painter.fillRect(QRectF(points[0], QSizeF(pixel, pixel)),
                         Colour(p.colour));
        break;
      case Shape::Text:
      case Shape::Ellipse:  // true curves: only in pictures for SVG
      case Shape::Arc:
      case Shape::Region:
        break;
    }
  }
  painter.restore();
}
