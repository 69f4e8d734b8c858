// The Win32 panel control: its window class, painting and forwarding.
#include "Panel.h"

#include <cstdint>  // std::int64_t

#include "LayoutScale.h"

namespace t318::win32 {
namespace {

// The background brush arrives as the creation parameter and stays in the window's user data, from
// where each erase takes it; painting then adds the bevel on top. Messages from child controls go
// up to the parent, and its answer goes back to the control.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam,
                           LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      // The default procedure must still see this message: its nonzero result lets the creation go
      // on.
      break;
    }
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(
          reinterpret_cast<HDC>(wParam), &client,
          reinterpret_cast<HBRUSH>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
      // Nonzero tells the system that the background is done, so it is not erased again.
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      RECT client;
      GetClientRect(hwnd, &client);
      // One pixel at 96 dots per inch, as wide as the screen's scale makes
      // it: one edge inside the other.
      const auto bevel = Scaled(1, static_cast<int>(GetDpiForWindow(hwnd)));
      // At 144 dots per inch the bevel is (144 + 48) / 96 = 2, so two edges are drawn, the second
      // one pixel further in.
      for (std::int64_t i = 0; i < bevel; ++i) {
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        InflateRect(&client, -1, -1);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return SendMessageW(GetParent(hwnd), message, wParam, lParam);
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterPanelClass(HINSTANCE instance) {
  WNDCLASSEXW panel = {};
  panel.cbSize = sizeof panel;
  // A change of size repaints the whole panel; otherwise the old bevel would stay behind inside a
  // panel that grew.
  panel.style = CS_HREDRAW | CS_VREDRAW;
  panel.lpfnWndProc = PanelProc;
  panel.hInstance = instance;
  panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panel.lpszClassName = kPanelClass;
  RegisterClassExW(&panel);
}

}  // namespace t318::win32
