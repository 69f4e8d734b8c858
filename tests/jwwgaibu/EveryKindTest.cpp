// Every kind through the library's paths, one row of the kind table each:
// read from its temp-file line, re-emitted, added and read back.
#include <gtest/gtest.h>

#include <string>       // joined lines
#include <string_view>  // rows

#include "JwwEntities.h"
#include "JwwGaibu.h"
#include "JwwReadReport.h"
#include "MyFunc.h"
#include "TestSupport.h"
#include "support/CommandLines.h"
#include "support/EscapeScope.h"
#include "support/EveryKind.h"
#include "support/KindCounts.h"

namespace {

using testsupport::KindRow;

std::string Joined(const TJGdata& d) {
  std::string out;
  for (const std::string& line : testsupport::Written(d))
    out += (out.empty() ? "" : "\n") + line;
  return out;
}

// Reads `lines` as a temp file in UTF-8.
void ReadLines(TJGdata& d, std::string_view lines) {
  const std::string bytes = "\xEF\xBB\xBF" + std::string(lines) + "\n";
  ASSERT_FALSE(jwwgaibu::ReadTempBytes(d, bytes).error);
}

class EveryKind : public ::testing::TestWithParam<KindRow> {
 protected:
  testsupport::EscapeScope escape_{testsupport::NeverHeld};
};

TEST_P(EveryKind, ItsTempFileLineReadsAsOneEntityOfItsKind) {
  const KindRow& row = GetParam();
  TJGdata d;
  ReadLines(d, row.tempLines);
  ASSERT_EQ(d.EntN, 1);
  EXPECT_EQ(d.EntNo[0].yn, row.kind);
  testsupport::KindCounts want{};
  want[static_cast<std::size_t>(row.kind)] = 1;
  EXPECT_EQ(testsupport::CountsByKind(d), want);
}

TEST_P(EveryKind, WhatWasReadIsReemittedWithItsAttributes) {
  const KindRow& row = GetParam();
  TJGdata d;
  ReadLines(d, row.tempLines);
  d.S_Init();
  d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Joined(d), row.reemitted);
}

// The adder's entity goes out as the kind's command and comes back, read
// from the re-emitted lines, as the same record.
TEST_P(EveryKind, AnAddedEntityIsReemittedAndReadBackUnchanged) {
  const KindRow& row = GetParam();
  TJGdata added;
  added.S_Init();
  if (row.add == nullptr) {
    EXPECT_TRUE(row.command.empty()) << "a kind re-emitted needs an adder";
    return;
  }
  row.add(added);
  ASSERT_EQ(added.EntN, 1);
  ASSERT_EQ(added.EntNo[0].yn, row.kind);
  added.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  ASSERT_GT(added.t_MemN, 0);
  EXPECT_EQ(testsupport::Written(added).back(), row.command);

  TJGdata read;
  ReadLines(read, Joined(added));
  ASSERT_EQ(read.EntN, 1);
  ASSERT_EQ(read.EntNo[0].yn, row.kind);
  jwwgaibu::WithKind(row.kind, [&](auto kind) {
    EXPECT_EQ(jwwgaibu::Entities<kind.value>(read)[0],
              jwwgaibu::Entities<kind.value>(added)[0]);
  });
}

// The reader fuzzers' seed of every kind is the table's temp-file lines, so
// a new kind's row reaches the fuzzer too; read whole, it holds one entity
// of each kind in the order of the kind codes.
TEST(EveryKindSeed, IsTheTablesLinesAndReadsAsOneEntityOfEachKind) {
  std::string lines;
  for (const KindRow& row : testsupport::kEveryKind)
    lines += std::string(row.tempLines) + "\n";
  EXPECT_EQ(testsupport::ReadFile(T318_EVERY_KIND_SEED), "\xEF\xBB\xBF" + lines)
      << "fuzz/corpus/reader/every-kind.txt is written from kEveryKind";

  TJGdata d;
  ReadLines(d, lines);
  ASSERT_EQ(d.EntN, jwwgaibu::kEntKindCount);
  for (int i = 0; i < d.EntN; ++i) EXPECT_EQ(d.EntNo[i].yn, i + 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind,
                         ::testing::ValuesIn(testsupport::kEveryKind),
                         [](const ::testing::TestParamInfo<KindRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
