// The tool writer's choice of the code page, passed to the system layer that
// does every legacy conversion.
#include "JwwCodePage.h"

#include "sys/LegacyCodePage.h"

namespace jwwgaibu {

static_assert(kDesktopCodePage == t318::sys::kDesktopCodePage);

std::error_code SetFileCodePage(int codePage) {
  return t318::sys::SetLegacyCodePage(codePage);
}

int FileCodePage() { return t318::sys::LegacyCodePage(); }

}  // namespace jwwgaibu
