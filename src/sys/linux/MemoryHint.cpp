// Large regions asked for transparent huge pages. Where the system gives
// them only on request, each 2 MB page spares hundreds of page faults.
#include "sys/MemoryHint.h"

#include <cstdint>  // std::uintptr_t

#include <sys/mman.h>  // madvise
#include <unistd.h>    // sysconf

namespace t318::sys {

void HintLargeRegion(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  if (data == nullptr || bytes < kLargeRegion) return;
  static const std::uintptr_t page = [] {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::uintptr_t>(size) : std::uintptr_t{4096};
  }();
  // Only the whole pages inside the region: the pages at its ends may hold
  // other data.
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + bytes) / page * page;
  if (end <= first) return;
  // A system without transparent huge pages refuses; nothing is lost.
  ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace t318::sys
