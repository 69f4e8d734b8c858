// The Qt tooltip window of a tree node: laying out its text and thumbnail,
// and hiding when the pointer leaves the node.
#include "NodeTip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>  // std::max, std::min

NodeTip::NodeTip(QWidget* view)
    : QFrame(view ? view->window() : nullptr,
             Qt::ToolTip | Qt::BypassGraphicsProxyWidget),
      view_(view),
      text_(new QLabel(this)),
      image_(new QLabel(this)) {
  setObjectName(QStringLiteral("NodeTip"));
  // Looks like every other tooltip of the system.
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setWindowOpacity(
      style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) /
      255.0);

  text_->setTextFormat(Qt::PlainText);
  text_->setForegroundRole(QPalette::ToolTipText);
  // The thumbnail's white stands apart from the tooltip's colour.
  image_->setFrameShape(QFrame::Box);
  image_->setForegroundRole(QPalette::Mid);
  image_->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  const int frame =
      style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
  const int margin = frame + 4;
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(6);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(text_);
  layout->addWidget(image_);
}

void NodeTip::ShowTip(int node, const QString& text, const QPixmap& image,
                      const QRect& area, const QPoint& pointer) {
  node_ = node;
  area_ = area;
  // Named after its node, so that it can be told apart from outside.
  setWindowTitle(text.section(u'\n', 0, 0));
  text_->setText(text);
  image_->setPixmap(image);
  image_->setVisible(!image.isNull());
  adjustSize();
  Place(pointer);
  if (!isVisible()) {
    qApp->installEventFilter(this);
    show();
  }
}

void NodeTip::HideTip() {
  qApp->removeEventFilter(this);
  hide();
  node_ = -1;
}

QString NodeTip::Text() const { return text_->text(); }

QPixmap NodeTip::Image() const {
  return image_->isVisibleTo(this) ? image_->pixmap() : QPixmap();
}

// Below and right of the pointer, as a tooltip stands, and kept on the
// screen: above the pointer where there is no room below.
void NodeTip::Place(const QPoint& pointer) {
  QPoint p = pointer + QPoint(2, 16);
  const QScreen* screen = QGuiApplication::screenAt(pointer);
  if (!screen && view_) screen = view_->screen();
  if (screen) {
    const QRect free = screen->availableGeometry();
    if (p.x() + width() > free.right() + 1)
      p.setX(std::max(free.left(), free.right() + 1 - width()));
    if (p.y() + height() > free.bottom() + 1)
      p.setY(std::max(free.top(), pointer.y() - 4 - height()));
    p.setX(std::max(p.x(), free.left()));
  }
  move(p);
}

bool NodeTip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      HideTip();
      break;
    case QEvent::Leave:
      if (watched == view_) HideTip();
      break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      if (view_ && watched == view_->window()) HideTip();
      break;
    case QEvent::MouseMove:
    case QEvent::HoverMove:
      // Another node, or off the nodes.
      if (!area_.contains(QCursor::pos())) HideTip();
      break;
    default:
      break;
  }
  return false;
}

// The system's tooltip panel behind the labels.
void NodeTip::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  QStyleOptionFrame option;
  option.initFrom(this);
  painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
  QFrame::paintEvent(event);
}
