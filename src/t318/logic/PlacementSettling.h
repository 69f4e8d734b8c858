// PlacementSettling: how a window framed late by its window manager comes
// to stand where its placement file asked, without a toolkit.
#pragma once

#include <array>     // the outer frame asked for
#include <cstdint>   // std::int64_t
#include <optional>  // no frame to report

#include "ViewerWidgets.h"

namespace t318 {

// Positions go to a toolkit only within a range where its rectangle
// arithmetic cannot overflow (Qt's QWIDGETSIZE_MAX); every real screen lies
// well inside.
inline constexpr std::int64_t kCoordLimit = (std::int64_t{1} << 24) - 1;

// A window system's margins of the frame around the client area.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool IsNull() const {
    return left == 0 && top == 0 && right == 0 && bottom == 0;
  }
  bool operator==(const FrameMargins&) const = default;
};

// A rectangle in screen coordinates; empty (not valid) until given a size.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool IsValid() const { return width > 0 && height > 0; }
  bool SameSize(const ScreenRect& other) const {
    return width == other.width && height == other.height;
  }
  bool operator==(const ScreenRect&) const = default;
};

// What settling asks of the toolkit's window and its window system.
class FramedWindow {
 public:
  virtual ~FramedWindow() = default;
  // The frame's margins as the window system tells them now (null before
  // the window is framed, or where there is no native window yet).
  virtual FrameMargins Margins() = 0;
  // The client area as the window system reports it.
  virtual ScreenRect Client() = 0;
  virtual bool IsExposed() = 0;
  // Places the client area through the toolkit; gives where the toolkit
  // put it (within the size its layout needs).
  virtual ScreenRect PlaceClient(const ScreenRect& client) = 0;
  // Asks the window system itself for that client area again.
  virtual void AskWindowSystem(const ScreenRect& client) = 0;
};

// What the window system says of the window.
enum class WindowEvent { Move, Resize, Expose, Other };

// A window manager frames the window after it is shown, and tells the size
// of its frame only then; the client area is placed again so that the outer
// frame stands where it was asked to. Once the window is exposed with the
// frame it was placed for and the size asked for, the window system has it:
// it may have put it elsewhere than asked (off the screen, larger than the
// screen), and every later change is the window manager's or the user's.
class PlacementSettling {
 public:
  explicit PlacementSettling(FramedWindow& window) : window_(window) {}

  // One value of the outer frame asked for (a position kept within
  // kCoordLimit; sizes as the toolkit limits them); the client area is
  // placed for it at once, by the frame as far as it is known yet.
  void SetOuter(PlacementEdge edge, int value);
  // Called with every event of the native window.
  void OnWindowEvent(WindowEvent event);
  // While settling, the outer frame asked for, which the window reports as
  // its own; none once the window system has the window.
  std::optional<ScreenRect> AskedOuter();
  bool Settling() const { return settling_; }

 private:
  void Place();

  FramedWindow& window_;
  std::array<int, 4> placement_{50, 50, 320, 240};  // by PlacementEdge
  FrameMargins appliedMargins_;  // the frame the client was placed for
  ScreenRect askedClient_;       // where the toolkit put the client
  bool settling_ = true;
  // A window manager busy framing the window may ignore a placement; it is
  // asked again, a few times only, so that one that keeps its own size
  // cannot keep the window settling.
  int sizeRetries_ = 3;
};

}  // namespace t318
