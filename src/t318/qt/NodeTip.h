// The tree's tooltip: a node's text and counts, and under them its
// thumbnail, in a window of the tooltip kind. It hides as a tooltip does:
// when the pointer leaves the node or its view, on a key, a click or the
// wheel, and when its window is left.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;

class NodeTip : public QFrame {
  Q_OBJECT

 public:
  // `view` is the widget the nodes lie in; the tip belongs to its window.
  explicit NodeTip(QWidget* view);

  // Shows the tip of node `node` near the pointer at `pointer` (global),
  // for as long as the pointer stays within `area` (global); without an
  // image when `image` is null.
  void ShowTip(int node, const QString& text, const QPixmap& image,
               const QRect& area, const QPoint& pointer);
  void HideTip();

  // The node shown, or -1 while hidden.
  int Node() const { return isVisible() ? node_ : -1; }
  QString Text() const;
  QPixmap Image() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place(const QPoint& pointer);

  QPointer<QWidget> view_;
  QLabel* text_;
  QLabel* image_;
  int node_ = -1;
  QRect area_;
};
