// The Escape key, asked of the X server's keyboard state. libX11 is loaded at
// run time so that the library neither links X11 nor needs a display.
#include "sys/Keyboard.h"

#include <cstdlib>  // std::getenv

#include <dlfcn.h>  // dlopen, dlsym

namespace t318::sys {
namespace {

// The few X11 entry points used, declared here so that no X11 headers are
// needed to build. Display is opaque; KeyCode is an 8-bit unsigned value.
using XDisplay = void;
using XOpenDisplayFn = XDisplay* (*)(const char*);
using XKeysymToKeycodeFn = unsigned char (*)(XDisplay*, unsigned long);
using XQueryKeymapFn = int (*)(XDisplay*, char*);

constexpr unsigned long kEscapeKeysym = 0xFF1B;

// The keyboard connection, opened once on first use and kept for the life of
// the process; a failure is remembered so that later calls cost nothing.
struct X11Keyboard {
  XDisplay* display = nullptr;
  XQueryKeymapFn queryKeymap = nullptr;
  unsigned char escapeCode = 0;

  X11Keyboard() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return;
    void* lib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) return;
    const auto open =
        reinterpret_cast<XOpenDisplayFn>(::dlsym(lib, "XOpenDisplay"));
    const auto toKeycode =
        reinterpret_cast<XKeysymToKeycodeFn>(::dlsym(lib, "XKeysymToKeycode"));
    const auto query =
        reinterpret_cast<XQueryKeymapFn>(::dlsym(lib, "XQueryKeymap"));
    if (open == nullptr || toKeycode == nullptr || query == nullptr) return;
    XDisplay* d = open(name);
    if (d == nullptr) return;
    const unsigned char code = toKeycode(d, kEscapeKeysym);
    if (code == 0) return;  // no Escape key on this keyboard
    display = d;
    queryKeymap = query;
    escapeCode = code;
  }

  bool EscapeHeld() const {
    if (display == nullptr) return false;
    char keys[32] = {};
    queryKeymap(display, keys);
    const auto byte = static_cast<unsigned char>(keys[escapeCode / 8]);
    return (byte & (1u << (escapeCode % 8))) != 0;
  }
};

}  // namespace

bool KeyboardEscapeHeld() {
  static const X11Keyboard keyboard;
  return keyboard.EscapeHeld();
}

}  // namespace t318::sys
