// The window's layout is in pixels of the screen, not scaled with its
// resolution, as on Windows where the program is declared DPI-aware.
#pragma once

#include <QtGlobal>

// Called before the application object is made: Qt then lays windows out
// with one pixel of the layout to one pixel of the screen.
inline void DisableLayoutScaling() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}
