// TForm1: the main window of t318, the drawing's layer groups and layers as
// a tree, and its placement file beside the executable.
#pragma once

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>     // the tree's icon list, the placement asked for
#include <memory>    // std::unique_ptr
#include <optional>  // a tooltip's thumbnail not drawn yet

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
  t318::TreeNode AddTopLevelNode(std::u16string_view text) override;
  t318::TreeNode AddChildNode(t318::TreeNode parent,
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

  void ApplyPlacement();
  QRect OuterFrame() const;
  void ShowNodeTip(const QHelpEvent& event);

  std::unique_ptr<Ui::TForm1> ui;
  std::array<QPixmap, 3> ImageList1;
  bool shownOnce = false;

  // The tree's tooltip, and each node's thumbnail once drawn (null where
  // the node has none).
  NodeTip* nodeTip = nullptr;
  std::array<std::optional<QPixmap>, t318::kNodeCount> tipImages;

  // The outer frame asked for, by PlacementEdge. A window manager frames the
  // window only after it is shown, so the frame's size is known late; until
  // the window stands where it was asked to (settling), the placement is
  // applied again whenever the frame changes, and it is what the window
  // reports as its own.
  std::array<int, 4> placement{50, 50, 320, 240};
  QMargins appliedMargins;
  QRect askedClient;
  bool settling = true;
  // A window manager busy framing the window may ignore a placement; it is
  // asked again, a few times only, so that one that keeps its own size
  // cannot keep the window settling.
  int sizeRetries = 3;
};
