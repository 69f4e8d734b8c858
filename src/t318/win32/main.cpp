// t318.exe: shows the layer groups and layers of the drawing that the host
// CAD program wrote into JWC_TEMP.TXT beside this executable.
#include <windows.h>
// windows.h first: the common controls build on its types.
#include <commctrl.h>

#include "Unit1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // The manifest asks for it; where the system did not read it from there,
  // the call does (it fails, harmlessly, where the manifest was read).
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  INITCOMMONCONTROLSEX controls = {sizeof controls,
                                   ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  // The one top-level window stands for the program on the taskbar, with
  // the program's title as its caption.
  TForm1 Form1(instance);
  if (!Form1.Handle()) return 1;
  ShowWindow(Form1.Handle(), show);
  UpdateWindow(Form1.Handle());

  MSG msg = {};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (Form1.PreTranslateMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
