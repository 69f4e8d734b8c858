// Windows gives large pages only to memory allocated for them from the start,
// with the "Lock pages in memory" privilege, never to memory already
// allocated; there is nothing to hint.
#include "sys/MemoryHint.h"

namespace t318::sys {

void HintLargeRegion(void*, std::size_t) {}

}  // namespace t318::sys
