// A panel: the window's colour with a raised one-pixel bevel around it, a
// parent whose controls' notifications go on to its own parent.
#pragma once

#include <windows.h>

namespace t318::win32 {

inline constexpr wchar_t kPanelClass[] = L"TPanel";

// Registers the window class kPanelClass; registering again changes
// nothing. A panel's creation parameter is the brush of its background.
void RegisterPanelClass(HINSTANCE instance);

}  // namespace t318::win32
