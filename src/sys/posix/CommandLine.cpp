// The program's arguments on POSIX: argv holds them as given.
#include "sys/CommandLine.h"

namespace t318::sys {

std::optional<std::vector<std::u16string>> WideArguments() {
  return std::nullopt;
}

}  // namespace t318::sys
