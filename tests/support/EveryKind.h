// One row per entity kind, in the order of the kind codes, for the tests
// that must cover every kind: how a tool adds one (the adder), the line of
// the temp file that stands for one, the command line that re-emission
// writes for it, and every line that re-emitting the entity read from the
// temp file writes. A kind without its row stops the build here.
#pragma once

#include <array>        // the table
#include <string_view>  // lines

#include "JwwEntities.h"
#include "JwwGaibu.h"

namespace testsupport {

struct KindRow {
  jwwgaibu::EntKind kind;
  std::string_view name;  // names the row's tests
  // Adds one entity of the kind with the working attributes; nullptr where
  // a tool cannot add one (block inserts come from the temp file alone).
  void (*add)(TJGdata&);
  // The temp file's line (lines for a dimension) that adds one entity.
  std::string_view tempLines;
  // The command line the adder's entity is re-emitted as; empty for a kind
  // that re-emission does not write.
  std::string_view command;
  // Every line that re-emitting the entity read from tempLines writes,
  // joined by '\n'.
  std::string_view reemitted;
};

// clang-format off
inline constexpr auto kEveryKind = std::to_array<KindRow>({
    {jwwgaibu::kEntLine, "Line",
     [](TJGdata& d) { d.A_Line(0, 0, 1, 0); },
     "0 0 1 1", "0 0 1 0",
     "lg0\nly0\nlc1\nlt1\n0 0 1 1"},
    {jwwgaibu::kEntCirc, "Circle",
     [](TJGdata& d) { d.A_Circle(1, 2, 3); },
     "ci 0 0 1", "ci 1 2 3",
     "lg0\nly0\nlc1\nlt1\nci 0 0 1"},
    {jwwgaibu::kEntArc, "Arc",
     [](TJGdata& d) { d.A_Arc(1, 2, 3, 0, 90, 0.5, 10); },
     "ci 0 0 1 0 90 1 0", "ci 1 2 3 0 90 0.5 10",
     "lg0\nly0\nlc1\nlt1\nci 0 0 1 0 90 1 0"},
    {jwwgaibu::kEntText, "Text",
     [](TJGdata& d) { d.A_Text(3, 0, 0, 1, 0, u"abc"); },
     "ch 0 0 1 0 \"hello world", "cr 0 0 1 0 \"abc",
     "lg0\nly0\ncn1\ncc0\ncn\"$<ＭＳ ゴシック>\nch 0 0 1 0 \"hello world"},
    {jwwgaibu::kEntPnt, "Point",
     [](TJGdata& d) { d.A_Ten(4, 5); },
     "pt 1 2", "pt 4 5",
     "lg0\nly0\npn1\npt 1 2"},
    {jwwgaibu::kEntMark, "Mark",
     [](TJGdata& d) { d.A_Mark(4, 5, 2, 30, 3); },
     "pt 1 2 1 0 3", "pt 4 5 2 30 3",
     "lg0\nly0\npn1\npt 1 2 1 0 3"},
    {jwwgaibu::kEntDim, "Dimension",
     [](TJGdata& d) { d.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u""); },
     "msg\n0 0 5 0\ncs 0 1 5 0 \"5", "cs 1 1 1 0 \"5",
     "lg0\nly0\nlc1\nlt1\ncn1\ncc0\ncn\"$<ＭＳ ゴシック>\nmsg\n0 0 5 0\ncs 0 1 5 0 \"5"},
    {jwwgaibu::kEntBlk, "Block",
     nullptr,
     "BL 1 2 \"door 9", "",
     "lg0\nly0"},
    {jwwgaibu::kEntSld2, "Solid2",
     [](TJGdata& d) { d.A_Solid2(0, 0, 1, 1); },
     "sl 0 0 1 1", "sl 0 0 1 1",
     "lg0\nly0\nlc1\nsl 0 0 1 1"},
    {jwwgaibu::kEntSld3, "Solid3",
     [](TJGdata& d) { d.A_Solid3(0, 0, 1, 0, 1, 1); },
     "sl 0 0 1 0 0 1", "sl 0 0 1 0 1 1",
     "lg0\nly0\nlc1\nsl 0 0 1 0 0 1"},
    {jwwgaibu::kEntSld4, "Solid4",
     [](TJGdata& d) { d.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); },
     "sl 0 0 1 0 1 1 0 1", "sl 0 0 1 0 1 1 0 1",
     "lg0\nly0\nlc1\nsl 0 0 1 0 1 1 0 1"},
    {jwwgaibu::kEntSldC, "SolidC",
     [](TJGdata& d) { d.A_SolidC(0, 0, 1, 1, 0, 0, 90, 5); },
     "sc 0 0 5 1 0 0 3 5", "sc 0 0 1 1 0 0 90 5",
     "lg0\nly0\nlc1\nsc 0 0 5 1 0 0 3 5"},
    {jwwgaibu::kEntSldE, "SolidE",
     [](TJGdata& d) { d.A_SolidD(0, 0, 1, 1, 0, 0, 90, 100); },
     "se 0 0 5 1 0 0 3 100", "se 0 0 1 1 0 0 90 100",
     "lg0\nly0\nlc1\nse 0 0 5 1 0 0 3 100"},
    {jwwgaibu::kEntSldO, "SolidO",
     [](TJGdata& d) { d.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1); },
     "so 0 0 5 1 0 0 3 2", "so 0 0 2 1 0 0 90 1",
     "lg0\nly0\nlc1\nso 0 0 5 1 0 0 3 2"},
    {jwwgaibu::kEntSldG, "SolidG",
     [](TJGdata& d) { d.A_SolidG(0, 0, 2, 1, 0, 0, 90, 1); },
     "sg 0 0 5 1 0 0 3 2", "sg 0 0 2 1 0 0 90 1",
     "lg0\nly0\nlc1\nsg 0 0 5 1 0 0 3 2"},
});
// clang-format on

static_assert(kEveryKind.size() == jwwgaibu::kEntKindCount, "one row per kind");
static_assert(
    [] {
      for (std::size_t k = 0; k < kEveryKind.size(); ++k)
        if (kEveryKind[k].kind != static_cast<int>(k + 1)) return false;
      return true;
    }(),
    "the rows in the order of the kind codes");

}  // namespace testsupport
