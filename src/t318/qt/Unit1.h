// TForm1: the main window of t318, the drawing's layer groups and layers as
// a tree, and its placement file beside the executable.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>     // the tree's icon list, the tooltips' thumbnails
#include <memory>    // std::unique_ptr
#include <optional>  // a tooltip's thumbnail not drawn yet
#include <vector>    // a state icon's sizes

#include "PlacementSettling.h"
#include "ViewerLogic.h"
#include "ViewerWidgets.h"

namespace Ui {
class TForm1;
}
class NodeTip;
class QHelpEvent;

// The Qt window: its widgets and events. What it does lives in ViewerLogic,
// which also gives it the public fields AppPath, DatFile, OKflag and JG and
// the operations OpenDatFile and SaveDatFile.
class TForm1 : public QWidget,
               private t318::ViewerWidgets,
               private t318::FramedWindow,
               public t318::ViewerLogic {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The toolkit's side of the window logic.
  void RemoveAllNodes() override;
  t318::TreeNode AddTopLevelNode(int number, std::u16string_view text) override;
  t318::TreeNode AddChildNode(t318::TreeNode parent, int number,
                              std::u16string_view text) override;
  void SetNodeIcons(t318::TreeNode node, int normal, int selected) override;
  void ExpandAll() override;
  void CollapseAll() override;
  t318::TreeNode NodeAt(int number) override;
  void SelectNode(t318::TreeNode node) override;
  void FocusTree() override;
  void SetLabelText(std::u16string_view text) override;
  void CloseWindow() override;
  int Outer(t318::PlacementEdge edge) override;
  void SetOuter(t318::PlacementEdge edge, int value) override;

  // The window system's side of the placement's settling.
  t318::FrameMargins Margins() override;
  t318::ScreenRect Client() override;
  bool IsExposed() override;
  t318::ScreenRect PlaceClient(const t318::ScreenRect& client) override;
  void AskWindowSystem(const t318::ScreenRect& client) override;

  QRect OuterFrame();
  void ShowNodeTip(const QHelpEvent& event);

  std::unique_ptr<Ui::TForm1> ui_;
  // The three state icons, each at every size it is drawn at.
  std::array<std::vector<QPixmap>, 3> ImageList1;
  bool shownOnce_ = false;

  // The tree's tooltip, and each node's thumbnail once drawn (null where
  // the node has none).
  NodeTip* nodeTip_ = nullptr;
  std::array<std::optional<QPixmap>, t318::kNodeCount> tipImages_;

  // A window manager frames the window only after it is shown: the
  // placement asked for settles from there (see PlacementSettling).
  t318::PlacementSettling settling_{static_cast<t318::FramedWindow&>(*this)};
};
