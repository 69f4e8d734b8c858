// The settling of a placement while a window manager frames the window:
// where the client area is put, what the window reports as its frame, and
// when the window system has the window.
#include <gtest/gtest.h>

#include <climits>   // INT_MAX, INT_MIN
#include <optional>  // std::nullopt
#include <string>    // call records
#include <vector>    // expected calls

#include "FakeWidgets.h"
#include "PlacementSettling.h"

namespace {

using t318::PlacementEdge;
using t318::ScreenRect;
using t318::WindowEvent;
using testsupport::FakeWindowSystem;
using Calls = std::vector<std::string>;

class PlacementSettlingTest : public testing::Test {
 protected:
  // The placement file's four values, as ReadPlacementFile gives them.
  void Ask(int left, int top, int width, int height) {
    settling_.SetOuter(PlacementEdge::Left, left);
    settling_.SetOuter(PlacementEdge::Top, top);
    settling_.SetOuter(PlacementEdge::Width, width);
    settling_.SetOuter(PlacementEdge::Height, height);
  }
  // The window manager frames the shown window and exposes it.
  void Frame(int left, int top, int right, int bottom) {
    window_.margins = {left, top, right, bottom};
    settling_.OnWindowEvent(WindowEvent::Resize);
    window_.exposed = true;
    settling_.OnWindowEvent(WindowEvent::Expose);
  }

  FakeWindowSystem window_;
  t318::PlacementSettling settling_{window_};
};

TEST_F(PlacementSettlingTest, PlacesTheClientInsideTheFrameOnceFramed) {
  Ask(100, 120, 400, 300);
  EXPECT_EQ(window_.calls.back(), "PlaceClient 100,120 400x300");
  // Unframed, it reports the frame asked for.
  EXPECT_EQ(settling_.AskedOuter(), (ScreenRect{100, 120, 400, 300}));
  window_.calls.clear();

  Frame(4, 22, 4, 4);
  EXPECT_EQ(window_.calls, (Calls{"PlaceClient 104,142 392x274"}));
  EXPECT_FALSE(settling_.Settling());
  // Settled: the window system's own frame is the window's.
  EXPECT_EQ(settling_.AskedOuter(), std::nullopt);
  // Later moves are the user's or the window manager's.
  window_.margins = {4, 22, 4, 4};
  settling_.OnWindowEvent(WindowEvent::Move);
  EXPECT_EQ(window_.calls.size(), 1u);
}

TEST_F(PlacementSettlingTest, ReportsTheFrameAskedForWhileSettling) {
  Ask(10, 20, 300, 200);
  window_.margins = {2, 30, 2, 2};
  settling_.OnWindowEvent(WindowEvent::Resize);
  // Placed for the frame, not yet exposed: still what was asked.
  EXPECT_TRUE(settling_.Settling());
  EXPECT_EQ(settling_.AskedOuter(), (ScreenRect{10, 20, 300, 200}));
  // Other events change nothing.
  window_.exposed = true;
  settling_.OnWindowEvent(WindowEvent::Other);
  EXPECT_TRUE(settling_.Settling());
}

// The toolkit keeps the client within its layout: the frame reported is
// the one around the client it really placed.
TEST_F(PlacementSettlingTest, ReportsTheClientTheToolkitPlaced) {
  window_.minWidth = 200;
  window_.minHeight = 150;
  Ask(0, 0, 50, 40);
  EXPECT_EQ(settling_.AskedOuter(), (ScreenRect{0, 0, 200, 150}));
}

// A window manager still framing the window keeps its own size: asked
// again each time the window is exposed at another size, three times, then
// the window system has it wherever it is.
TEST_F(PlacementSettlingTest, AsksAgainAFewTimesWhenTheSizeIsIgnored) {
  Ask(100, 120, 400, 300);
  window_.reported = ScreenRect{104, 142, 320, 240};
  window_.margins = {4, 22, 4, 4};
  settling_.OnWindowEvent(WindowEvent::Resize);
  window_.calls.clear();
  // Not exposed yet, or only moved: nothing asked.
  settling_.OnWindowEvent(WindowEvent::Expose);
  window_.exposed = true;
  settling_.OnWindowEvent(WindowEvent::Move);
  EXPECT_TRUE(window_.calls.empty());
  for (int i = 0; i < 4; ++i) settling_.OnWindowEvent(WindowEvent::Expose);
  const std::string again = "AskWindowSystem 104,142 392x274";
  EXPECT_EQ(window_.calls, (Calls{again, again, again}));
  EXPECT_FALSE(settling_.Settling());
}

TEST_F(PlacementSettlingTest, SettlesOnceTheSizeIsTakenAfterAnotherAsk) {
  Ask(100, 120, 400, 300);
  window_.reported = ScreenRect{104, 142, 320, 240};
  Frame(4, 22, 4, 4);
  EXPECT_TRUE(settling_.Settling());
  window_.reported.reset();  // the second ask is answered
  settling_.OnWindowEvent(WindowEvent::Expose);
  EXPECT_FALSE(settling_.Settling());
}

// Exposed before any frame, the window settles unframed; a frame coming
// later places it again for the frame, as no user can have moved it.
TEST_F(PlacementSettlingTest, AFrameAfterSettlingPlacesTheWindowAgain) {
  Ask(100, 120, 400, 300);
  window_.exposed = true;
  settling_.OnWindowEvent(WindowEvent::Expose);
  EXPECT_FALSE(settling_.Settling());
  window_.margins = {4, 22, 4, 4};
  // Framed but not yet placed again: still where it was asked to be.
  EXPECT_EQ(settling_.AskedOuter(), (ScreenRect{100, 120, 400, 300}));
  window_.calls.clear();
  settling_.OnWindowEvent(WindowEvent::Resize);
  EXPECT_EQ(window_.calls, (Calls{"PlaceClient 104,142 392x274"}));
  settling_.OnWindowEvent(WindowEvent::Expose);
  EXPECT_FALSE(settling_.Settling());
}

// Window managers draw borders of their own widths on each side (a title
// bar above, a thin line left, a shadow right): the client fits inside
// whatever frame it gets, the frame reported while settling is the one asked
// for, and the frame around the placed client is that again, so that the
// placement saved on closing does not drift from run to run.
TEST_F(PlacementSettlingTest, UnequalBordersOnEachSideKeepTheFrameAskedFor) {
  const t318::FrameMargins frames[] = {
      {1, 24, 7, 3}, {9, 0, 0, 30}, {0, 18, 12, 0}, {5, 5, 5, 5}};
  for (const t318::FrameMargins& m : frames) {
    SCOPED_TRACE(std::to_string(m.left) + "," + std::to_string(m.top) + "," +
                 std::to_string(m.right) + "," + std::to_string(m.bottom));
    ScreenRect asked{100, 120, 400, 300};
    for (int run = 0; run < 3; ++run) {
      FakeWindowSystem window;
      t318::PlacementSettling settling{window};
      settling.SetOuter(PlacementEdge::Left, asked.x);
      settling.SetOuter(PlacementEdge::Top, asked.y);
      settling.SetOuter(PlacementEdge::Width, asked.width);
      settling.SetOuter(PlacementEdge::Height, asked.height);
      window.margins = m;
      settling.OnWindowEvent(WindowEvent::Resize);
      EXPECT_EQ(settling.AskedOuter(), asked);
      const ScreenRect client{100 + m.left, 120 + m.top, 400 - m.left - m.right,
                              300 - m.top - m.bottom};
      EXPECT_EQ(window.client, client);
      window.exposed = true;
      settling.OnWindowEvent(WindowEvent::Expose);
      EXPECT_FALSE(settling.Settling());
      // The next run starts from the frame around the client as placed.
      asked = {window.client.x - m.left, window.client.y - m.top,
               window.client.width + m.left + m.right,
               window.client.height + m.top + m.bottom};
      EXPECT_EQ(asked, (ScreenRect{100, 120, 400, 300})) << "run " << run;
    }
  }
}

// Values of a damaged placement file stay within what a toolkit's
// rectangles take, and a frame larger than the window gives no negative
// size.
TEST_F(PlacementSettlingTest, KeepsExtremeValuesInRange) {
  const int limit = static_cast<int>(t318::kCoordLimit);
  window_.margins = {10, 10, 10, 10};
  Ask(INT_MAX, INT_MIN, INT_MAX, 5);
  EXPECT_EQ(window_.calls.back(), "PlaceClient " + std::to_string(limit) +
                                      ",-" + std::to_string(limit - 10) + " " +
                                      std::to_string(limit) + "x0");
  EXPECT_EQ(settling_.AskedOuter(), std::nullopt);  // no size
}

}  // namespace
