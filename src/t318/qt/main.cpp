// t318: shows the layer groups and layers of the drawing that the host CAD
// program wrote into JWC_TEMP.TXT beside this executable.
#include <QApplication>
#include <QString>

#include "LayoutScaling.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  DisableLayoutScaling();
  QApplication app(argc, argv);
  // The one top-level window stands for the program on the taskbar.
  QApplication::setApplicationDisplayName(
      QString::fromUtf8("t318 - レイヤ状態を見る"));
  TForm1 Form1;
  Form1.show();
  return app.exec();
}
