// Feeds arbitrary bytes to the reader as a temp file, then writes back
// everything that was read: re-emission in both forms and the command file.
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint8_t
#include <filesystem>   // temporary paths
#include <string_view>  // std::string_view

#include "FuzzSupport.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "platform/TextFile.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder =
      fuzzsupport::ScratchFolder("t318-reader-fuzz");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  SetEscapeProbe(&fuzzsupport::NeverHeld);
  const auto input = Folder() / "JWC_TEMP.TXT";
  const auto output = Folder() / "JWC_OUT.TXT";
  if (!jwwgaibu::detail::WriteFileBytes(
          input, std::string_view(reinterpret_cast<const char*>(data), size)))
    return 0;

  TJGdata jg;
  jg.OpenTempFile(input);
  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  jg.S_EntAllp(3, 16, 10, -1, 7, 2, 4, 0x123456);
  jg.SaveTempFile(output);
  // A second file on top of the first, with the working group moved out of
  // range by the writer, as a caller may do.
  jg.S_LGrp(16);
  jg.OpenTempFile(input);
  return 0;
}
