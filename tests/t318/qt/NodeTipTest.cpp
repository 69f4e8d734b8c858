// The tree's tooltips in the t318 window on Qt's offscreen platform: the
// node's text and counts, its thumbnail under them, and the tip hiding as a
// tooltip does. The window reads its temp file beside the running program.
#include <QFile>
#include <QHelpEvent>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>  // the window under test

#include "NodeTip.h"
#include "Unit1.h"

namespace {

QString Beside(const QString& name) {
  return QCoreApplication::applicationDirPath() + u'/' + name;
}

QString TempFile() { return Beside(QStringLiteral("JWC_TEMP.TXT")); }
QString DatFile() { return Beside(QStringLiteral("gui_tip_test.dat")); }

// A header line, then group 0 "平面": layer 1 "壁" with two lines and a
// circle, layer 2 with a text; group 3 layer F with a solid.
const QByteArray kDrawing =
    "\xEF\xBB\xBF"
    "hk 0\r\n"
    "lg0\r\nlgn平面\r\n"
    "ly1\r\nlyn壁\r\n"
    "0 0 100 0\r\n"
    "0 0 0 50\r\n"
    "ci 50 50 10\r\n"
    "ly2\r\n"
    "ch 10 20 30 0 \"部屋\r\n"
    "lg3\r\nlyF\r\n"
    "sl 100 100 120 100 120 120\r\n";

QTreeWidgetItem* NodeAt(QTreeWidget* tree, int number) {
  QTreeWidgetItemIterator it(tree);
  for (int n = 0; n < number && *it; ++n) ++it;
  return *it;
}

// Pixels that are neither white nor the backdrop's light grey (nor a blend
// of the two): the node's own entities.
int OverlayPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool light =
          c.red() == c.green() && c.green() == c.blue() && c.red() >= 0xC8;
      count += light ? 0 : 1;
    }
  return count;
}

}  // namespace

class NodeTipTest : public QObject {
  Q_OBJECT

 private:
  static QTreeWidget* Tree(TForm1& form) {
    return form.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  }

  // The pointer rests at `pos` of the tree's viewport: Qt asks for the
  // tooltip there.
  static void RestAt(QTreeWidget* tree, const QPoint& pos) {
    QWidget* viewport = tree->viewport();
    const QPoint global = viewport->mapToGlobal(pos);
    QCursor::setPos(global);
    QHelpEvent event(QEvent::ToolTip, pos, global);
    QCoreApplication::sendEvent(viewport, &event);
  }

  static QPoint NodeCentre(QTreeWidget* tree, int node) {
    QTreeWidgetItem* item = NodeAt(tree, node);
    tree->scrollToItem(item);
    return tree->visualItemRect(item).center();
  }

  std::unique_ptr<TForm1> form;
  QTreeWidget* tree = nullptr;
  NodeTip* tip = nullptr;

  // Opens the window on `drawing` as its temp file, or on none.
  bool Open(const QByteArray* drawing) {
    if (drawing) {
      QFile file(TempFile());
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
          file.write(*drawing) != drawing->size())
        return false;
    }
    form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return false;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) return false;
    tree = Tree(*form);
    tip = form->findChild<NodeTip*>();
    return tree && tip;
  }

 private slots:
  void init() {
    QFile::remove(TempFile());
    QFile::remove(DatFile());
  }
  void cleanup() {
    form.reset();
    init();
  }

  void tipOfNode_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("image");
    const struct {
      const char* name;
      int node;
      const char* text;
      bool image;
    } rows[] = {
        {"group", 0, "[0] 平面\n線 2\n円・弧 1\n文字 1\n合計 4", true},
        {"empty layer", 1, "(0) \n要素なし", false},
        {"layer", 2, "(1) 壁\n線 2\n円・弧 1\n合計 3", true},
        {"layer of a text", 3, "(2) \n文字 1\n合計 1", true},
        {"empty group", 17, "[1] \n要素なし", false},
        {"layer of a solid", 3 * 17 + 16, "(F) \nソリッド 1\n合計 1", true},
    };
    for (const auto& row : rows)
      QTest::newRow(row.name)
          << row.node << QString::fromUtf8(row.text) << row.image;
  }
  void tipOfNode() {
    QFETCH(int, node);
    QFETCH(QString, text);
    QFETCH(bool, image);
    QVERIFY(Open(&kDrawing));
    RestAt(tree, NodeCentre(tree, node));
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->Node(), node);
    QCOMPARE(tip->Text(), text);
    const QPixmap pixmap = tip->Image();
    QCOMPARE(!pixmap.isNull(), image);
    if (!image) return;
    QCOMPARE(pixmap.size(), QSize(240, 180));
    QVERIFY(OverlayPixels(pixmap.toImage()) > 0);
  }

  // The thumbnail is drawn once and kept; each node has its own.
  void thumbnailKept() {
    QVERIFY(Open(&kDrawing));
    RestAt(tree, NodeCentre(tree, 2));
    const QPixmap wall = tip->Image();
    RestAt(tree, NodeCentre(tree, 3));
    const QPixmap text = tip->Image();
    QVERIFY(wall.toImage() != text.toImage());
    RestAt(tree, NodeCentre(tree, 2));
    QCOMPARE(tip->Image().cacheKey(), wall.cacheKey());
  }

  // Off the nodes there is no tip; one shown goes when the pointer moves to
  // another node, leaves the tree, or a key is pressed.
  void hiding() {
    QVERIFY(Open(&kDrawing));
    form->resize(320, 700);
    form->SpeedButton2Click();  // collapsed: empty space under the groups
    const QRect last = tree->visualItemRect(NodeAt(tree, 15 * 17));
    RestAt(tree, NodeCentre(tree, 0));
    QVERIFY(tip->isVisible());
    RestAt(tree, QPoint(last.center().x(), last.bottom() + 8));
    QVERIFY(!tip->isVisible());

    RestAt(tree, NodeCentre(tree, 0));
    QTest::mouseMove(tree->viewport(), NodeCentre(tree, 17));
    QTRY_VERIFY(!tip->isVisible());

    RestAt(tree, NodeCentre(tree, 0));
    QTest::keyClick(tree, Qt::Key_Down);
    QVERIFY(!tip->isVisible());
  }

  // Scaled by QT_SCALE_FACTOR (the scale runs of this test), the thumbnail
  // is drawn at the screen's pixels: 360 x 270 of them at 1.5, shown at
  // the 240 x 180 of the layout.
  void thumbnailAtScaleFactor() {
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    if (factor <= 1.0) QSKIP("runs with QT_SCALE_FACTOR above 1");
    QVERIFY(Open(&kDrawing));
    RestAt(tree, NodeCentre(tree, 2));
    QVERIFY(tip->isVisible());
    const QPixmap image = tip->Image();
    QCOMPARE(image.devicePixelRatio(), factor);
    QCOMPARE(image.size(), (QSizeF(240, 180) * factor).toSize());
    QCOMPARE(image.deviceIndependentSize(), QSizeF(240, 180));
    QVERIFY(OverlayPixels(image.toImage()) > 0);
    QVERIFY(tip->width() > 240 && tip->height() > 180);
  }

  // Without a temp file a node's tip says only that nothing is on it.
  void noTempFile() {
    QVERIFY(Open(nullptr));
    RestAt(tree, NodeCentre(tree, 2));
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->Text(), QStringLiteral("(1) \n要素なし"));
    QVERIFY(tip->Image().isNull());
  }
};

QTEST_MAIN(NodeTipTest)
#include "NodeTipTest.moc"
