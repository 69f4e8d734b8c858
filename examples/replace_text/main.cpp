// change texts and write back: every text that contains FROM gets TO in its
// place, each occurrence, and the whole drawing goes back as commands with
// every other entity as it was and in its place.
// Usage: replace_text FROM TO [--force]
//   FROM, TO: texts, in UTF-8 on every system; FROM not empty. A temp file
//   that is not whole is refused, unless --force.
// Reads JWC_TEMP.TXT in the program's folder, writes JWC_TEMP_OUT.TXT there.
#include <cstdio>  // stdout, stderr
#include <string>  // std::string, std::u16string
#include <vector>  // the arguments

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "JwwWriteBack.h"

namespace {

// Replaces every occurrence of `from` in `text` by `to`; true when there
// was one.
bool ReplaceAll(std::u16string& text, const std::u16string& from,
                const std::u16string& to) {
  bool found = false;
  for (std::size_t at = text.find(from); at != std::u16string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    found = true;
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  // argv is in the ANSI code page on Windows: the arguments in UTF-8.
  const std::vector<std::string> args = jwwgaibu::Utf8Arguments(argc, argv);
  const bool force = args.size() == 4 && args[3] == "--force";
  if ((args.size() != 3 && !force) || args[1].empty()) {
    jwwgaibu::Print(stderr,
                    "usage: replace_text FROM TO [--force] (e.g. 洋室 寝室)\n");
    return 2;
  }
  const std::u16string from = jwwgaibu::FromUtf8(args[1]);
  const std::u16string to = jwwgaibu::FromUtf8(args[2]);

  TJGdata jg;
  const jwwgaibu::WriteBackStart start =
      jwwgaibu::StartWriteBack(jg, "replace_text", force);
  if (!start) return 1;

  // The texts are changed in memory; re-emission writes them back in place.
  int replaced = 0;
  for (TJwwEntText& t : jwwgaibu::Entities<jwwgaibu::kEntText>(jg))
    replaced += ReplaceAll(t.st, from, to);

  jwwgaibu::LossReport losses;
  if (!jwwgaibu::ReemitEach(jg, {}, jwwgaibu::Curves::AsPolylines, losses)) {
    jwwgaibu::Print(stderr, "replace_text: stopped, nothing handed back\n");
    return 1;
  }
  // Said before saving: what the command file will not hold as it is.
  if (!losses.Lossless())
    jwwgaibu::Print(stderr,
                    "replace_text: " + jwwgaibu::DescribeLosses(losses));
  const jwwgaibu::SaveReport saved =
      jwwgaibu::SaveCommandFile(jg, start.commandFile);
  if (!saved) {
    jwwgaibu::Print(stderr, u"replace_text: could not write " +
                                start.commandFile.u16string() + u": " +
                                jwwgaibu::FromUtf8(saved.error.message()) +
                                u"\n");
    return 1;
  }
  jwwgaibu::Print(stdout, std::to_string(replaced) + " texts changed; " +
                              jwwgaibu::ToUtf8(start.commandFile.u16string()) +
                              ": " + jwwgaibu::DescribeSave(saved));
  return 0;
}
