// The keyboard's own state, independent of any pending input events.
#pragma once

namespace jwwgaibu::detail {

// True while the Escape key is held down at this moment; false where no
// keyboard state can be had.
bool KeyboardEscapeHeld();

}  // namespace jwwgaibu::detail
