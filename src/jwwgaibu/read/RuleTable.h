// The rule list, tried in this order; the first rule whose keyword test and
// field-count test both pass takes the line, and a line that no rule takes
// is ignored. Each row: the rule's number, its test of F0, its test of the
// number of fields, its handler and, for lines that add an entity or change
// the mode, its counter. The index over the list is made while compiling;
// the number of rules and the size of the index both follow from the list.
// Included by the passes over the lines alone.
#pragma once

#include <array>  // std::to_array

#include "format/CommandFormat.h"
#include "read/Reader.h"

constexpr auto TJGdata::Reader::RuleList() {
  namespace K = jwwgaibu::detail::keyword;
  using namespace jwwgaibu;                // kind codes
  using namespace jwwgaibu::detail;        // keyword lists
  using namespace jwwgaibu::detail::read;  // the tests
  using jwwgaibu::kGroupCount;

  // clang-format off
  return std::to_array<Rule>({
    { 1, Contains(K::kDrawingFile), AnyCount(),                 &DrawingFile},
    { 2, Is(K::kAxisAngle),         AtLeast(2),                 &AxisAngle},
    { 3, Is(K::kGroupScales),       AtLeast(1 + kGroupCount),   &GroupScales},
    { 4, Is(K::kSheetSize),         AtLeast(3),                 &SheetSize},
    { 5, Is(K::kTextWidths),        AtLeast(1 + kLastTextType), &TextWidths},
    { 6, Is(K::kTextHeights),       AtLeast(1 + kLastTextType), &TextHeights},
    { 7, Is(K::kTextSpacings),      AtLeast(1 + kLastTextType), &TextSpacings},
    { 8, Is(K::kTextColours),       AtLeast(1 + kLastTextType), &TextColours},
    { 9, Is(K::kDimensionsOn),      AnyCount(),                 &DimensionsOn},
    {10, Is(K::kArea),              AtLeast(5),                 &Area},
    {11, Is(K::kColourTable),       AtLeast(9),                 &ColourTable},
    {12, Begins(K::kGroupName),     AnyCount(),                 &GroupName},
    {13, Begins(K::kLayerName),     AnyCount(),                 &LayerName},
    {14, Begins(K::kGroup),         AnyCount(),                 &Group},
    {15, Begins(K::kLayer),         AnyCount(),                 &Layer},
    {16, Begins(K::kPenColour),     AnyCount(),                 &PenColour},
    {17, Begins(K::kLineType),      AnyCount(),                 &LineType},
    {18, Begins(K::kLineWidth),     AnyCount(),                 &LineWidth},
    {19, Begins(K::kFont),          AnyCount(),                 &Font},
    {20, Begins(K::kTextType),      AnyCount(),                 &TextType},
    {21, Begins(K::kBasePoint),     AnyCount(),                 &BasePoint},
    {22, OneOf(kAttrBitWords),      AnyCount(),                 &AttrBit},
    {23, Begins(K::kPointColour),   AnyCount(),                 &PointColour},
    {24, Is(K::kPolyline),          AnyCount(),                 &PolylineStart, &CountModeEnd},
    {25, Is(K::kDimension),         AnyCount(),                 &DimensionStart, &CountDimensionStart},
    {26, Is(K::kModeEnd),           AnyCount(),                 &ModeEnd,       &CountModeEnd},
    {27, Begins(K::kIndexedPoint),  AtLeast(3),                 &IndexedPoint},
    {28, Begins(K::kNextPointNo),   AnyCount(),                 &NextPointNo},
    {29, Is(K::kCircle),            Exactly(4),                 &Circle,        &CountEntity<kEntCirc>},
    {30, Is(K::kCircle),            AtLeast(8),                 &Arc,           &CountEntity<kEntArc>},
    {31, OneOf(kTextWords),         AtLeast(6),                 &Text,          &CountText},
    {32, Is(K::kPoint),             Exactly(3),                 &PointEntity,   &CountEntity<kEntPnt>},
    {33, Is(K::kPoint),             AtLeast(6),                 &Mark,          &CountEntity<kEntMark>},
    {34, Is(K::kBlock),             AtLeast(4),                 &Block,         &CountEntity<kEntBlk>},
    {35, Is(K::kSolid),             Exactly(5),                 &Solid2,        &CountEntity<kEntSld2>},
    {36, Is(K::kSolid),             Exactly(7),                 &Solid3,        &CountSolid3},
    {37, Is(K::kSolid),             AtLeast(9),                 &Solid4,        &CountSolid4},
    {38, Is(K::kSolidC),            AtLeast(9),                 &SolidC,        &CountEntity<kEntSldC>},
    {39, Is(K::kSolidE),            AtLeast(9),                 &SolidE,        &CountEntity<kEntSldE>},
    {40, Is(K::kSolidO),            AtLeast(9),                 &SolidO,        &CountEntity<kEntSldO>},
    {41, Is(K::kSolidG),            AtLeast(9),                 &SolidG,        &CountEntity<kEntSldG>},
    {42, AnyLine(),                 Exactly(4),                 &Line,          &CountLine},
  });
  // clang-format on
}
