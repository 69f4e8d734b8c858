// What the picture tests share: drawings from inline temp-file text and the
// bundled sample.
#pragma once

#include <filesystem>   // the sample's path
#include <memory>       // std::unique_ptr
#include <string_view>  // temp-file text

#include "JwwGaibu.h"
#include "TestSupport.h"

namespace picturetest {

// The drawing that `text` (a temp file's bytes, UTF-8 with its mark or CP932)
// holds, read as the host's file would be.
inline std::unique_ptr<TJGdata> Read(std::string_view text) {
  testsupport::ScratchDir dir;
  const auto file = dir.path() / "JWC_TEMP.TXT";
  testsupport::WriteFile(file, text);
  auto data = std::make_unique<TJGdata>();
  data->OpenTempFile(file);
  return data;
}

inline std::filesystem::path SamplePath() {
  return std::filesystem::path(__FILE__)
             .parent_path()
             .parent_path()
             .parent_path() /
         "examples/sample/JWC_TEMP.TXT";
}

}  // namespace picturetest
