// Feeds arbitrary bytes to the stand-in host's library side: the part before
// a line "=====" as the drawing, the part after it as the command file (the
// whole input as both when there is no such line); reads the command file
// back in the drawing's context, applies it both ways, compares, writes the
// drawing after as a temp file and reads that back, and draws the change.
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint8_t
#include <cstdio>       // the SVG's sink
#include <string>       // the report
#include <string_view>  // std::string_view

#include "FuzzSupport.h"
#include "JwwChangeSvg.h"
#include "JwwCommandFile.h"
#include "JwwGaibu.h"
#include "JwwHost.h"
#include "JwwReadReport.h"
#include "MyFunc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  SetEscapeProbe(&fuzzsupport::NeverHeld);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSeparator = "\n=====\n";
  const std::size_t at = input.find(kSeparator);
  const std::string_view drawing =
      at == std::string_view::npos ? input : input.substr(0, at + 1);
  const std::string_view commands = at == std::string_view::npos
                                        ? input
                                        : input.substr(at + kSeparator.size());

  TJGdata jg;
  jwwgaibu::ReadTempBytes(jg, drawing);
  TJGdata back;
  const jwwgaibu::CommandReport report =
      jwwgaibu::ReadCommandBytes(back, jg, commands);
  const std::string reason = jwwgaibu::CommandVerdictReason(report);
  (void)reason;

  static std::FILE* const sink = std::fopen("/dev/null", "wb");
  for (const auto takes : {jwwgaibu::Takes::Adds, jwwgaibu::Takes::Replaces}) {
    const TJGdata after = jwwgaibu::ApplyCommands(jg, back, takes);
    const jwwgaibu::Comparison change = jwwgaibu::CompareDrawings(jg, after);
    const std::string table = jwwgaibu::DescribeComparison(change, after);
    (void)table;
    if (sink != nullptr) jwwpicture::WriteChangeSvg(jg, after, change, sink);
    // The drawing after as a temp file, read back.
    std::u16string text;
    for (const std::u16string& line : jwwgaibu::TempFileLines(after)) {
      text += line;
      text += u"\r\n";
    }
    std::string bytes = "\xEF\xBB\xBF";
    for (const char16_t c : text)  // the lines' ASCII as it stands is enough
      bytes += c < 0x80 ? static_cast<char>(c) : '?';
    TJGdata reread;
    jwwgaibu::ReadTempBytes(reread, bytes);
  }
  return 0;
}
