// Workspace coordinates, in which WINDOWPLACEMENT gives a window's frame:
// their origin is the corner of the work area of the window's monitor, so
// they differ from screen coordinates by where the taskbar and other
// desktop toolbars stand.
#pragma once

#include <windows.h>

namespace t318::win32 {

// `frame` in workspace coordinates of the monitor with these rectangles,
// given in screen coordinates, moved to screen coordinates.
inline RECT ScreenFromWorkspace(RECT frame, const RECT& monitor,
                                const RECT& work) {
  OffsetRect(&frame, work.left - monitor.left, work.top - monitor.top);
  return frame;
}

// The way back: `frame` in screen coordinates moved to workspace ones.
inline RECT WorkspaceFromScreen(RECT frame, const RECT& monitor,
                                const RECT& work) {
  OffsetRect(&frame, monitor.left - work.left, monitor.top - work.top);
  return frame;
}

}  // namespace t318::win32
