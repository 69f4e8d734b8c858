// Stand-ins for the Escape key, so that re-emission never depends on the
// keyboard of the machine that runs the tests.
#pragma once

#include "MyFunc.h"

namespace testsupport {

inline bool NeverHeld() { return false; }
inline bool AlwaysHeld() { return true; }

// Installs a probe for the Escape key and puts the previous one back, also
// when a failed assertion leaves the test early.
class EscapeScope {
 public:
  explicit EscapeScope(EscapeProbe probe) : previous_(SetEscapeProbe(probe)) {}
  ~EscapeScope() { SetEscapeProbe(previous_); }
  EscapeScope(const EscapeScope&) = delete;
  EscapeScope& operator=(const EscapeScope&) = delete;

 private:
  EscapeProbe previous_;
};

}  // namespace testsupport
