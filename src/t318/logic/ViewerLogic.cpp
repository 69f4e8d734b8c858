// The viewer's sequences on its widget interfaces: showing, filling the
// tree, the two tool buttons, OK and closing with the placement file.
#include "ViewerLogic.h"

#include "JwwReadReport.h"
#include "JwwTool.h"
#include "NodeText.h"
#include "Placement.h"
#include "ReadNote.h"
#include "StateIcon.h"

namespace t318 {

namespace {

using jwwgaibu::kGroupCount;
using jwwgaibu::kLayersPerGroup;

// 17 nodes to a group times the 15 groups before it gives node 255, counted from 0.
constexpr int kLastGroupNode = kNodesPerGroup * (kGroupCount - 1);  // group F

}  // namespace

void ViewerLogic::OpenDatFile() { ReadPlacementFile(DatFile, widgets_); }

void ViewerLogic::SaveDatFile() { WritePlacementFile(DatFile, widgets_); }

void ViewerLogic::FormShow() {
  AppPath = executable_.parent_path() / "";
  DatFile = PlacementFileOf(executable_);
  OpenDatFile();
  widgets_.SetLabelText(u"");
  OKflag = false;
  JG = std::make_unique<TJGdata>();
  // The tree takes what was read whatever the verdict; only the tooltips
  // say when the file may not have been read to its end.
  const jwwgaibu::ReadReport read =
      jwwgaibu::ReadTempFile(*JG, AppPath / jwwgaibu::kTempFileName);
  JG->S_Init();
  SetTreeView();
  tips_.Take(*JG, ReadNote(read));
}

void ViewerLogic::FormClose() {
  // The tooltips point into the drawing.
  tips_.Clear();
  JG.reset();
  SaveDatFile();
}

void ViewerLogic::Button1Click() {
  OKflag = true;
  widgets_.CloseWindow();
}

void ViewerLogic::Button2Click() {
  OKflag = false;
  widgets_.CloseWindow();
}

void ViewerLogic::SpeedButton1Click() {
  widgets_.ExpandAll();
  SelectGroup0();
  widgets_.FocusTree();
}

void ViewerLogic::SpeedButton2Click() {
  widgets_.CollapseAll();
  SelectGroup0();
  widgets_.FocusTree();
}

void ViewerLogic::SetTreeView() {
  widgets_.RemoveAllNodes();
  for (int g = 0; g < kGroupCount; ++g) {
    const int groupNode = g * kNodesPerGroup;
    const TreeNode group =
        widgets_.AddTopLevelNode(groupNode, GroupNodeText(g, JG->LGrpName[g]));
    const int groupIcon = StateIconIndex(JG->LGrpStat[g]);
    widgets_.SetNodeIcons(group, groupIcon, groupIcon);
    for (int l = 0; l < kLayersPerGroup; ++l) {
      const int index = g * kLayersPerGroup + l;
      const TreeNode layer = widgets_.AddChildNode(
          group, groupNode + 1 + l, LayerNodeText(l, JG->LayName[index]));
      const int layerIcon = StateIconIndex(JG->LayStat[index]);
      widgets_.SetNodeIcons(layer, layerIcon, layerIcon);
    }
  }
  widgets_.ExpandAll();
  widgets_.SelectNode(widgets_.NodeAt(0));
}

// Selecting the last group first and then group 0 leaves group 0 selected
// and scrolled to the top of the view.
void ViewerLogic::SelectGroup0() {
  widgets_.SelectNode(widgets_.NodeAt(kLastGroupNode));
  widgets_.SelectNode(widgets_.NodeAt(0));
}

}  // namespace t318
