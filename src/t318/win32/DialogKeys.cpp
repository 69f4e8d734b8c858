// Routing the dialog keys (Enter, Tab, Escape, Alt+F4, Alt+mnemonic) of
// the Win32 window before its focused control sees them.
#include "DialogKeys.h"

#include <cstdint>  // std::uintptr_t

namespace t318::win32 {
namespace {

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

wchar_t Upper(wchar_t c) {
  return static_cast<wchar_t>(reinterpret_cast<std::uintptr_t>(
      CharUpperW(reinterpret_cast<LPWSTR>(static_cast<std::uintptr_t>(c)))));
}

wchar_t Accelerator(HWND control) {
  wchar_t text[64];
  const int length = GetWindowTextW(control, text, 64);
  for (int i = 0; i + 1 < length; ++i) {
    if (text[i] != L'&') continue;
    if (text[i + 1] != L'&') return Upper(text[i + 1]);
    ++i;
  }
  return 0;
}

DialogKey ReadDialogKey(const MSG& msg, wchar_t& letter) {
  switch (msg.message) {
    case WM_KEYDOWN:
      if (msg.wParam == VK_RETURN && !KeyDown(VK_SHIFT) &&
          !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU))
        return DialogKey::DefaultButton;
      if (msg.wParam == VK_TAB && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU))
        return KeyDown(VK_SHIFT) ? DialogKey::PreviousControl
                                 : DialogKey::NextControl;
      return DialogKey::None;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes from every control: Wine's tree view keeps the key to
      // itself instead of passing it on to the window.
      if (msg.wParam == VK_F4 && (HIWORD(msg.lParam) & KF_ALTDOWN))
        return DialogKey::Close;
      return DialogKey::None;
    case WM_SYSCHAR:
      letter = static_cast<wchar_t>(msg.wParam);
      return DialogKey::Accelerator;
    case WM_CHAR: {
      // Without Alt, a letter presses a button only where the focused
      // control has no use for typed letters (the tree searches with them).
      HWND focus = GetFocus();
      const auto msgParam = reinterpret_cast<LPARAM>(&msg);
      if (!focus || (SendMessageW(focus, WM_GETDLGCODE, msg.wParam, msgParam) &
                     DLGC_WANTCHARS))
        return DialogKey::None;
      letter = static_cast<wchar_t>(msg.wParam);
      return DialogKey::Accelerator;
    }
    default:
      return DialogKey::None;
  }
}

}  // namespace t318::win32
