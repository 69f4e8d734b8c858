// TForm1: the main window of t318 on Windows, the drawing's layer groups and
// layers as a tree, and its placement file beside the executable. Built on
// the Win32 API and the common controls alone.
#pragma once

#include <windows.h>
// windows.h first: the common controls build on its types.
#include <commctrl.h>

#include <memory>  // the tree's tooltip

#include "TreeTip.h"
#include "ViewerLogic.h"
#include "ViewerWidgets.h"

// The Win32 window: its controls and messages. What it does lives in
// ViewerLogic, which also gives it the public fields AppPath, DatFile,
// OKflag and JG and the operations OpenDatFile and SaveDatFile.
class TForm1 : private t318::ViewerWidgets, public t318::ViewerLogic {
 public:
  // Creates the window and its controls, hidden; showing it runs FormShow.
  explicit TForm1(HINSTANCE instance);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return Form1; }

  // The form's keys, seen before the focused control gets them: Enter
  // presses the default button, Tab moves the focus, Alt+letter presses the
  // button of that accelerator. True when the message was used up here.
  bool PreTranslateMessage(const MSG& msg);

 private:
  static LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControls();
  // The font, icons and tree indent at the window's dots per inch.
  void ApplyDpi();
  void Relayout();
  // A size of the layout (96-dot pixels) at the window's dots per inch.
  int Px(int v) const;
  void Command(int id);
  bool PressAccelerator(wchar_t key);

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

  void ExpandEvery(UINT action);
  t318::TreeNode AddNode(HTREEITEM parent, int number,
                         std::u16string_view text);

  HWND Form1 = nullptr;
  HWND Panel1 = nullptr;
  HWND Panel2 = nullptr;
  HWND SpeedButton1 = nullptr;
  HWND SpeedButton2 = nullptr;
  HWND Button1 = nullptr;
  HWND Button2 = nullptr;
  HWND LabelM = nullptr;
  HWND TreeView1 = nullptr;
  HIMAGELIST ImageList1 = nullptr;

  HINSTANCE instance_ = nullptr;
  // The dots per inch of the monitor the window is on, as the system last
  // told it; every size of the layout is multiplied by dpi_ / 96.
  int dpi_ = 96;
  HFONT font_ = nullptr;
  HBRUSH background_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  bool shownOnce_ = false;
  // The control that had the focus when the window was last deactivated.
  HWND lastFocus_ = nullptr;
  // The tooltip of the node the mouse rests on.
  std::unique_ptr<t318::win32::TreeTip> tip_;
};
