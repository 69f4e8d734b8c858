// The icon of a layer or layer-group state, by a table of states.
#include "StateIcon.h"

namespace t318 {

int StateIconIndex(int state) {
  // C++ / and % truncate toward zero, as the host's states are meant; both
  // are safe for every int, INT_MIN included (only / -1 could overflow).
  if (state % 10 == 0) return 0;
  return (state / 10) % 2 != 0 ? 2 : 1;
}

}  // namespace t318
