#include "Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <algorithm>    // std::clamp
#include <cstdint>      // std::int64_t
#include <iterator>     // std::begin, std::end
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view, std::u16string_view

#include "MyFunc.h"
#include "StateIcon.h"
#include "platform/TextFile.h"
#include "ui_Unit1.h"

// Resources of a static library are linked in only when something names
// them; Q_INIT_RESOURCE must stand outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(t318); }

namespace {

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

std::filesystem::path ToPath(const QString& s) {
  return std::filesystem::path(QFile::encodeName(s).toStdString());
}

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// "[A] name" for a group, "(F) name" for a layer: the prefix and its blank
// stand even when the name is empty.
QString NodeText(char16_t open, int number, char16_t close,
                 const std::u16string& name) {
  std::u16string text{open, kHexDigits[number], close, u' '};
  text += name;
  return QString::fromStdU16String(text);
}

// A node shows the same picture whether it is selected or not.
QIcon StateIcon(const QString& file) {
  const QPixmap pixmap(file);
  QIcon icon;
  icon.addPixmap(pixmap, QIcon::Normal);
  icon.addPixmap(pixmap, QIcon::Selected);
  return icon;
}

constexpr int kGroups = 16;
constexpr int kLayers = 16;
constexpr int kLastGroupNode = 17 * (kGroups - 1);  // group F in tree order

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()) {
  InitResources();
  ui->setupUi(this);

  // Designer forms know point sizes only; the window's font is 13 pixels.
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(13);
  setFont(font);

  QIcon icon = windowIcon();
  icon.addFile(QStringLiteral(":/t318/t318-16.png"));
  setWindowIcon(icon);

  ImageList1 = {StateIcon(QStringLiteral(":/t318/state0.png")),
                StateIcon(QStringLiteral(":/t318/state1.png")),
                StateIcon(QStringLiteral(":/t318/state2.png"))};

  connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(ui->SpeedButton1, &QToolButton::clicked, this,
          &TForm1::SpeedButton1Click);
  connect(ui->SpeedButton2, &QToolButton::clicked, this,
          &TForm1::SpeedButton2Click);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt shows a window again after it was minimised; it is filled only once.
  if (shownOnce) return;
  shownOnce = true;
  FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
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

void TForm1::FormShow() {
  const QString exe = QCoreApplication::applicationFilePath();
  AppPath = ToPath(QFileInfo(exe).absolutePath()) / "";
  DatFile = ToPath(exe).replace_extension(".dat");
  OpenDatFile();
  ui->LabelM->setText(QString());
  OKflag = false;
  JG = std::make_unique<TJGdata>();
  JG->OpenTempFile(AppPath / "JWC_TEMP.TXT");
  JG->S_Init();
  SetTreeView();
}

void TForm1::FormClose() {
  JG.reset();
  SaveDatFile();
}

void TForm1::Button1Click() {
  OKflag = true;
  close();
}

void TForm1::Button2Click() {
  OKflag = false;
  close();
}

void TForm1::SpeedButton1Click() {
  ui->TreeView1->expandAll();
  SelectGroup0();
  ui->TreeView1->setFocus();
}

void TForm1::SpeedButton2Click() {
  ui->TreeView1->collapseAll();
  SelectGroup0();
  ui->TreeView1->setFocus();
}

void TForm1::SetTreeView() {
  QTreeWidget* tree = ui->TreeView1;
  tree->clear();
  const auto& icons = ImageList1;
  for (int g = 0; g < kGroups; ++g) {
    auto* group = new QTreeWidgetItem(tree);
    group->setText(0, NodeText(u'[', g, u']', JG->LGrpName[g]));
    group->setIcon(0, icons[detail::StateIconIndex(JG->LGrpStat[g])]);
    for (int l = 0; l < kLayers; ++l) {
      const int index = g * kLayers + l;
      auto* layer = new QTreeWidgetItem(group);
      layer->setText(0, NodeText(u'(', l, u')', JG->LayName[index]));
      layer->setIcon(0, icons[detail::StateIconIndex(JG->LayStat[index])]);
    }
  }
  tree->expandAll();
  QTreeWidgetItemIterator first(tree);
  tree->setCurrentItem(*first);
  tree->scrollToItem(*first);
}

// Selecting the last group first and then group 0 leaves group 0 selected
// and scrolled to the top of the view.
void TForm1::SelectGroup0() {
  QTreeWidget* tree = ui->TreeView1;
  QTreeWidgetItemIterator it(tree);
  QTreeWidgetItem* const group0 = *it;
  for (int n = 0; n < kLastGroupNode && *it; ++n) ++it;
  for (QTreeWidgetItem* node : {*it, group0}) {
    if (!node) continue;
    tree->setCurrentItem(node);
    tree->scrollToItem(node);
  }
}

void TForm1::SetLeft(int v) { move(ClampCoord(v), frameGeometry().y()); }

void TForm1::SetTop(int v) { move(frameGeometry().x(), ClampCoord(v)); }

void TForm1::SetWidth(int v) {
  const int frame = frameGeometry().width() - width();
  resize(ClampSize(std::int64_t{v} - frame, DesktopSize(this).width()),
         height());
}

void TForm1::SetHeight(int v) {
  const int frame = frameGeometry().height() - height();
  resize(width(),
         ClampSize(std::int64_t{v} - frame, DesktopSize(this).height()));
}

void TForm1::OpenDatFile() {
  // The file's lines in order, each with its default. (Walked by range and
  // by pointer: g++'s sanitizer miscompiles an indexed call through a table
  // of member pointers.)
  using Setter = void (TForm1::*)(int);
  struct Edge {
    Setter set;
    int fallback;
  };
  static constexpr Edge kEdges[] = {{&TForm1::SetLeft, 50},
                                    {&TForm1::SetTop, 50},
                                    {&TForm1::SetWidth, 320},
                                    {&TForm1::SetHeight, 240}};
  for (const Edge& edge : kEdges) (this->*edge.set)(edge.fallback);

  if (!FileFound(DatFile)) return;
  const auto bytes = detail::ReadFileBytes(DatFile);
  if (!bytes) return;
  std::size_t markLength = 0;
  const auto encoding = detail::DetectEncoding(*bytes, markLength);
  const std::u16string text =
      detail::DecodeText(std::string_view(*bytes).substr(markLength), encoding);
  const Edge* next = std::begin(kEdges);
  detail::ForEachLine(text, [&](std::u16string_view line) {
    if (next == std::end(kEdges)) return;  // later lines are ignored
    const Setter set = (next++)->set;
    (this->*set)(ToInt(line));
  });
}

void TForm1::SaveDatFile() {
  const QRect frame = frameGeometry();
  std::u16string text;
  for (const int v : {frame.x(), frame.y(), frame.width(), frame.height()}) {
    text += ToStr(v);
    text += u"\r\n";
  }
  const std::string bytes =
      "\xEF\xBB\xBF" + detail::EncodeText(text, detail::TextEncoding::Utf8);
  // A half-written placement would misplace the next start; none is better.
  if (!detail::WriteFileBytes(DatFile, bytes) && FileFound(DatFile))
    FileRemove(DatFile);
}
