// The layer viewer's main window without its toolkit: its fields, the
// start-up, filling the tree, the tool buttons, closing and the placement
// file. A toolkit's window derives from it, implements ViewerWidgets, and
// calls the handlers from its events.
#pragma once

#include <filesystem>  // std::filesystem::path
#include <memory>      // std::unique_ptr
#include <optional>    // a node without a thumbnail
#include <string>      // std::u16string
#include <utility>     // std::move

#include "JwwGaibu.h"
#include "NodeTips.h"
#include "ViewerWidgets.h"

namespace t318 {

class ViewerLogic {
 public:
  // `widgets` must outlive this object; nothing is asked of it until the
  // first handler runs. `executable` is the full path of the running
  // program, which the toolkit's application shell knows: the temp file and
  // the placement file lie beside it.
  ViewerLogic(ViewerWidgets& widgets, std::filesystem::path executable)
      : widgets_(widgets), executable_(std::move(executable)) {}
  ViewerLogic(const ViewerLogic&) = delete;
  ViewerLogic& operator=(const ViewerLogic&) = delete;

  std::filesystem::path AppPath;  // the executable's folder, separator last
  std::filesystem::path DatFile;  // the placement file: t318 -> t318.dat
  bool OKflag = false;            // true once OK has been pressed
  std::unique_ptr<TJGdata> JG;    // the drawing, while the window is open

  // Places and sizes the window from DatFile, or by the defaults.
  void OpenDatFile();
  // Writes the window's outer left, top, width and height to DatFile.
  void SaveDatFile();

  // The window is shown: placement, then the drawing into the tree.
  void FormShow();
  // The window closes, whichever way: the drawing goes, the placement stays.
  void FormClose();
  void Button1Click();       // OK
  void Button2Click();       // cancel
  void SpeedButton1Click();  // expand all
  void SpeedButton2Click();  // collapse all

  // What the tooltip of a node shows (the node's number in tree order): its
  // text, and the thumbnail of where its entities lie, drawn once when first
  // asked for. The census behind them is taken when the tree is filled.
  std::u16string NodeTipText(int node) const { return tips_.Text(node); }
  std::optional<NodeThumbnail> NodeTipThumbnail(int node) {
    return tips_.Thumbnail(node);
  }

 private:
  void SetTreeView();
  void SelectGroup0();

  ViewerWidgets& widgets_;
  std::filesystem::path executable_;
  NodeTips tips_;
};

}  // namespace t318
