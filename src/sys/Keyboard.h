// The keyboard's own state, independent of any pending input events.
#pragma once

namespace t318::sys {

// True while the Escape key is held down at this moment; false where no
// keyboard state can be had.
bool KeyboardEscapeHeld();

}  // namespace t318::sys
