// The keys a dialog-like window takes before its focused control gets them:
// Enter for the default button, Tab and Shift+Tab between controls, Alt+F4
// to close, and a button's accelerator letter, with Alt, or without it where
// the focused control has no use for typed letters.
#pragma once

#include <windows.h>

namespace t318::win32 {

enum class DialogKey {
  None,
  DefaultButton,    // Enter without Shift, Ctrl or Alt
  NextControl,      // Tab without Ctrl or Alt
  PreviousControl,  // Shift+Tab
  Close,            // Alt+F4
  Accelerator,      // `letter`, upper-cased
};

// What `msg`, a message to the window or one of its controls, asks of it.
DialogKey ReadDialogKey(const MSG& msg, wchar_t& letter);

// The accelerator of a control: the letter after a single "&" of its text,
// upper-cased; 0 for none.
wchar_t Accelerator(HWND control);

// `c` upper-cased by the system's rules.
wchar_t Upper(wchar_t c);

}  // namespace t318::win32
