// Reading a command file back in its drawing's context, and the verdict
// that tells it from a temp file.
#include <gtest/gtest.h>

#include <string>

#include "JwwCommandFile.h"
#include "JwwGaibu.h"
#include "TestSupport.h"

namespace {

using jwwgaibu::CommandVerdict;

// Feeds command texts to the reader together with a drawing that supplies their context, then
// checks which entities land in a second drawing and which verdict the report carries. Sample()
// builds that context from the sample temp file, and Saved() turns what the S_ calls produced into
// bytes by way of a scratch file. The context matters because a command text may lean on text
// types, current attributes and an encoding that it does not state itself.
TJGdata Sample() {
  TJGdata jg;
  jg.OpenTempFile(T318_SAMPLE_TEMP_FILE);
  jg.S_Init();
  return jg;
}

// What the library itself writes for a drawing, as bytes.
std::string Saved(TJGdata& jg) {
  testsupport::ScratchDir dir;
  const auto file = dir.path() / "JWC_TEMP_OUT.TXT";
  jg.SaveTempFile(file);
  return testsupport::ReadFile(file);
}

TEST(CommandFileTest, TextsTakeTheSizesOfTheDrawingsTextTypes) {
  TJGdata jg = Sample();
  // The sizes are changed after loading, and S_Mjs below passes only zeros, so 7.5, 8.5, 0.25 and
  // colour 6 can come from nowhere but this table entry.
  jg.Mojisyu[3] = TMojisyu{7.5, 8.5, 0.25, 6};
  jg.S_Mjs(3, 0, 0, 0, 0, 0);
  jg.S_Text(1, 10, 20, 30, 0, u"A");
  const std::string bytes = Saved(jg);

  TJGdata back;
  const auto report = jwwgaibu::ReadCommandBytes(back, jg, bytes);
  ASSERT_EQ(report.verdict, CommandVerdict::Whole)
      << jwwgaibu::CommandVerdictReason(report);
  ASSERT_EQ(back.EntTextN, 1);
  EXPECT_EQ(back.EntText[0].mw, 7.5);
  EXPECT_EQ(back.EntText[0].mh, 8.5);
  EXPECT_EQ(back.EntText[0].md, 0.25);
  EXPECT_EQ(back.EntText[0].att.Col, 6);

  // Read alone it falls back to the default text types: the fault this
  // reading mends.
  TJGdata alone;
  jwwgaibu::ReadTempBytes(alone, bytes);
  EXPECT_NE(alone.EntText[0].mw, 7.5);
}

TEST(CommandFileTest, EntitiesBeforeAnyAttributeLineTakeTheHostsCurrentOnes) {
  TJGdata jg = Sample();
  jg.CurLGrp = 2;
  jg.CurLay = 13;
  jg.CurCol = 5;
  jg.CurLtp = 3;
  TJGdata back;
  // The first line stands before lc7 and so shows all four current values; the second shows that
  // lc7 then replaces the colour 5.
  const auto report =
      jwwgaibu::ReadCommandBytes(back, jg, "1 2 3 4\r\nlc7\r\n5 6 7 8\r\n");
  ASSERT_EQ(report.verdict, CommandVerdict::Whole);
  ASSERT_EQ(back.EntLineN, 2);
  const TJwwEntAttr& a = back.EntLine[0].att;
  EXPECT_EQ(a.LGrp, 2);
  EXPECT_EQ(a.Lay, 13);
  EXPECT_EQ(a.Col, 5);
  EXPECT_EQ(a.Ltp, 3);
  EXPECT_EQ(back.EntLine[1].att.Col, 7);
}

TEST(CommandFileTest, VerdictTellsACommandFileFromATempFileAndACutOne) {
  const TJGdata jg = Sample();
  const std::string sample = testsupport::ReadFile(T318_SAMPLE_TEMP_FILE);
  // The PNG row passes its length, 16, because the bytes hold NULs and a plain C string would end
  // at the first of them. The cut row stops after three of a line's four coordinates, with no line
  // end.
  const struct {
    const char* what;
    std::string bytes;
    CommandVerdict verdict;
  } cases[] = {
      {"empty command list", "hq\r\n", CommandVerdict::Whole},
      {"comment and a line", "h#made by a tool\r\n0 0 1 1\r\n",
       CommandVerdict::Whole},
      {"re-emission, bz first", "bz\r\nlg0\r\nly1\r\n0 0 1 1\r\n",
       CommandVerdict::Whole},
      {"the drawing's own temp file", sample, CommandVerdict::TempFile},
      {"cut in its last line", "lg0\r\nly1\r\n0 0 1",
       CommandVerdict::PossiblyCut},
      {"an empty file", "", CommandVerdict::NotACommandFile},
      {"a PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
       CommandVerdict::NotACommandFile},
      {"prose", "Dear host,\r\nplease draw me\r\na line.\r\n",
       CommandVerdict::NotACommandFile},
  };
  for (const auto& c : cases) {
    TJGdata back;
    const auto report = jwwgaibu::ReadCommandBytes(back, jg, c.bytes);
    EXPECT_EQ(report.verdict, c.verdict)
        << c.what << ": " << jwwgaibu::CommandVerdictReason(report);
  }
}

TEST(CommandFileTest, ReasonsNameWhatWasFound) {
  const TJGdata jg = Sample();
  TJGdata back;
  const auto temp = jwwgaibu::ReadCommandBytes(
      back, jg, testsupport::ReadFile(T318_SAMPLE_TEMP_FILE));
  EXPECT_NE(jwwgaibu::CommandVerdictReason(temp).find("a temp file"),
            std::string::npos);
  TJGdata prose;
  const auto foreign =
      jwwgaibu::ReadCommandBytes(prose, jg, "Dear host,\r\nno.\r\n");
  EXPECT_NE(jwwgaibu::CommandVerdictReason(foreign).find("Dear host"),
            std::string::npos);
}

TEST(CommandFileTest, AFileInAnotherEncodingThanTheDrawingsIsNoted) {
  TJGdata jg = Sample();  // read in the code page
  TJGdata back;
  // The literal is split after the byte order mark because a hex escape takes every hex digit that
  // follows: joined, \xBF would swallow the 0 of the first coordinate.
  const auto report = jwwgaibu::ReadCommandBytes(back, jg,
                                                 "\xEF\xBB\xBF"
                                                 "0 0 1 1\r\n");
  // A differing encoding is noted beside the verdict and does not lower it.
  EXPECT_EQ(report.verdict, CommandVerdict::Whole);
  EXPECT_FALSE(report.encodingAsExpected);
  EXPECT_NE(jwwgaibu::CommandVerdictReason(report).find("UTF-8"),
            std::string::npos);
}

TEST(CommandFileTest, AMissingFileGivesTheSystemsReason) {
  const TJGdata jg = Sample();
  TJGdata back;
  testsupport::ScratchDir dir;
  // The folder exists and only the file in it does not, so the error concerns the file itself.
  const auto report =
      jwwgaibu::ReadCommandFile(back, jg, dir.path() / "JWC_TEMP_OUT.TXT");
  EXPECT_EQ(report.verdict, CommandVerdict::NotACommandFile);
  EXPECT_EQ(report.read.error, std::errc::no_such_file_or_directory);
}

}  // namespace
