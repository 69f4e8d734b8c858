#include "Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>   // std::clamp, std::max
#include <cstddef>     // std::size_t
#include <cstdint>     // std::int64_t, std::uintptr_t
#include <filesystem>  // the program's path

#include "NodeTip.h"
#include "ThumbnailPixmap.h"
#include "ui_Unit1.h"

// Resources of a static library are linked in only when something names
// them; Q_INIT_RESOURCE must stand outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(t318); }

namespace {

using t318::PlacementEdge;
using t318::TreeNode;

// Positions from the placement file go to Qt only within a range where its
// rectangle arithmetic cannot overflow; every real screen lies well inside.
constexpr std::int64_t kCoordLimit = QWIDGETSIZE_MAX;

int ClampCoord(std::int64_t v) {
  return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// A window is never made larger than the desktop of all screens together,
// as desktop systems limit it anyway; a damaged file could otherwise ask for
// a window whose pixels alone take gigabytes.
int ClampSize(std::int64_t v, int desktop) {
  return static_cast<int>(
      std::clamp(v, std::int64_t{0}, std::int64_t{std::max(desktop, 0)}));
}

QSize DesktopSize(const QWidget* w) {
  const QScreen* screen = w->screen();
  return screen ? screen->virtualSize()
                : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

std::size_t Index(PlacementEdge edge) { return static_cast<std::size_t>(edge); }

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

TreeNode ToNode(QTreeWidgetItem* item) {
  return static_cast<TreeNode>(reinterpret_cast<std::uintptr_t>(item));
}

QTreeWidgetItem* ToItem(TreeNode node) {
  return reinterpret_cast<QTreeWidgetItem*>(static_cast<std::uintptr_t>(node));
}

// The node's number in tree order.
int NodeNumber(QTreeWidget* tree, const QTreeWidgetItem* item) {
  int n = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++n)
    if (*it == item) return n;
  return -1;
}

// The running program's full path, as the application shell knows it.
std::filesystem::path ProgramPath() {
  return QCoreApplication::applicationFilePath().toStdU16String();
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      t318::ViewerLogic(static_cast<t318::ViewerWidgets&>(*this),
                        ProgramPath()),
      ui(std::make_unique<Ui::TForm1>()) {
  InitResources();
  ui->setupUi(this);

  // Designer forms know point sizes only; the window's font is 13 pixels.
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(13);
  setFont(font);

  QIcon icon = windowIcon();
  icon.addFile(QStringLiteral(":/t318/t318-16.png"));
  setWindowIcon(icon);

  ImageList1 = {QPixmap(QStringLiteral(":/t318/state0.png")),
                QPixmap(QStringLiteral(":/t318/state1.png")),
                QPixmap(QStringLiteral(":/t318/state2.png"))};

  // The nodes' tooltips come from the window, not from the items.
  nodeTip = new NodeTip(ui->TreeView1->viewport());
  ui->TreeView1->viewport()->installEventFilter(this);

  connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(ui->SpeedButton1, &QToolButton::clicked, this,
          [this] { SpeedButton1Click(); });
  connect(ui->SpeedButton2, &QToolButton::clicked, this,
          [this] { SpeedButton2Click(); });
}

TForm1::~TForm1() {
  // The native window outlives this part of the object by a little.
  if (QWindow* window = windowHandle()) window->removeEventFilter(this);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt shows a window again after it was minimised; it is filled only once.
  if (shownOnce) return;
  shownOnce = true;
  // The native window exists by now; its frame is watched from here on.
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  nodeTip->HideTip();
  FormClose();
  tipImages = {};
  event->accept();
}

// A plain widget has no default or cancel button: Enter presses OK here
// (with any focus, as in a dialog), and Escape is swallowed on purpose.
void TForm1::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool plain = mods == Qt::NoModifier || mods == Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (plain && ui->Button1->isVisible() && ui->Button1->isEnabled()) {
        ui->Button1->click();
        return;
      }
      break;
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

// A window manager frames the window after it is shown, and tells the size
// of its frame only then; the client area is placed again so that the outer
// frame stands where it was asked to. Once the window is exposed with the
// frame it was placed for, the window system has it: it may have put it
// elsewhere than asked (off the screen, larger than the screen), and every
// later change is the window manager's or the user's.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip &&
      watched == ui->TreeView1->viewport()) {
    ShowNodeTip(*static_cast<QHelpEvent*>(event));
    return true;
  }
  QWindow* window = windowHandle();
  // A window manager that frames the window only after it was first exposed
  // changes the frame's size late: the placement asked for is applied again
  // for the new frame, as no user can have moved an unframed window.
  if (!settling && watched == window && appliedMargins.isNull() &&
      !window->frameMargins().isNull())
    settling = true;
  if (settling && watched == window) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Expose:
        if (window->frameMargins() != appliedMargins) {
          ApplyPlacement();
        } else if (window->geometry().size() != askedClient.size()) {
          // Not yet answered, or ignored by a window manager that was still
          // framing the window: asked again, of the window system itself,
          // each time the window is exposed at another size, a few times.
          if (event->type() != QEvent::Expose || !window->isExposed()) break;
          if (sizeRetries > 0) {
            --sizeRetries;
            window->setGeometry(askedClient);
          } else {
            settling = false;
          }
        } else if (window->isExposed()) {
          // Wherever the window manager put it, but only once it has taken
          // the size asked for with this frame.
          settling = false;
        }
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::RemoveAllNodes() {
  ui->TreeView1->clear();
  tipImages = {};
}

TreeNode TForm1::AddTopLevelNode(std::u16string_view text) {
  auto* item = new QTreeWidgetItem(ui->TreeView1);
  item->setText(0, ToQString(text));
  return ToNode(item);
}

TreeNode TForm1::AddChildNode(TreeNode parent, std::u16string_view text) {
  auto* item = new QTreeWidgetItem(ToItem(parent));
  item->setText(0, ToQString(text));
  return ToNode(item);
}

void TForm1::SetNodeIcons(TreeNode node, int normal, int selected) {
  QIcon icon;
  icon.addPixmap(ImageList1[static_cast<std::size_t>(normal)], QIcon::Normal);
  icon.addPixmap(ImageList1[static_cast<std::size_t>(selected)],
                 QIcon::Selected);
  ToItem(node)->setIcon(0, icon);
}

void TForm1::ExpandAll() { ui->TreeView1->expandAll(); }

void TForm1::CollapseAll() { ui->TreeView1->collapseAll(); }

TreeNode TForm1::NodeAt(int number) {
  QTreeWidgetItemIterator it(ui->TreeView1);
  for (int n = 0; n < number && *it; ++n) ++it;
  return ToNode(number < 0 ? nullptr : *it);
}

void TForm1::SelectNode(TreeNode node) {
  QTreeWidgetItem* item = ToItem(node);
  if (!item) return;
  ui->TreeView1->setCurrentItem(item);
  ui->TreeView1->scrollToItem(item);
}

void TForm1::FocusTree() { ui->TreeView1->setFocus(); }

void TForm1::SetLabelText(std::u16string_view text) {
  ui->LabelM->setText(ToQString(text));
}

void TForm1::CloseWindow() { close(); }

int TForm1::Outer(PlacementEdge edge) {
  const QRect frame = OuterFrame();
  const int values[] = {frame.x(), frame.y(), frame.width(), frame.height()};
  return values[Index(edge)];
}

void TForm1::SetOuter(PlacementEdge edge, int value) {
  const QSize desktop = DesktopSize(this);
  const int clamped[] = {ClampCoord(value), ClampCoord(value),
                         ClampSize(value, desktop.width()),
                         ClampSize(value, desktop.height())};
  placement[Index(edge)] = clamped[Index(edge)];
  ApplyPlacement();
}

// Places the client area inside the frame asked for, by the frame's size as
// far as it is known yet.
void TForm1::ApplyPlacement() {
  const QWindow* window = windowHandle();
  const QMargins frame = window ? window->frameMargins() : QMargins();
  const auto [left, top, width, height] = placement;
  setGeometry(
      ClampCoord(std::int64_t{left} + frame.left()),
      ClampCoord(std::int64_t{top} + frame.top()),
      std::max(0,
               ClampCoord(std::int64_t{width} - frame.left() - frame.right())),
      std::max(
          0, ClampCoord(std::int64_t{height} - frame.top() - frame.bottom())));
  appliedMargins = frame;
  // Qt keeps the window within the size its layout needs.
  askedClient = geometry();
}

// While the window is settling, the window system may still report a frame
// that it has not yet moved to the place asked for.
QRect TForm1::OuterFrame() const {
  const QWindow* window = windowHandle();
  // Framed after it settled, and not yet placed again for the frame: it is
  // still where it was asked to be.
  const bool framedLate =
      window && appliedMargins.isNull() && !window->frameMargins().isNull();
  if ((settling || framedLate) && askedClient.isValid())
    return askedClient.marginsAdded(appliedMargins);
  return window ? window->frameGeometry() : frameGeometry();
}

// The tooltip of the node under the pointer, its thumbnail drawn when first
// shown and kept; none off the nodes.
void TForm1::ShowNodeTip(const QHelpEvent& event) {
  QTreeWidget* tree = ui->TreeView1;
  const QTreeWidgetItem* item = tree->itemAt(event.pos());
  const int node = item ? NodeNumber(tree, item) : -1;
  if (node < 0 || node >= t318::kNodeCount) {
    nodeTip->HideTip();
    return;
  }
  std::optional<QPixmap>& image = tipImages[static_cast<std::size_t>(node)];
  if (!image) {
    const auto thumbnail = NodeTipThumbnail(node);
    image = thumbnail ? ThumbnailPixmap(*thumbnail, font()) : QPixmap();
  }
  const QRect itemRect = tree->visualItemRect(item);
  const QRect area(tree->viewport()->mapToGlobal(itemRect.topLeft()),
                   itemRect.size());
  nodeTip->ShowTip(node, ToQString(NodeTipText(node)), *image, area,
                   event.globalPos());
}
