// The Win32 tool button control: its window class, mouse, painting and
// BN_CLICKED.
#include "ToolButton.h"

namespace t318::win32 {
namespace {

// Two extra slots in each window hold the press state and the font handle. A press captures the
// mouse, moves switch the pressed look as the pointer leaves and returns, and a release over the
// button notifies the parent.
constexpr int kSpeedStateSlot = 0;
constexpr int kSpeedFontSlot = sizeof(LONG_PTR);
constexpr LONG_PTR kTracking = 1;  // the mouse went down on the button
constexpr LONG_PTR kDown = 2;      // drawn pressed

// An unchanged state returns early, so mouse moves within the button cause no repaint.
void SetSpeedState(HWND hwnd, LONG_PTR state) {
  if (GetWindowLongPtrW(hwnd, kSpeedStateSlot) == state) return;
  SetWindowLongPtrW(hwnd, kSpeedStateSlot, state);
  InvalidateRect(hwnd, nullptr, FALSE);
}

void NotifyClicked(HWND hwnd) {
  SendMessageW(GetParent(hwnd), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
               reinterpret_cast<LPARAM>(hwnd));
}

void PaintSpeedButton(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  RECT face;
  GetClientRect(hwnd, &face);
  const bool down = (GetWindowLongPtrW(hwnd, kSpeedStateSlot) & kDown) != 0;
  DrawFrameControl(dc, &face, DFC_BUTTON,
                   DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
  if (down) OffsetRect(&face, 1, 1);
  wchar_t text[64];
  const int length = GetWindowTextW(hwnd, text, 64);
  const auto font =
      reinterpret_cast<HFONT>(GetWindowLongPtrW(hwnd, kSpeedFontSlot));
  // Without a font set, the device context keeps its own and there is nothing to restore.
  const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(
      dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextW(dc, text, length, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old) SelectObject(dc, old);
  EndPaint(hwnd, &paint);
}

LRESULT CALLBACK SpeedButtonProc(HWND hwnd, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  // Read before the message is handled: the release below still tests this copy after the slot has
  // been cleared.
  const LONG_PTR state = GetWindowLongPtrW(hwnd, kSpeedStateSlot);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(hwnd);
      SetSpeedState(hwnd, kTracking | kDown);
      return 0;
    case WM_MOUSEMOVE:
      if (state & kTracking) {
        RECT client;
        GetClientRect(hwnd, &client);
        // With the mouse captured, positions left of or above the button are negative: a low word
        // of 0xFFFB must become -5, not 65531.
        const POINT at = {static_cast<short>(LOWORD(lParam)),
                          static_cast<short>(HIWORD(lParam))};
        SetSpeedState(hwnd, kTracking | (PtInRect(&client, at) ? kDown : 0));
      }
      return 0;
    case WM_LBUTTONUP:
      if (state & kTracking) {
        // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED at once. The parent is
        // told last, when the button is already up and the mouse free.
        SetSpeedState(hwnd, 0);
        ReleaseCapture();
        if (state & kDown) NotifyClicked(hwnd);
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture to another window ends the press without a click.
      if (reinterpret_cast<HWND>(lParam) != hwnd) SetSpeedState(hwnd, 0);
      return 0;
    case BM_CLICK:
      NotifyClicked(hwnd);
      return 0;
    case WM_SETFONT:
      SetWindowLongPtrW(hwnd, kSpeedFontSlot, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrW(hwnd, kSpeedFontSlot);
    case WM_SETTEXT:
    case WM_ENABLE: {
      // The default procedure stores the new text first, so that the repaint shows it.
      const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_PAINT:
      PaintSpeedButton(hwnd);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterToolButtonClass(HINSTANCE instance) {
  WNDCLASSEXW speed = {};
  speed.cbSize = sizeof speed;
  speed.lpfnWndProc = SpeedButtonProc;
  // The system fills these bytes with zeros, so a new button starts released and without a font.
  speed.cbWndExtra = 2 * sizeof(LONG_PTR);
  speed.hInstance = instance;
  speed.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  speed.lpszClassName = kToolButtonClass;
  RegisterClassExW(&speed);
}

}  // namespace t318::win32
