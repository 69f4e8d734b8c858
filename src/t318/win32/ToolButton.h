// A tool button: pressed like a push button, by the mouse or by BM_CLICK,
// it tells its parent with BN_CLICKED, but it never takes the keyboard
// focus, so it is drawn here rather than being a system button, which takes
// the focus on every click.
#pragma once

#include <windows.h>

namespace t318::win32 {

inline constexpr wchar_t kToolButtonClass[] = L"TSpeedButton";

// Registers the window class kToolButtonClass; registering again changes
// nothing.
void RegisterToolButtonClass(HINSTANCE instance);

}  // namespace t318::win32
