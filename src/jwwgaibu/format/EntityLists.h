// The fifteen entity lists of TJGdata with their counts, in the order of
// their kind codes: the one place that names them all.
#pragma once

#include <cstddef>  // std::size_t
#include <tuple>    // the table of lists
#include <utility>  // std::pair

#include "JwwGaibu.h"

namespace jwwgaibu::detail {

// Entry k - 1 is the list and the count of kind code k.
inline constexpr auto kEntityLists =
    std::make_tuple(std::pair{&TJGdata::EntLine, &TJGdata::EntLineN},
                    std::pair{&TJGdata::EntCirc, &TJGdata::EntCircN},
                    std::pair{&TJGdata::EntArc, &TJGdata::EntArcN},
                    std::pair{&TJGdata::EntText, &TJGdata::EntTextN},
                    std::pair{&TJGdata::EntPnt, &TJGdata::EntPntN},
                    std::pair{&TJGdata::EntMark, &TJGdata::EntMarkN},
                    std::pair{&TJGdata::EntDim, &TJGdata::EntDimN},
                    std::pair{&TJGdata::EntBlk, &TJGdata::EntBlkN},
                    std::pair{&TJGdata::EntSld2, &TJGdata::EntSld2N},
                    std::pair{&TJGdata::EntSld3, &TJGdata::EntSld3N},
                    std::pair{&TJGdata::EntSld4, &TJGdata::EntSld4N},
                    std::pair{&TJGdata::EntSldC, &TJGdata::EntSldCN},
                    std::pair{&TJGdata::EntSldE, &TJGdata::EntSldEN},
                    std::pair{&TJGdata::EntSldO, &TJGdata::EntSldON},
                    std::pair{&TJGdata::EntSldG, &TJGdata::EntSldGN});
static_assert(std::tuple_size_v<decltype(kEntityLists)> == kEntKindCount);

// Calls f(kind, list, count) for every entity list of `d` (a TJGdata or a
// const one), in the order of the kind codes.
template <class Data, class F>
void ForEachEntityList(Data& d, F&& f) {
  std::apply(
      [&](const auto&... lists) {
        int kind = 0;
        (f(++kind, d.*(lists.first), d.*(lists.second)), ...);
      },
      kEntityLists);
}

// The list and the count of kind code Kind.
template <int Kind, class Data>
auto& EntityList(Data& d) {
  return d.*(std::get<Kind - 1>(kEntityLists).first);
}
template <int Kind, class Data>
auto& EntityCount(Data& d) {
  return d.*(std::get<Kind - 1>(kEntityLists).second);
}

}  // namespace jwwgaibu::detail
