// The Escape key, through a probe that tests can replace; the keyboard
// itself is asked by the platform layer.
#include "MyFunc.h"
#include "platform/Keyboard.h"

namespace {

EscapeProbe currentProbe = &jwwgaibu::detail::KeyboardEscapeHeld;

}  // namespace

bool EscapeDown() { return currentProbe(); }

EscapeProbe SetEscapeProbe(EscapeProbe probe) {
  const EscapeProbe previous = currentProbe;
  currentProbe =
      probe != nullptr ? probe : &jwwgaibu::detail::KeyboardEscapeHeld;
  return previous;
}
