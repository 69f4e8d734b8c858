// The bounding box of each kind of entity record; false when the record has
// a NaN or infinite value (its box is then not to be used).
#pragma once

#include "EntityGeometry.h"
#include "JwwCensus.h"
#include "JwwGaibu.h"

namespace jwwpicture::detail {

bool BoxOf(const TJGdata& d, const TJwwEntLine& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntCircle& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntArc& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntText& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntPnt& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntMark& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntDim& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntBlk& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntSld2& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntSld3& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntSld4& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntSldC& e, Box& box);
bool BoxOf(const TJGdata& d, const TJwwEntSldD& e, Box& box);

// Calls f(list, count, kind) for each of the fifteen entity lists, in the
// order of the kind codes.
template <class F>
void ForEachList(const TJGdata& d, F&& f) {
  f(d.EntLine, d.EntLineN, 1);
  f(d.EntCirc, d.EntCircN, 2);
  f(d.EntArc, d.EntArcN, 3);
  f(d.EntText, d.EntTextN, 4);
  f(d.EntPnt, d.EntPntN, 5);
  f(d.EntMark, d.EntMarkN, 6);
  f(d.EntDim, d.EntDimN, 7);
  f(d.EntBlk, d.EntBlkN, 8);
  f(d.EntSld2, d.EntSld2N, 9);
  f(d.EntSld3, d.EntSld3N, 10);
  f(d.EntSld4, d.EntSld4N, 11);
  f(d.EntSldC, d.EntSldCN, 12);
  f(d.EntSldE, d.EntSldEN, 13);
  f(d.EntSldO, d.EntSldON, 14);
  f(d.EntSldG, d.EntSldGN, 15);
}

// The entries of a list that a count may name: never past its size.
template <class List>
int Usable(const List& list, int count) {
  const auto size = static_cast<long long>(list.size());
  return count < 0 ? 0 : count > size ? static_cast<int>(size) : count;
}

}  // namespace jwwpicture::detail
