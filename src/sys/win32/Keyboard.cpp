// The Escape key on Windows: the key's state at this moment, whatever the
// window messages waiting in the queue.
#include "sys/Keyboard.h"

#include <windows.h>

namespace t318::sys {

bool KeyboardEscapeHeld() {
  // The high bit says the key is down now; the low bit (pressed since the
  // last call) is not wanted.
  return (::GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

}  // namespace t318::sys
