// The yardstick of the reader's measurements: the least that any reader of
// a temp file must do, shared by reader_bench and the plain timing program.
#pragma once

#include <cstddef>      // std::size_t
#include <filesystem>   // std::filesystem::path
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view, std::u16string_view
#include <utility>      // std::move

#include "sys/TextFile.h"

// Reads the file, decodes it to UTF-16 and finds every line break; the
// number of lines, so that the work cannot be left out.
inline std::size_t DecodeFloor(const std::filesystem::path& file) {
  auto read = t318::sys::ReadFileBytes(file);
  if (!read) return 0;
  std::string bytes = std::move(*read);
  std::size_t mark = 0;
  const auto encoding = t318::text::DetectEncoding(bytes, mark);
  const std::u16string text =
      t318::sys::DecodeText(std::string_view(bytes).substr(mark), encoding);
  std::string().swap(bytes);
  std::size_t lines = 0;
  t318::text::ForEachLine(text, [&lines](std::u16string_view) { ++lines; });
  return lines;
}
