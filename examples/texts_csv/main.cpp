// report: every text of the drawing, dimension texts included, as CSV:
// layer group, layer, x, y and the text, one line each in file order.
// Usage: texts_csv [path of JWC_TEMP.TXT]
//   (without a path: JWC_TEMP.TXT in the program's own folder)
#include <cstdio>      // stdout
#include <filesystem>  // std::filesystem::path
#include <string>      // std::string

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "JwwText.h"
#include "JwwTool.h"
#include "MyFunc.h"

namespace {

// A CSV field: in double quotes, each double quote doubled.
std::string Quoted(const std::u16string& text) {
  std::string field = "\"";
  for (const char c : jwwgaibu::ToUtf8(text)) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

std::string Row(const TJwwEntAttr& att, const TJwwEntText& t) {
  return std::to_string(att.LGrp) + "," + std::to_string(att.Lay) + "," +
         jwwgaibu::ToUtf8(RealToStr(t.x1)) + "," +
         jwwgaibu::ToUtf8(RealToStr(t.y1)) + "," + Quoted(t.st) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path file =
      argc > 1 ? std::filesystem::path(argv[1])
               : jwwgaibu::ToolFolder() / jwwgaibu::kTempFileName;
  TJGdata jg;
  const jwwgaibu::ReadReport read = jwwgaibu::ReadTempFile(jg, file);
  if (read.verdict != jwwgaibu::ReadVerdict::Whole) {
    // A cut file's texts are listed as far as they go; a foreign file's
    // would be no texts at all, which must not pass for an empty drawing.
    jwwgaibu::Print(
        stderr, u"texts_csv: " + file.u16string() + u" is " +
                    jwwgaibu::FromUtf8(jwwgaibu::VerdictName(read.verdict)) +
                    u": " + jwwgaibu::FromUtf8(jwwgaibu::VerdictReason(read)) +
                    u"\n");
    if (read.verdict == jwwgaibu::ReadVerdict::NotATempFile) return 1;
  }
  std::string csv = "group,layer,x,y,text\n";
  jwwgaibu::ForEachEntity(
      jg, jwwgaibu::Overloaded{
              [&](const TJwwEntText& t) { csv += Row(t.att, t); },
              // A dimension's layer is its own; its text is in txt.
              [&](const TJwwEntDim& d) { csv += Row(d.att, d.txt); },
              [](const auto&) {}});
  return jwwgaibu::Print(stdout, csv) ? 1 : 0;
}
