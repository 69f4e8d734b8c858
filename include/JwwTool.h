/// \file JwwTool.h
/// \brief What every tool needs: where it finds its files (the host writes
/// JWC_TEMP.TXT into the tool's own folder, and does not start the tool
/// there), its arguments in UTF-8, layers by name, and the start of a tool
/// that writes back.
///
///     const std::filesystem::path folder = jwwgaibu::ToolFolder();
///     TJGdata jg;
///     jg.OpenTempFile(folder / jwwgaibu::kTempFileName);
#pragma once

#include <filesystem>    // std::filesystem::path
#include <string>        // std::string
#include <string_view>   // std::string_view, std::u16string_view
#include <system_error>  // std::error_code
#include <vector>        // arguments, layers

#include "JwwGaibu.h"
#include "JwwReadReport.h"

namespace jwwgaibu {

/// The name of the temp file in the tool's folder.
inline constexpr const char* kTempFileName = "JWC_TEMP.TXT";

/// The folder of the running program, from the running process itself
/// (the program's own path, not the working folder); empty when the system
/// cannot tell.
std::filesystem::path ToolFolder();

/// As ToolFolder(), and the system's reason in `ec` when it cannot tell
/// (`ec` is cleared otherwise).
std::filesystem::path ToolFolder(std::error_code& ec);

/// The name of the command file a write-back tool leaves in its folder.
inline constexpr const char* kCommandFileName = "JWC_TEMP_OUT.TXT";

/// The program's arguments in UTF-8, its name first, on every system: on
/// Windows from the wide command line (`argv` is in the ANSI code page
/// there, which cannot hold every character, and FromUtf8 would garble
/// it); elsewhere `argv` as it is.
///
///     const std::vector<std::string> args = jwwgaibu::Utf8Arguments(argc,
///     argv); const std::u16string from = jwwgaibu::FromUtf8(args[1]);
std::vector<std::string> Utf8Arguments(int argc, char** argv);

/// One layer: its group and its number in the group.
struct LayerRef {
  int group = 0;  ///< layer group, 0..15
  int layer = 0;  ///< layer, 0..15
  /// Its index in TJGdata::LayName and LayStat, and its bit in a LayerSet.
  int Index() const { return group * kLayersPerGroup + layer; }
  /// Equal when group and layer are.
  friend bool operator==(const LayerRef&, const LayerRef&) = default;
};

/// Every layer whose name (TJGdata::LayName) is `name`, in number order:
/// names repeat, in a drawing as in the sample, where "壁" names seven
/// layers. Empty when none is so named.
std::vector<LayerRef> LayersNamed(const TJGdata& data,
                                  std::u16string_view name);

/// How a write-back tool started: where its files are and what it read.
struct WriteBackStart {
  std::filesystem::path folder;       ///< the tool's folder
  std::filesystem::path tempFile;     ///< JWC_TEMP.TXT in it
  std::filesystem::path commandFile;  ///< JWC_TEMP_OUT.TXT in it
  ReadReport read;                    ///< what reading the temp file found
  /// True when the tool may go on: the temp file is whole, or is possibly
  /// cut and `force` was given.
  bool ok = false;
  /// True when the tool may go on.
  explicit operator bool() const { return ok; }
};

/// The start every write-back tool shares. Finds the tool's folder,
/// removes the command file left there by an earlier run (so the host
/// cannot apply it if this run writes none), reads the temp file into
/// `data` and says on stderr, after "`tool`: ", why it cannot go on or what
/// is wrong with the file. A temp file that is not whole is refused unless
/// `force`; a file that is no temp file is refused even with `force`, as
/// writing it back would hand the host an empty drawing. When the tool may
/// go on, S_Init has prepared `data` for writing.
///
///     const jwwgaibu::WriteBackStart start =
///         jwwgaibu::StartWriteBack(jg, "my_tool", force);
///     if (!start) return 1;
WriteBackStart StartWriteBack(TJGdata& data, std::string_view tool, bool force);

}  // namespace jwwgaibu
