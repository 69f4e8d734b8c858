// The settling of a window's placement while its window manager frames it.
#include "PlacementSettling.h"

#include <algorithm>  // std::clamp, std::max
#include <cstddef>    // std::size_t
#include <limits>     // the range of int

namespace t318 {

namespace {

int ClampCoord(std::int64_t v) {
  return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// Any sum of two ints, kept within int.
int ClampInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(
      v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void PlacementSettling::SetOuter(PlacementEdge edge, int value) {
  const bool position =
      edge == PlacementEdge::Left || edge == PlacementEdge::Top;
  placement_[static_cast<std::size_t>(edge)] =
      position ? ClampCoord(value) : value;
  Place();
}

void PlacementSettling::Place() {
  const FrameMargins frame = window_.Margins();
  const auto [left, top, width, height] = placement_;
  const ScreenRect client{
      ClampCoord(std::int64_t{left} + frame.left),
      ClampCoord(std::int64_t{top} + frame.top),
      std::max(0, ClampCoord(std::int64_t{width} - frame.left - frame.right)),
      std::max(0, ClampCoord(std::int64_t{height} - frame.top - frame.bottom))};
  askedClient_ = window_.PlaceClient(client);
  appliedMargins_ = frame;
}

void PlacementSettling::OnWindowEvent(WindowEvent event) {
  // A window manager that frames the window only after it was first exposed
  // changes the frame's size late: the placement asked for is applied again
  // for the new frame, as no user can have moved an unframed window.
  if (!settling_ && appliedMargins_.IsNull() && !window_.Margins().IsNull())
    settling_ = true;
  if (!settling_ || event == WindowEvent::Other) return;
  if (window_.Margins() != appliedMargins_) {
    Place();
  } else if (!window_.Client().SameSize(askedClient_)) {
    // Not yet answered, or ignored by a window manager that was still
    // framing the window: asked again, of the window system itself, each
    // time the window is exposed at another size, a few times.
    if (event != WindowEvent::Expose || !window_.IsExposed()) return;
    if (sizeRetries_ > 0) {
      --sizeRetries_;
      window_.AskWindowSystem(askedClient_);
    } else {
      settling_ = false;
    }
  } else if (window_.IsExposed()) {
    // Wherever the window manager put it, but only once it has taken the
    // size asked for with this frame.
    settling_ = false;
  }
}

std::optional<ScreenRect> PlacementSettling::AskedOuter() {
  // Framed after it settled, and not yet placed again for the frame: it is
  // still where it was asked to be.
  const bool framedLate =
      appliedMargins_.IsNull() && !window_.Margins().IsNull();
  if (!(settling_ || framedLate) || !askedClient_.IsValid())
    return std::nullopt;
  const FrameMargins& m = appliedMargins_;
  return ScreenRect{
      ClampInt(std::int64_t{askedClient_.x} - m.left),
      ClampInt(std::int64_t{askedClient_.y} - m.top),
      ClampInt(std::int64_t{askedClient_.width} + m.left + m.right),
      ClampInt(std::int64_t{askedClient_.height} + m.top + m.bottom)};
}

}  // namespace t318
