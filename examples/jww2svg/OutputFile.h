// An output file that appears whole or not at all: written under a
// temporary name beside it and renamed when complete.
#pragma once

#include <cstdio>      // std::FILE
#include <filesystem>  // std::filesystem::path

class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path target);
  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // The open temporary file; nullptr when it could not be created.
  std::FILE* file() const { return file_; }
  // Closes the file and gives it the target's name; false on failure, and
  // then nothing is left behind.
  bool Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};
