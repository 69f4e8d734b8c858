// Reading a whole file as a string, through the file buffer, so that each
// platform checks and reads a file in one place only.
#include <new>        // std::bad_alloc
#include <stdexcept>  // std::length_error

#include "sys/FileBuffer.h"
#include "sys/FileIO.h"

namespace t318::sys {

ErrorOr<std::string> ReadFileBytes(const std::filesystem::path& fn) {
  const ErrorOr<FileBuffer> file = FileBuffer::Read(fn);
  if (!file) return file.error();
  try {
    return std::string(file->bytes());
  } catch (const std::bad_alloc&) {
    return std::errc::not_enough_memory;
  } catch (const std::length_error&) {
    return std::errc::not_enough_memory;
  }
}

}  // namespace t318::sys
