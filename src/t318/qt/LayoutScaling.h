// The window's layout is in pixels of the layout, not scaled with the
// resolution the screen reports: only a device pixel ratio the user asks
// Qt for (QT_SCALE_FACTOR) scales it, and then its icons and thumbnails are
// drawn at the device's pixels.
#pragma once

#include <QtGlobal>

// Called before the application object is made: Qt then lays windows out
// with one pixel of the layout to one pixel of the screen.
inline void DisableLayoutScaling() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}
