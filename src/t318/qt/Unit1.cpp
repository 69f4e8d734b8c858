// The Qt main window TForm1: building its layout and icons, and mapping
// Qt's events onto the window logic.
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

// The settling logic's coordinate range is the one Qt's rectangles take.
static_assert(t318::kCoordLimit == QWIDGETSIZE_MAX);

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

// The sizes each icon is drawn at (resources/make_icons.py), the one of a
// screen of 96 dots per inch first.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48};
constexpr int kStateIconSizes[] = {16, 20, 24, 32};

// The node number an item carries, in its data.
constexpr int kNodeNumberRole = Qt::UserRole;

QRect ToQRect(const t318::ScreenRect& r) {
  return QRect(r.x, r.y, r.width, r.height);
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
      ui_(std::make_unique<Ui::TForm1>()) {
  InitResources();
  ui_->setupUi(this);

  // Designer forms know point sizes only; the window's font is 13 pixels.
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(13);
  setFont(font);

  // Every size of the icons, so that each screen gets its own pixels.
  QIcon icon = windowIcon();
  for (const int size : kWindowIconSizes)
    icon.addFile(QStringLiteral(":/t318/t318-%1.png").arg(size));
  setWindowIcon(icon);

  for (std::size_t state = 0; state < ImageList1.size(); ++state)
    for (const int size : kStateIconSizes)
      ImageList1[state].push_back(QPixmap(
          size == kStateIconSizes[0]
              ? QStringLiteral(":/t318/state%1.png").arg(state)
              : QStringLiteral(":/t318/state%1-%2.png").arg(state).arg(size)));

  // The nodes' tooltips come from the window, not from the items.
  nodeTip_ = new NodeTip(ui_->TreeView1->viewport());
  ui_->TreeView1->viewport()->installEventFilter(this);

  connect(ui_->Button1, &QPushButton::clicked, this,
          [this] { Button1Click(); });
  connect(ui_->Button2, &QPushButton::clicked, this,
          [this] { Button2Click(); });
  connect(ui_->SpeedButton1, &QToolButton::clicked, this,
          [this] { SpeedButton1Click(); });
  connect(ui_->SpeedButton2, &QToolButton::clicked, this,
          [this] { SpeedButton2Click(); });
}

TForm1::~TForm1() {
  // The native window outlives this part of the object by a little.
  if (QWindow* window = windowHandle()) window->removeEventFilter(this);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt shows a window again after it was minimised; it is filled only once.
  if (shownOnce_) return;
  shownOnce_ = true;
  // The native window exists by now; its frame is watched from here on.
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  nodeTip_->HideTip();
  FormClose();
  tipImages_ = {};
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
      if (plain && ui_->Button1->isVisible() && ui_->Button1->isEnabled()) {
        ui_->Button1->click();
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

// The tree's tooltips, and the native window's events for the settling of
// its placement.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip &&
      watched == ui_->TreeView1->viewport()) {
    ShowNodeTip(*static_cast<QHelpEvent*>(event));
    return true;
  }
  if (watched == windowHandle()) {
    const QEvent::Type type = event->type();
    settling_.OnWindowEvent(type == QEvent::Move     ? t318::WindowEvent::Move
                            : type == QEvent::Resize ? t318::WindowEvent::Resize
                            : type == QEvent::Expose
                                ? t318::WindowEvent::Expose
                                : t318::WindowEvent::Other);
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::RemoveAllNodes() {
  ui_->TreeView1->clear();
  tipImages_ = {};
}

TreeNode TForm1::AddTopLevelNode(int number, std::u16string_view text) {
  auto* item = new QTreeWidgetItem(ui_->TreeView1);
  item->setText(0, ToQString(text));
  item->setData(0, kNodeNumberRole, number);
  return ToNode(item);
}

TreeNode TForm1::AddChildNode(TreeNode parent, int number,
                              std::u16string_view text) {
  auto* item = new QTreeWidgetItem(ToItem(parent));
  item->setText(0, ToQString(text));
  item->setData(0, kNodeNumberRole, number);
  return ToNode(item);
}

void TForm1::SetNodeIcons(TreeNode node, int normal, int selected) {
  QIcon icon;
  for (const QPixmap& pixmap : ImageList1[static_cast<std::size_t>(normal)])
    icon.addPixmap(pixmap, QIcon::Normal);
  // Selected pixmaps of its own, or Qt would tint the normal ones.
  for (const QPixmap& pixmap : ImageList1[static_cast<std::size_t>(selected)])
    icon.addPixmap(pixmap, QIcon::Selected);
  ToItem(node)->setIcon(0, icon);
}

void TForm1::ExpandAll() { ui_->TreeView1->expandAll(); }

void TForm1::CollapseAll() { ui_->TreeView1->collapseAll(); }

TreeNode TForm1::NodeAt(int number) {
  QTreeWidgetItemIterator it(ui_->TreeView1);
  for (int n = 0; n < number && *it; ++n) ++it;
  return ToNode(number < 0 ? nullptr : *it);
}

void TForm1::SelectNode(TreeNode node) {
  QTreeWidgetItem* item = ToItem(node);
  if (!item) return;
  ui_->TreeView1->setCurrentItem(item);
  ui_->TreeView1->scrollToItem(item);
}

void TForm1::FocusTree() { ui_->TreeView1->setFocus(); }

void TForm1::SetLabelText(std::u16string_view text) {
  ui_->LabelM->setText(ToQString(text));
}

void TForm1::CloseWindow() { close(); }

int TForm1::Outer(PlacementEdge edge) {
  const QRect frame = OuterFrame();
  const int values[] = {frame.x(), frame.y(), frame.width(), frame.height()};
  return values[Index(edge)];
}

void TForm1::SetOuter(PlacementEdge edge, int value) {
  const QSize desktop = DesktopSize(this);
  const int clamped[] = {value, value, ClampSize(value, desktop.width()),
                         ClampSize(value, desktop.height())};
  settling_.SetOuter(edge, clamped[Index(edge)]);
}

t318::FrameMargins TForm1::Margins() {
  const QWindow* window = windowHandle();
  const QMargins frame = window ? window->frameMargins() : QMargins();
  return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

t318::ScreenRect TForm1::Client() {
  const QWindow* window = windowHandle();
  const QRect client = window ? window->geometry() : geometry();
  return {client.x(), client.y(), client.width(), client.height()};
}

bool TForm1::IsExposed() {
  const QWindow* window = windowHandle();
  return window && window->isExposed();
}

t318::ScreenRect TForm1::PlaceClient(const t318::ScreenRect& client) {
  setGeometry(ToQRect(client));
  // Qt keeps the window within the size its layout needs.
  const QRect placed = geometry();
  return {placed.x(), placed.y(), placed.width(), placed.height()};
}

void TForm1::AskWindowSystem(const t318::ScreenRect& client) {
  if (QWindow* window = windowHandle()) window->setGeometry(ToQRect(client));
}

// While the window is settling, the window system may still report a frame
// that it has not yet moved to the place asked for.
QRect TForm1::OuterFrame() {
  if (const auto asked = settling_.AskedOuter()) return ToQRect(*asked);
  const QWindow* window = windowHandle();
  return window ? window->frameGeometry() : frameGeometry();
}

// The tooltip of the node under the pointer, its thumbnail drawn when first
// shown and kept; none off the nodes.
void TForm1::ShowNodeTip(const QHelpEvent& event) {
  QTreeWidget* tree = ui_->TreeView1;
  const QTreeWidgetItem* item = tree->itemAt(event.pos());
  const int node = item ? item->data(0, kNodeNumberRole).toInt() : -1;
  if (node < 0 || node >= t318::kNodeCount) {
    nodeTip_->HideTip();
    return;
  }
  std::optional<QPixmap>& image = tipImages_[static_cast<std::size_t>(node)];
  // Drawn again for a screen of another device pixel ratio than the one it
  // was drawn for.
  const qreal ratio = nodeTip_->devicePixelRatioF();
  if (image && !image->isNull() && image->devicePixelRatio() != ratio)
    image.reset();
  if (!image) {
    const auto thumbnail = NodeTipThumbnail(node);
    image = thumbnail ? ThumbnailPixmap(*thumbnail, font(), ratio) : QPixmap();
  }
  const QRect itemRect = tree->visualItemRect(item);
  const QRect area(tree->viewport()->mapToGlobal(itemRect.topLeft()),
                   itemRect.size());
  nodeTip_->ShowTip(node, ToQString(NodeTipText(node)), *image, area,
                    event.globalPos());
}
