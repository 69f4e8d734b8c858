// Feeds arbitrary bytes to the reader as a temp file's content, then writes
// back everything that was read: re-emission in both forms and the command
// file; and draws it: the census, a thumbnail and the SVG; and says what
// it read.
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint8_t
#include <cstdio>       // the SVG's sink
#include <filesystem>   // the command file's path
#include <string>       // the report
#include <string_view>  // std::string_view

#include "FuzzSupport.h"
#include "JwwCensus.h"
#include "JwwGaibu.h"
#include "JwwPicture.h"
#include "JwwReadReport.h"
#include "JwwSvg.h"
#include "MyFunc.h"

namespace {

const std::filesystem::path& Output() {
  static const std::filesystem::path output =
      fuzzsupport::ScratchFolder("t318-reader-fuzz") / "JWC_OUT.TXT";
  return output;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  SetEscapeProbe(&fuzzsupport::NeverHeld);
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  TJGdata jg;
  // The report in words, whatever the input.
  const std::string described =
      jwwgaibu::DescribeRead(jwwgaibu::ReadTempBytes(jg, input));
  (void)described;

  // What the picture library makes of it, before the writer adds anything.
  const jwwpicture::Census census = jwwpicture::TakeCensus(jg);
  const jwwpicture::Picture thumbnail = jwwpicture::DrawThumbnail(
      jg, census, jwwpicture::GroupLayers(0), {0, 0, 240, 180});
  static std::FILE* const sink = std::fopen("/dev/null", "wb");
  if (sink != nullptr) jwwpicture::WriteSvg(jg, jwwpicture::AllLayers(), sink);
  (void)thumbnail;

  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  jg.S_EntAllp(3, 16, 10, -1, 7, 2, 4, 0x123456);
  jg.SaveTempFile(Output());
  // A second read on top of the first, with the working group moved out of
  // range by the writer, as a caller may do.
  jg.S_LGrp(16);
  jwwgaibu::ReadTempBytes(jg, input);
  return 0;
}
