// Reading a whole file as a string, through the file buffer, so that each
// platform checks and reads a file in one place only.
#include <new>        // std::bad_alloc
#include <stdexcept>  // std::length_error

#include "sys/FileBuffer.h"
#include "sys/FileIO.h"

namespace t318::sys {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& fn) {
  const std::optional<FileBuffer> file = FileBuffer::Read(fn);
  if (!file) return std::nullopt;
  try {
    return std::string(file->bytes());
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

}  // namespace t318::sys
