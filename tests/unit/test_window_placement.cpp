/*
 * PlaceOnDisplays takes a stored window rectangle, the display rectangles and the primary's index,
 * and these tests trace its rules case by case. A window that overlaps any display by even one
 * pixel keeps its place. A window that overlaps none goes to 100,100 from the primary's corner. A
 * window larger than its display is shrunk to that display's size and moved in only as far as it
 * needs to fit. With no displays, the rectangle comes back unchanged.
 */
#include "ui/logic/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a ScreenRect as "x,y wxh" in failure messages; static keeps it local to this
// file.
static std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

TEST(WindowPlacement, KeepsVisibleWindowsAndBringsLostOnesBack) {
    // A 1920x1080 primary with a 1280x1024 display to its right.
    const std::vector<ScreenRect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const std::vector<ScreenRect> one = {{0, 0, 1920, 1080}};
    const struct {
        const char* what;
        ScreenRect stored;
        std::vector<ScreenRect> displays;
        ScreenRect placed;
    } cases[] = {
        {"on the primary", {300, 200, 280, 500}, one, {300, 200, 280, 500}},
        {"on the second display", {2500, 300, 280, 500}, two, {2500, 300, 280, 500}},
        {"second display unplugged", {2500, 300, 280, 500}, one, {100, 100, 280, 500}},
        {"hidden at the right edge: one pixel column", {1919, 300, 280, 500}, one, {1919, 300, 280, 500}},
        {"hidden at the left edge", {-279, 300, 280, 500}, one, {-279, 300, 280, 500}},
        {"hidden at the top edge: one pixel row", {300, -499, 280, 500}, one, {300, -499, 280, 500}},
        {"just past the right edge", {1920, 300, 280, 500}, one, {100, 100, 280, 500}},
        {"just above the top", {300, -500, 280, 500}, one, {100, 100, 280, 500}},
        {"far off to the left", {-99999, 100, 280, 500}, one, {100, 100, 280, 500}},
        {"oversized and off to the left: moved in to fit",
         {-99999, 100, 999999, 500},
         one,
         {0, 100, 1920, 500}},
        {"oversized on screen keeps its place", {0, 0, 5000, 4000}, one, {0, 0, 1920, 1080}},
        {"oversized, mostly on the second display", {1900, 0, 3000, 3000}, two, {1900, 0, 1280, 1024}},
        {"taller than the primary, brought back", {5000, 5000, 280, 2000}, one, {100, 0, 280, 1080}},
        {"too wide to fit at 100", {-5000, 100, 1900, 500}, one, {20, 100, 1900, 500}},
        {"no overflow at the int limits",
         {2147483647, 2147483647, 2147483647, 2147483647},
         one,
         {0, 0, 1920, 1080}},
    };
    // In the too-wide case, placing the window at x = 100 would put its right edge at 2000, past
    // 1920, so x moves in to 1920 - 1900 = 20. The int-limit case is lost, so it is shrunk to
    // 1920x1080 and moved in to 0,0 without overflowing.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOnDisplays(c.stored, c.displays, 0), c.placed) << c.what;
}

TEST(WindowPlacement, LostWindowGoesToThePrimaryWhereverItIs) {
    // The primary is the second display, left of and above the other.
    const std::vector<ScreenRect> displays = {{0, 0, 1920, 1080}, {-1280, -200, 1280, 1024}};
    // The primary's corner is -1280,-200, so a lost window lands at -1180,-100. The second window
    // overlaps the primary, so it stays where it is.
    EXPECT_EQ(PlaceOnDisplays({5000, 5000, 280, 500}, displays, 1), (ScreenRect{-1180, -100, 280, 500}));
    EXPECT_EQ(PlaceOnDisplays({-1000, 0, 280, 500}, displays, 1), (ScreenRect{-1000, 0, 280, 500}));
    // Without displays nothing can be decided.
    EXPECT_EQ(PlaceOnDisplays({5000, 5000, 280, 500}, {}, 0), (ScreenRect{5000, 5000, 280, 500}));
}
