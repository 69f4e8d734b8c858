// The Escape key, through a probe that tests can replace; the keyboard
// itself is asked by the platform layer.
#include "MyFunc.h"
#include "sys/Keyboard.h"

namespace {

EscapeProbe currentProbe = &t318::sys::KeyboardEscapeHeld;

}  // namespace

bool EscapeDown() { return currentProbe(); }

EscapeProbe SetEscapeProbe(EscapeProbe probe) {
  const EscapeProbe previous = currentProbe;
  currentProbe = probe != nullptr ? probe : &t318::sys::KeyboardEscapeHeld;
  return previous;
}
