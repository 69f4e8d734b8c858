// TForm1: the main window of t318, the drawing's layer groups and layers as
// a tree, and its placement file beside the executable.
#pragma once

#include <QIcon>
#include <QWidget>

#include <array>       // the tree's icon list
#include <filesystem>  // std::filesystem::path
#include <memory>      // std::unique_ptr

#include "JwwGaibu.h"

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  std::filesystem::path AppPath;  // the executable's folder, separator last
  std::filesystem::path DatFile;  // the placement file: t318 -> t318.dat
  bool OKflag = false;            // true once OK has been pressed
  std::unique_ptr<TJGdata> JG;    // the drawing, while the window is open

  // Places and sizes the window from DatFile, or by the defaults.
  void OpenDatFile();
  // Writes the window's outer left, top, width and height to DatFile.
  void SaveDatFile();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();
  void FormClose();
  void Button1Click();
  void Button2Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SetTreeView();
  void SelectGroup0();

  // Each sets one edge or size of the outer frame at once.
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);

  std::unique_ptr<Ui::TForm1> ui;
  std::array<QIcon, 3> ImageList1;
  bool shownOnce = false;
};
