// The choice of the legacy code page, the same on every platform: the
// platform's LegacyCodePage.cpp prepares the pages and converts.
#include "sys/LegacyCodePage.h"

#include "sys/CodePageChoice.h"

namespace t318::sys {

std::error_code SetLegacyCodePage(int codePage) {
  return LegacyPages().Choose(codePage);
}

int LegacyCodePage() { return LegacyPages().Number(); }

const std::array<bool, 256>& LegacyLeadBytes() {
  return LegacyPages().LeadBytes();
}

}  // namespace t318::sys
