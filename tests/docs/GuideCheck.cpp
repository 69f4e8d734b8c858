// Keeps the guides from drifting from the code: every fenced code block of
// a guide must be preceded by a line "<!-- from examples/PATH -->" and be
// the same as consecutive lines of that file.
// Usage: guide_check SOURCE_DIR GUIDE...
#include <algorithm>   // std::search
#include <cstdio>      // std::printf
#include <filesystem>  // std::filesystem::path
#include <fstream>     // reading the files
#include <string>      // std::string
#include <vector>      // lines

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// Checks one guide; returns the number of failed blocks.
int CheckGuide(const std::filesystem::path& root,
               const std::filesystem::path& guide) {
  const auto lines = Lines(guide);
  if (lines.empty()) {
    std::printf("%s: empty or missing\n", guide.string().c_str());
    return 1;
  }
  const std::string kFrom = "<!-- from ";
  int failed = 0, blocks = 0;
  std::string source;  // the file named by the last marker
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (StartsWith(lines[i], kFrom)) {
      const auto end = lines[i].find(" -->");
      source = lines[i].substr(kFrom.size(), end - kFrom.size());
      continue;
    }
    if (!StartsWith(lines[i], "```")) continue;
    std::vector<std::string> block;
    const std::size_t first = i + 1;
    for (++i; i < lines.size() && !StartsWith(lines[i], "```"); ++i)
      block.push_back(lines[i]);
    ++blocks;
    const std::string where =
        guide.filename().string() + ":" + std::to_string(first);
    if (source.empty() || !StartsWith(source, "examples/")) {
      std::printf("%s: block without <!-- from examples/... --> before it\n",
                  where.c_str());
      ++failed;
      continue;
    }
    const auto code = Lines(root / source);
    if (block.empty() || std::search(code.begin(), code.end(), block.begin(),
                                     block.end()) == code.end()) {
      std::printf("%s: block is not lines of %s\n", where.c_str(),
                  source.c_str());
      ++failed;
    }
    source.clear();  // one marker per block
  }
  std::printf("%s: %d code blocks, %d not taken from examples/\n",
              guide.filename().string().c_str(), blocks, failed);
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: guide_check SOURCE_DIR GUIDE...\n");
    return 2;
  }
  int failed = 0;
  for (int k = 2; k < argc; ++k) failed += CheckGuide(argv[1], argv[k]);
  return failed == 0 ? 0 : 1;
}
