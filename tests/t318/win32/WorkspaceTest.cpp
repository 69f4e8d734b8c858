// A minimised window's frame comes in workspace coordinates; the placement
// file holds screen coordinates, whatever the taskbar's place.
#include <gtest/gtest.h>

#include <string>  // shown rectangles

#include "Workspace.h"

namespace {

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

TEST(Workspace, FramesMoveByTheWorkAreasCorner) {
  const struct {
    const char* name;
    RECT monitor, work;
    RECT screen;  // of the frame at 100,120 400x300 in workspace coordinates
  } cases[] = {
      {"taskbar at the bottom",
       {0, 0, 1280, 1024},
       {0, 0, 1280, 984},
       {100, 120, 500, 420}},
      {"taskbar on the left",
       {0, 0, 1280, 1024},
       {60, 0, 1280, 1024},
       {160, 120, 560, 420}},
      {"taskbar at the top",
       {0, 0, 1280, 1024},
       {0, 40, 1280, 1024},
       {100, 160, 500, 460}},
      {"second monitor left of the first, taskbar on its left",
       {-1024, 0, 0, 768},
       {-984, 0, 0, 768},
       {140, 120, 540, 420}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RECT workspace = {100, 120, 500, 420};
    const RECT screen =
        t318::win32::ScreenFromWorkspace(workspace, c.monitor, c.work);
    EXPECT_EQ(Show(screen), Show(c.screen));
    EXPECT_EQ(Show(t318::win32::WorkspaceFromScreen(screen, c.monitor, c.work)),
              Show(workspace));
  }
}

}  // namespace
