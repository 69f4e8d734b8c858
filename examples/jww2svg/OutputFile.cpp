// Writing the SVG under a temporary name beside its file and renaming it
// once complete, so that a failed run leaves no partial picture.
#include "OutputFile.h"

#include <string>        // the temporary name
#include <system_error>  // std::error_code

#ifdef _WIN32
#include <process.h>  // _getpid
#else
#include <unistd.h>  // getpid
#endif

namespace {

int ProcessId() {
#ifdef _WIN32
  return ::_getpid();
#else
  return static_cast<int>(::getpid());
#endif
}

std::FILE* OpenForWriting(const std::filesystem::path& path) {
#ifdef _WIN32
  return ::_wfopen(path.c_str(), L"wb");
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path target)
    : target_(std::move(target)) {
  temporary_ = target_;
  // "a.svg" in process 42 becomes "a.svg.tmp-42": same folder, so the rename stays on one volume.
  temporary_ += ".tmp-" + std::to_string(ProcessId());
  file_ = OpenForWriting(temporary_);
}

OutputFile::~OutputFile() {
  if (committed_) return;
  if (file_ != nullptr) std::fclose(file_);
  std::error_code ec;
  std::filesystem::remove(temporary_, ec);
}

bool OutputFile::Commit() {
  if (file_ == nullptr) return false;
  // Closing flushes the last buffered bytes, so a full disk can first show here.
  const bool closed = std::fclose(file_) == 0;
  // Cleared even on failure, or the destructor would close it twice.
  file_ = nullptr;
  if (!closed) return false;
  std::error_code ec;
  std::filesystem::rename(temporary_, target_, ec);
  if (ec) return false;
  committed_ = true;
  return true;
}
