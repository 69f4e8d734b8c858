// The benchmarks' temp-file generator: the reader finds in its files exactly
// what it says it wrote, in both encodings, so that the reader's benchmark
// measures what it claims to.
#include <gtest/gtest.h>

#include <algorithm>    // std::max
#include <ostream>      // PrintTo
#include <string>       // file text and bytes
#include <string_view>  // byte-order mark

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "TempFileGenerator.h"
#include "TestSupport.h"
#include "support/KindCounts.h"
#include "sys/TextFile.h"

namespace bench {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// TempEncoding; failures then name the encoding.
void PrintTo(TempEncoding e, std::ostream* os) {
  *os << (e == TempEncoding::Utf8 ? "UTF-8" : "CP932");
}
}  // namespace bench

namespace {

using bench::TempEncoding;
using enum jwwgaibu::EntKind;
using testsupport::U8;

// Large enough that every entity kind turns up at least once, which the test checks below.
constexpr int kEntities = 5000;

class TempFileGenerator : public ::testing::TestWithParam<TempEncoding> {};

TEST_P(TempFileGenerator, ReaderFindsWhatWasWritten) {
  const bool utf8 = GetParam() == TempEncoding::Utf8;
  bench::TempFileContent content;
  const std::u16string text = bench::GenerateTempText(kEntities, 7, content);
  const std::string bytes = bench::EncodeTempText(text, GetParam());

  // Every character survives the encoding, and every line ends in CR LF.
  std::size_t mark = 0;
  const auto encoding = t318::text::DetectEncoding(bytes, mark);
  // The UTF-8 form opens with the three-byte mark; the CP932 form has none, so DetectEncoding
  // answers Legacy. The mark is cut off before decoding because it is not part of the text.
  EXPECT_EQ(mark, utf8 ? 3u : 0u);
  EXPECT_TRUE(t318::sys::DecodeText(std::string_view(bytes).substr(mark),
                                    encoding) == text);
  int crlf = 0, lone = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A pair counts once and its LF is stepped over, or that LF would count as lone: CR LF LF
    // gives one pair and one lone break.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      ++crlf;
      ++i;
    } else if (text[i] == u'\r' || text[i] == u'\n') {
      ++lone;
    }
  }
  EXPECT_EQ(crlf, content.lines);
  EXPECT_EQ(lone, 0);
  EXPECT_TRUE(text.ends_with(u"\r\n"));

  testsupport::ScratchDir dir;
  TJGdata d;
  const jwwgaibu::ReadReport report =
      jwwgaibu::ReadTempFile(d, dir.Write("JWC_TEMP.TXT", bytes));
  EXPECT_EQ(report.verdict, jwwgaibu::ReadVerdict::Whole)
      << jwwgaibu::DescribeRead(report);
  EXPECT_EQ(report.untakenLines, 0u);
  EXPECT_EQ(report.replacements, 0u);
  EXPECT_EQ(report.lines, static_cast<std::size_t>(content.lines));
  EXPECT_EQ(d.MojiCode, utf8);

  const testsupport::KindCounts counts = testsupport::CountsByKind(d);
  EXPECT_EQ(content.entities, kEntities);
  EXPECT_EQ(d.EntN, kEntities);
  // The kinds from kEntLine to kEntSldG index the counts, the expected numbers and the names
  // alike, so all three must keep the order of the enumeration.
  for (int k = kEntLine; k <= kEntSldG; ++k) {
    EXPECT_EQ(counts[k], content.kinds[k]) << bench::kKindNames[k];
    EXPECT_GT(content.kinds[k], 0) << bench::kKindNames[k] << " never written";
  }

  // CrvNo is 0 for a line outside a polyline, and the runs count up from 1, so the highest number
  // is also the number of polylines: 0, 1, 1, 2 means three run lines in two polylines.
  int runLines = 0, lastRun = 0;
  for (int i = 0; i < d.EntLineN; ++i) {
    const int run = d.EntLine[i].CrvNo;
    runLines += run != 0;
    lastRun = std::max(lastRun, run);
  }
  EXPECT_EQ(runLines, content.polylineLines);
  EXPECT_EQ(lastRun, content.polylines);
  EXPECT_EQ(d.IPointN, content.indexedPoints);

  EXPECT_EQ(d.CurLGrp, content.currentGroup);
  EXPECT_EQ(d.CurLay, content.currentLayer);
  for (int g = 0; g < 16; ++g) {
    EXPECT_EQ(d.LGrpStat[g], content.groupStates[g]) << "group " << g;
    // Compared as UTF-8 so that a mismatch prints readable names.
    EXPECT_EQ(U8(d.LGrpName[g]), U8(content.groupNames[g])) << "group " << g;
  }
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(d.LayStat[i], content.layerStates[i]) << "layer " << i;
    EXPECT_EQ(U8(d.LayName[i]), U8(content.layerNames[i])) << "layer " << i;
  }
}

// Benchmark figures compare only when every run reads the same text.
TEST(TempFileSeed, SameSeedSameText) {
  bench::TempFileContent first, second, other;
  const auto a = bench::GenerateTempText(kEntities, 7, first);
  EXPECT_TRUE(a == bench::GenerateTempText(kEntities, 7, second));
  // Without a second seed, a generator that ignored its seed would pass too.
  EXPECT_FALSE(a == bench::GenerateTempText(kEntities, 8, other));
  EXPECT_EQ(first.lines, second.lines);
}

INSTANTIATE_TEST_SUITE_P(Encodings, TempFileGenerator,
                         ::testing::Values(TempEncoding::Cp932,
                                           TempEncoding::Utf8),
                         [](const auto& row) {
                           // These become part of the test names, where GoogleTest does not accept
                           // the hyphen that PrintTo writes in "UTF-8".
                           return row.param == TempEncoding::Utf8 ? "Utf8"
                                                                  : "Cp932";
                         });

}  // namespace
