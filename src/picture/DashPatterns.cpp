// The dash patterns of the host's line types.
#include <array>  // the pattern table

#include "JwwPicture.h"

namespace jwwpicture {

namespace {

// Host line types 1 to 9, in pixels: solid, three dotted lines from coarse
// to fine, two dash-dot chains, two dash-dot-dot chains and a long dash.
constexpr std::array<double, 2> kDotted1{4, 2};
constexpr std::array<double, 2> kDotted2{2, 2};
constexpr std::array<double, 2> kDotted3{1, 2};
constexpr std::array<double, 4> kChain1{8, 2, 1, 2};
constexpr std::array<double, 4> kChain2{14, 3, 2, 3};
constexpr std::array<double, 6> kDoubleChain1{8, 2, 1, 2, 1, 2};
constexpr std::array<double, 6> kDoubleChain2{14, 3, 2, 3, 2, 3};
constexpr std::array<double, 2> kLongDash{10, 4};

const std::array<std::span<const double>, 10> kPatterns = {
    std::span<const double>{},  // 0: no such type
    std::span<const double>{},  // 1: solid
    kDotted1,
    kDotted2,
    kDotted3,
    kChain1,
    kChain2,
    kDoubleChain1,
    kDoubleChain2,
    kLongDash};

}  // namespace

std::span<const double> DashPattern(int hostLineType) {
  return hostLineType >= 0 && hostLineType < static_cast<int>(kPatterns.size())
             ? kPatterns[static_cast<std::size_t>(hostLineType)]
             : std::span<const double>{};
}

}  // namespace jwwpicture
