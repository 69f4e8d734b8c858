// The t318 window on Qt's offscreen platform: the tree built from
// JWC_TEMP.TXT, the tool buttons, OK and Escape, and the placement file.
// The window reads and writes its files beside the running program, so each
// test writes them beside this test program and removes them afterwards.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include "LayoutScaling.h"
#include "Unit1.h"

namespace {

QString Beside(const QString& name) {
  return QCoreApplication::applicationDirPath() + u'/' + name;
}

// The program is gui_test, so its placement file is gui_test.dat.
QString TempFile() { return Beside(QStringLiteral("JWC_TEMP.TXT")); }
QString DatFile() { return Beside(QStringLiteral("gui_test.dat")); }

void RemoveEntry(const QString& path) {
  QFileInfo info(path);
  if (info.isDir())
    QDir(path).removeRecursively();
  else if (info.exists() || info.isSymLink())
    QFile::remove(path);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kBom("\xEF\xBB\xBF");

QByteArray PlacementBytes(int left, int top, int width, int height) {
  return kBom + QByteArray::number(left) + "\r\n" + QByteArray::number(top) +
         "\r\n" + QByteArray::number(width) + "\r\n" +
         QByteArray::number(height) + "\r\n";
}

// States 0..3, 10..13, negatives and the ends of the int range, names in
// Japanese; group A and layer F carry names of their own.
const QByteArray kLayers = kBom +
                           "lg0 10\r\n"
                           "lgn配置図\r\n"
                           "ly0 0\r\nlyn下書き\r\n"
                           "ly1 1\r\nly2 2\r\nly3 3\r\n"
                           "ly4 10\r\nly5 11\r\nly6 12\r\nly7 13\r\n"
                           "ly8 -1\r\nly9 -10\r\nlyA -11\r\nlyB 21\r\n"
                           "lyC 2147483647\r\nlyD -2147483648\r\n"
                           "lyF 19\r\nlynレイヤ F\r\n"
                           "lg1 3\r\n"
                           "lgA 11\r\nlgnグループA\r\n"
                           "lyF 0\r\nlynA の F\r\n";

QTreeWidgetItem* NodeAt(QTreeWidget* tree, int number) {
  QTreeWidgetItemIterator it(tree);
  for (int n = 0; n < number && *it; ++n) ++it;
  return *it;
}

int NodeCount(QTreeWidget* tree) {
  int count = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) ++count;
  return count;
}

// Which of the three state pictures a node shows; -1 for none of them.
int IconIndexOf(const QIcon& icon) {
  const QImage shown =
      icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  for (int i = 0; i < 3; ++i) {
    const QImage state(QStringLiteral(":/t318/state%1.png").arg(i));
    if (shown == state.convertToFormat(QImage::Format_ARGB32)) return i;
  }
  return -1;
}

}  // namespace

class Unit1Test : public QObject {
  Q_OBJECT

 private:
  // Shows the window, runs its start-up and makes it the active window.
  static bool Show(TForm1& form) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
  }

  static QTreeWidget* Tree(TForm1& form) {
    return form.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  }

 private slots:
  void init() {
    RemoveEntry(TempFile());
    RemoveEntry(DatFile());
  }
  void cleanup() { init(); }

  void layout() {
    TForm1 form;
    QVERIFY(Show(form));
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("t318 - レイヤ状態を見る"));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(form.font().pixelSize(), 13);
    const QColor green(192, 220, 192);
    for (const char* name : {"Panel1", "Panel2"}) {
      auto* panel = form.findChild<QFrame*>(QLatin1String(name));
      QVERIFY2(panel, name);
      QCOMPARE(panel->palette().color(QPalette::Window), green);
      QVERIFY(panel->autoFillBackground());
      QCOMPARE(panel->frameShadow(), QFrame::Raised);
      QCOMPARE(panel->lineWidth(), 1);
    }
    QCOMPARE(form.palette().color(QPalette::Window), green);
    QCOMPARE(form.findChild<QFrame*>(QStringLiteral("Panel2"))->height(), 41);

    const struct {
      const char* name;
      QRect geometry;
      QString text;
    } buttons[] = {
        {"SpeedButton1", QRect(1, 4, 35, 35), QStringLiteral("&E")},
        {"SpeedButton2", QRect(42, 4, 35, 35), QStringLiteral("&C")},
        {"Button1", QRect(83, 4, 85, 35), QStringLiteral("ＯＫ (&Y)")},
        {"Button2", QRect(178, 4, 130, 35), QStringLiteral("キャンセル (&N)")}};
    for (const auto& b : buttons) {
      auto* button = form.findChild<QAbstractButton*>(QLatin1String(b.name));
      QVERIFY2(button, b.name);
      QCOMPARE(button->geometry(), b.geometry);
      QCOMPARE(button->text(), b.text);
    }
    for (const char* name : {"SpeedButton1", "SpeedButton2"})
      QCOMPARE(form.findChild<QToolButton*>(QLatin1String(name))->focusPolicy(),
               Qt::NoFocus);
    QVERIFY(
        form.findChild<QPushButton*>(QStringLiteral("Button1"))->isDefault());
    QVERIFY(
        !form.findChild<QPushButton*>(QStringLiteral("Button2"))->isVisible());

    auto* label = form.findChild<QLabel*>(QStringLiteral("LabelM"));
    QVERIFY(label);
    QVERIFY(label->text().isEmpty());
    QCOMPARE(label->height(), 16);

    QTreeWidget* tree = Tree(form);
    QVERIFY(tree);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->indentation(), 20);
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(QApplication::focusWidget(), tree);
    QVERIFY(!form.OKflag);
    QVERIFY(form.JG);
  }

  void treeNodes_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    const struct {
      const char* name;
      int node;
      const char* text;
      int icon;
    } rows[] = {{"group 0, state 10", 0, "[0] 配置図", 0},
                {"layer 0, state 0", 1, "(0) 下書き", 0},
                {"layer 1, state 1", 2, "(1) ", 1},
                {"layer 2, state 2", 3, "(2) ", 1},
                {"layer 3, state 3", 4, "(3) ", 1},
                {"layer 4, state 10", 5, "(4) ", 0},
                {"layer 5, state 11", 6, "(5) ", 2},
                {"layer 6, state 12", 7, "(6) ", 2},
                {"layer 7, state 13", 8, "(7) ", 2},
                {"layer 8, state -1", 9, "(8) ", 1},
                {"layer 9, state -10", 10, "(9) ", 0},
                {"layer A, state -11", 11, "(A) ", 2},
                {"layer B, state 21", 12, "(B) ", 1},
                {"layer C, INT_MAX", 13, "(C) ", 1},
                {"layer D, INT_MIN", 14, "(D) ", 1},
                {"layer E, no line", 15, "(E) ", 0},
                {"layer F, state 19", 16, "(F) レイヤ F", 2},
                {"group 1, state 3", 17, "[1] ", 1},
                {"group A, state 11", 170, "[A] グループA", 2},
                {"layer F of group A", 186, "(F) A の F", 0},
                {"group F", 255, "[F] ", 0},
                {"last layer", 271, "(F) ", 0}};
    for (const auto& row : rows)
      QTest::newRow(row.name)
          << row.node << QString::fromUtf8(row.text) << row.icon;
  }
  void treeNodes() {
    QFETCH(int, node);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QVERIFY(WriteBytes(TempFile(), kLayers));
    TForm1 form;
    QVERIFY(Show(form));
    QTreeWidget* tree = Tree(form);
    QCOMPARE(NodeCount(tree), 272);
    QTreeWidgetItem* item = NodeAt(tree, node);
    QVERIFY(item);
    QCOMPARE(item->text(0), text);
    QCOMPARE(IconIndexOf(item->icon(0)), icon);
    // Selected nodes keep their picture instead of a tinted one.
    QCOMPARE(item->icon(0).pixmap(16, 16, QIcon::Selected).toImage(),
             item->icon(0).pixmap(16, 16, QIcon::Normal).toImage());
  }

  // Whatever is wrong with the temp file, the tree has every group and layer,
  // unnamed, with blank icons, fully expanded with group 0 selected.
  void badTempFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("folder in its place") << QByteArray() << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("binary")
        << QByteArray("\x00\xFF\xFE\x81\x00lg\x01\x9F", 9) << false;
    QTest::newRow("bare BOM") << kBom << false;
  }
  void badTempFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    if (folder)
      QVERIFY(QDir().mkdir(TempFile()));
    else if (!bytes.isNull())
      QVERIFY(WriteBytes(TempFile(), bytes));
    TForm1 form;
    QVERIFY(Show(form));
    QTreeWidget* tree = Tree(form);
    QCOMPARE(NodeCount(tree), 272);
    QCOMPARE(tree->topLevelItemCount(), 16);
    for (int g = 0; g < 16; ++g) {
      QTreeWidgetItem* group = tree->topLevelItem(g);
      QCOMPARE(group->text(0), QStringLiteral("[%1] ").arg(g, 0, 16).toUpper());
      QCOMPARE(IconIndexOf(group->icon(0)), 0);
      QVERIFY(group->isExpanded());
      QCOMPARE(group->childCount(), 16);
      for (int l = 0; l < 16; ++l) {
        QTreeWidgetItem* layer = group->child(l);
        QCOMPARE(layer->text(0),
                 QStringLiteral("(%1) ").arg(l, 0, 16).toUpper());
        QCOMPARE(IconIndexOf(layer->icon(0)), 0);
      }
    }
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    QVERIFY(tree->topLevelItem(0)->isSelected());
  }

  // The tool buttons, by click and by accelerator, after the tree was
  // changed by hand: all groups open or shut, group 0 selected at the top,
  // the focus in the tree.
  void toolButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("click E") << "SpeedButton1" << 0 << true;
    QTest::newRow("Alt+E") << "" << int(Qt::Key_E) << true;
    QTest::newRow("click C") << "SpeedButton2" << 0 << false;
    QTest::newRow("Alt+C") << "" << int(Qt::Key_C) << false;
  }
  void toolButtons() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, expanded);
    TForm1 form;
    QVERIFY(Show(form));
    QTreeWidget* tree = Tree(form);
    tree->topLevelItem(3)->setExpanded(false);
    tree->topLevelItem(9)->setExpanded(false);
    tree->setCurrentItem(tree->topLevelItem(14)->child(7));
    tree->scrollToItem(tree->topLevelItem(14)->child(7));
    QVERIFY(tree->verticalScrollBar()->value() > 0);
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->setFocus();

    if (button.isEmpty())
      QTest::keyClick(form.windowHandle(), Qt::Key(key), Qt::AltModifier);
    else
      QTest::mouseClick(form.findChild<QToolButton*>(button), Qt::LeftButton);
    // An accelerator presses its button after a short animation.
    QTRY_COMPARE(QApplication::focusWidget(), tree);

    for (int g = 0; g < 16; ++g)
      QCOMPARE(tree->topLevelItem(g)->isExpanded(), expanded);
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    QCOMPARE(tree->selectedItems(),
             QList<QTreeWidgetItem*>{tree->topLevelItem(0)});
    QCOMPARE(tree->verticalScrollBar()->value(), 0);
    QCOMPARE(QApplication::focusWidget(), tree);
    QVERIFY(form.isVisible());
  }

  // Every way of closing writes the placement; only OK sets OKflag.
  void closing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Return in the tree") << "return" << true;
    QTest::newRow("keypad Enter in the tree") << "enter" << true;
    QTest::newRow("Return on OK") << "return on OK" << true;
    QTest::newRow("Alt+Y") << "alt+y" << true;
    QTest::newRow("click OK") << "click" << true;
    QTest::newRow("close box") << "close" << false;
  }
  void closing() {
    QFETCH(QString, how);
    QFETCH(bool, ok);
    TForm1 form;
    QVERIFY(Show(form));
    QTreeWidget* tree = Tree(form);
    auto* okButton = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    // Keys go through the window, as typed, so accelerators take part.
    QWindow* window = form.windowHandle();
    QCOMPARE(QApplication::focusWidget(), tree);
    if (how == "return")
      QTest::keyClick(window, Qt::Key_Return);
    else if (how == "enter")
      QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    else if (how == "return on OK") {
      okButton->setFocus();
      QTest::keyClick(window, Qt::Key_Return);
    } else if (how == "alt+y")
      QTest::keyClick(window, Qt::Key_Y, Qt::AltModifier);
    else if (how == "click")
      QTest::mouseClick(okButton, Qt::LeftButton);
    else
      QVERIFY(form.close());
    // An accelerator presses its button after a short animation.
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(form.OKflag, ok);
    QVERIFY(!form.JG);
    QCOMPARE(ReadBytes(DatFile()), PlacementBytes(50, 50, 320, 240));
  }

  // Closed before the window system has placed and framed the window: what
  // was asked for is written, not where the window happened to be yet.
  void closingAtOnce() {
    QVERIFY(WriteBytes(DatFile(), PlacementBytes(100, 120, 400, 300)));
    TForm1 form;
    form.show();
    QVERIFY(form.close());
    QCOMPARE(ReadBytes(DatFile()), PlacementBytes(100, 120, 400, 300));
  }

  // Escape has no cancel button behind it, and the hidden cancel button's
  // accelerator does nothing either.
  void notClosing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onOK");
    QTest::newRow("Escape in the tree") << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("Escape on OK") << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+Return")
        << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
  }
  void notClosing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, onOK);
    TForm1 form;
    QVERIFY(Show(form));
    if (onOK)
      form.findChild<QPushButton*>(QStringLiteral("Button1"))->setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    // An accelerator would have pressed its button down at once and closes
    // the window only after its animation; whatever the key posted has run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (const auto* button : form.findChildren<QAbstractButton*>())
      QVERIFY2(!button->isDown(), qPrintable(button->objectName()));
    QVERIFY(form.isVisible());
    QVERIFY(!form.OKflag);
    QVERIFY(form.JG);
    QVERIFY(!QFile::exists(DatFile()));
  }

  // The placement file as read: defaults first, then line by line.
  void placement_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRect>("frame");
    const QRect defaults(50, 50, 320, 240);
    QTest::newRow("no file") << QByteArray() << defaults;
    QTest::newRow("empty file") << QByteArray("") << defaults;
    QTest::newRow("as written")
        << PlacementBytes(100, 120, 400, 300) << QRect(100, 120, 400, 300);
    QTest::newRow("two lines")
        << QByteArray("100\r\n200\r\n") << QRect(100, 200, 320, 240);
    QTest::newRow("negative values")
        << PlacementBytes(-100, -50, 400, 300) << QRect(-100, -50, 400, 300);
    QTest::newRow("LF only, no BOM")
        << QByteArray("70\n80\n330\n250") << QRect(70, 80, 330, 250);
    QTest::newRow("lone CR")
        << QByteArray("70\r80\r330\r250\r") << QRect(70, 80, 330, 250);
    QTest::newRow("UTF-16LE") << QByteArray(
                                     "\xFF\xFE"
                                     "6\0"
                                     "0\0\r\0\n\0"
                                     "7\0"
                                     "0\0\r\0\n\0",
                                     14)
                              << QRect(60, 70, 320, 240);
    QTest::newRow("hex and leading blanks")
        << QByteArray("$64\r\n  120\r\n") << QRect(100, 120, 320, 240);
    QTest::newRow("lines after the fourth")
        << QByteArray("1\r\n2\r\n330\r\n250\r\n9\r\n9\r\n")
        << QRect(1, 2, 330, 250);
    QTest::newRow("beyond 32 bits")
        << QByteArray("99999999999\r\n-7\r\n") << QRect(0, -7, 320, 240);
    QTest::newRow("garbage bytes")
        << QByteArray("\x00\xFF\x81\x9F\xFE", 5) << QRect(0, 50, 320, 240);
  }
  void placement() {
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, frame);
    if (!bytes.isNull()) QVERIFY(WriteBytes(DatFile(), bytes));
    TForm1 form;
    QVERIFY(Show(form));
    QCOMPARE(form.frameGeometry(), frame);
    form.close();
    QCOMPARE(
        ReadBytes(DatFile()),
        PlacementBytes(frame.x(), frame.y(), frame.width(), frame.height()));
  }

  // A value that is not a number makes that coordinate or size 0; the
  // window keeps at least the size its layout needs.
  void placementLetterInWidth() {
    QVERIFY(WriteBytes(DatFile(), "10\r\n20\r\nx\r\n300\r\n"));
    TForm1 form;
    QVERIFY(Show(form));
    const QRect frame = form.frameGeometry();
    QCOMPARE(frame.topLeft(), QPoint(10, 20));
    QCOMPARE(frame.height(), 300);
    QCOMPARE(form.width(), form.minimumSizeHint().width());
  }

  // A folder where the placement file belongs: defaults, and the folder is
  // neither read nor removed on closing.
  void placementFolder() {
    QVERIFY(QDir().mkdir(DatFile()));
    TForm1 form;
    QVERIFY(Show(form));
    QCOMPARE(form.frameGeometry(), QRect(50, 50, 320, 240));
    form.close();
    QVERIFY(QFileInfo(DatFile()).isDir());
  }

  // On a screen of twice the usual resolution the layout keeps its pixels:
  // OK is 85 x 35 pixels of the screen.
  void layoutNotScaled() {
    TForm1 form;
    QVERIFY(Show(form));
    QCOMPARE(form.devicePixelRatio(), 1.0);
    const auto* ok = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(ok->size() * form.devicePixelRatio(), QSize(85, 35));
  }

  // Scaled by QT_SCALE_FACTOR (the scale runs of this test), the layout
  // keeps its sizes in the window's own pixels, nothing is cut off, and the
  // icons give the pixels drawn for the screen's: 24 x 24 at 1.5, 32 x 32
  // at 2, for the normal and the selected look alike.
  void layoutAtScaleFactor() {
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    if (factor <= 1.0) QSKIP("runs with QT_SCALE_FACTOR above 1");
    QVERIFY(WriteBytes(TempFile(), "hk 0\r\nlg0 1\r\nly0 11\r\n"));
    TForm1 form;
    QVERIFY(Show(form));
    QCOMPARE(form.devicePixelRatio(), factor);
    QCOMPARE(form.frameGeometry(), QRect(50, 50, 320, 240));
    QCOMPARE(form.font().pixelSize(), 13);
    const struct {
      const char* name;
      QSize size;
    } buttons[] = {{"SpeedButton1", {35, 35}},
                   {"SpeedButton2", {35, 35}},
                   {"Button1", {85, 35}}};
    for (const auto& b : buttons) {
      auto* button = form.findChild<QAbstractButton*>(QLatin1String(b.name));
      QVERIFY2(button, b.name);
      QCOMPARE(button->size(), b.size);
      const QString text = button->text().remove(u'&');
      QVERIFY2(button->fontMetrics().horizontalAdvance(text) < b.size.width(),
               b.name);
      QVERIFY2(button->fontMetrics().height() < b.size.height(), b.name);
    }

    QTreeWidget* tree = Tree(form);
    QCOMPARE(tree->iconSize(), QSize(16, 16));
    const int drawn = factor >= 2.0 ? 32 : factor >= 1.5 ? 24 : 20;
    const struct {
      int node;
      int state;
    } nodes[] = {{0, 1}, {1, 2}};
    for (const auto& n : nodes) {
      QTreeWidgetItemIterator it(tree);
      for (int i = 0; i < n.node; ++i) ++it;
      QVERIFY(tree->visualItemRect(*it).height() >= 16);
      const QImage expected =
          QImage(
              QStringLiteral(":/t318/state%1-%2.png").arg(n.state).arg(drawn))
              .convertToFormat(QImage::Format_ARGB32);
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
        const QPixmap shown =
            (*it)->icon(0).pixmap(QSize(16, 16), factor, mode);
        QCOMPARE(shown.size(), QSize(drawn, drawn));
        QVERIFY(shown.toImage().convertToFormat(QImage::Format_ARGB32) ==
                expected);
      }
    }
    form.close();
    QCOMPARE(ReadBytes(DatFile()), PlacementBytes(50, 50, 320, 240));
  }

  // The extreme values that ToInt can give stay safe: the window is no
  // larger than the desktop, and what was applied is written back.
  void placementExtremes() {
    QVERIFY(WriteBytes(DatFile(),
                       "-2147483648\r\n2147483647\r\n"
                       "2147483647\r\n2147483647\r\n"));
    TForm1 form;
    QVERIFY(Show(form));
    // Coordinates within Qt's limit, sizes within the 800 x 600 desktop.
    QCOMPARE(form.frameGeometry(), QRect(-16777215, 16777215, 800, 600));
    form.close();
    QCOMPARE(ReadBytes(DatFile()),
             PlacementBytes(-16777215, 16777215, 800, 600));
  }
};

// The program's own start: its layout is not scaled with the screen.
int main(int argc, char* argv[]) {
  DisableLayoutScaling();
  QApplication app(argc, argv);
  Unit1Test test;
  return QTest::qExec(&test, argc, argv);
}
#include "Unit1Test.moc"
