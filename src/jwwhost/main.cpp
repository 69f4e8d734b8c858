// jwwhost, the stand-in host: runs a tool on a drawing as the host does,
// applies its command file and shows what changed (HostRun.h); the exit
// statuses are in HostStatus.h.
#include <string>  // the arguments
#include <vector>  // the arguments

#include "HostOptions.h"
#include "HostRun.h"
#include "HostStatus.h"
#include "JwwText.h"

namespace {

int Main(const std::vector<t318::sys::NativeString>& args) {
  const jwwhost::Parsed parsed = jwwhost::ParseOptions(args);
  if (!parsed.options) {
    jwwgaibu::Print(stderr,
                    "jwwhost: " + parsed.error + "\n" + jwwhost::kUsageText);
    return jwwhost::kUsage;
  }
  return jwwhost::Run(*parsed.options);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  return Main(std::vector<t318::sys::NativeString>(argv + 1, argv + argc));
}
#else
int main(int argc, char** argv) {
  return Main(std::vector<t318::sys::NativeString>(argv + 1, argv + argc));
}
#endif
