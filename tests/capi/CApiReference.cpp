// What the C++ face writes for the C test's write-back: layer 0-4 moved to
// 1-F in colour 5 with a comment before and a text after.
// Usage: capi_reference TEMPFILE OUTPUT
#include <cstdio>

#include "JwwCodePage.h"
#include "JwwGaibu.h"
#include "JwwReemit.h"
#include "JwwText.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  if (jwwgaibu::SetFileCodePage(jwwgaibu::kHostCodePage)) return 1;
  TJGdata jg;
  if (!jg.OpenTempFile(argv[1])) return 1;
  jg.S_Init();
  jg.S_Comment(u"moved by the C interface");
  const jwwgaibu::Overrides moved{
      .group = 1, .layer = 15, .colour = 5, .textColour = 5};
  const jwwgaibu::Overrides same{};
  jwwgaibu::ReemitEach(
      jg,
      [&](const jwwgaibu::EntityEntry&, const TJwwEntAttr& a) {
        return a.LGrp == 0 && a.Lay == 4 ? &moved : &same;
      },
      jwwgaibu::Curves::AsPolylines);
  jg.S_LGrp(2);
  jg.S_Lay(3);
  jg.S_Text(0, 10.0, 20.0, 8.0, 0.0, u"日本 \"C\"");
  return jg.SaveTempFile(argv[2]) ? 0 : 1;
}
