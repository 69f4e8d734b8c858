// Before and after as one picture: each entity in the colour of what
// became of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "JwwChangeSvg.h"
#include "JwwCommandFile.h"
#include "JwwEntities.h"
#include "TestSupport.h"

namespace {

// Builds a small drawing, applies a command text to it as a replacement, and checks the picture of
// the difference twice: first as entities with colour numbers, then as the SVG text written from
// the same three inputs. Colour 1 marks what was kept, 2 the old side and 3 the new.
TEST(ChangeSvgTest, KeptGreyRemovedRedAddedGreenAndAChangeAsBoth) {
  TJGdata before;
  before.A_Col(2, 0);
  before.A_Line(0, 0, 10, 0);  // kept
  before.A_Circle(5, 5, 2);    // removed
  before.A_Ten(1, 1);          // changed: moves
  TJGdata back;
  // The line comes back unchanged, the point at 2,2 instead of 1,1, and an arc arrives where the
  // circle is gone.
  jwwgaibu::ReadCommandBytes(
      back, before, "lc2\r\n0 0 10 0\r\npt 2 2\r\nci 0 0 9 0 90 1 0\r\n");
  const TJGdata after =
      jwwgaibu::ApplyCommands(before, back, jwwgaibu::Takes::Replaces);
  const auto change = jwwgaibu::CompareDrawings(before, after);

  const TJGdata picture = jwwpicture::ChangeDrawing(before, after, change);
  ASSERT_EQ(picture.EntN, 5);  // kept, then removed and old, then new
  EXPECT_EQ(picture.EntLine[0].att.Col, 1);
  EXPECT_EQ(picture.EntCirc[0].att.Col, 2);
  EXPECT_EQ(picture.EntPnt[0].att.Col, 2);
  EXPECT_EQ(picture.EntPnt[0].px, 1);
  EXPECT_EQ(picture.EntPnt[1].att.Col, 3);
  EXPECT_EQ(picture.EntPnt[1].px, 2);
  EXPECT_EQ(picture.EntArc[0].att.Col, 3);

  testsupport::ScratchDir dir;
  const auto file = dir.path() / "change.svg";
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(jwwpicture::WriteChangeSvg(before, after, change, f));
  // Closing flushes the buffered bytes; read before that, the file could still be short.
  std::fclose(f);
  const std::string svg = testsupport::ReadFile(file);
  for (const char* colour : {"#A0A0A0", "#E00000", "#00B000"})
    EXPECT_NE(svg.find(colour), std::string::npos) << colour;
}

}  // namespace
