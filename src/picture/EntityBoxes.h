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

}  // namespace jwwpicture::detail
