#include "ui/logic/edge_dock.h"

#include <gtest/gtest.h>

namespace {

const char* Name(DockAction a) {
    return a == DockAction::Hide ? "hide" : (a == DockAction::Reveal ? "reveal" : "none");
}

} // namespace

// A 1920-pixel-wide display; the window is 280 x 500 unless a case says otherwise.
TEST(EdgeDock, StepsAtTheThreeEdges) {
    const struct {
        const char* what;
        wxRect window;
        wxPoint mouse;
        DockAction action;
        wxPoint position;
    } cases[] = {
        // Right edge: right side at 1900 is inside the zone; the mouse away hides it at 1919.
        {"right, mouse away", {1620, 300, 280, 500}, {1000, 400}, DockAction::Hide, {1919, 300}},
        {"right, mouse over", {1620, 300, 280, 500}, {1700, 400}, DockAction::None, {}},
        {"right, mouse right of it", {1620, 300, 280, 500}, {1910, 800}, DockAction::None, {}},
        {"right, mouse below it", {1620, 300, 280, 500}, {1700, 801}, DockAction::Hide, {1919, 300}},
        {"right, 21 pixels from the edge", {1619, 300, 280, 500}, {0, 0}, DockAction::None, {}},
        {"right hidden, mouse at 1911", {1919, 300, 280, 500}, {1911, 400}, DockAction::Reveal, {1640, 300}},
        {"right hidden, mouse at 1910", {1919, 300, 280, 500}, {1910, 400}, DockAction::None, {}},
        {"right hidden, mouse above it", {1919, 300, 280, 500}, {1915, 300}, DockAction::None, {}},
        {"right hidden, mouse below it", {1919, 300, 280, 500}, {1915, 800}, DockAction::None, {}},
        // Top edge: comes back only with the mouse in the top 10 rows, strictly between its sides.
        {"top, mouse away", {500, 10, 280, 500}, {100, 900}, DockAction::Hide, {500, -499}},
        {"top, mouse over", {500, 10, 280, 500}, {600, 200}, DockAction::None, {}},
        {"top hidden, mouse in the band", {500, -499, 280, 500}, {600, 9}, DockAction::Reveal, {500, 0}},
        {"top hidden, mouse on row 10", {500, -499, 280, 500}, {600, 10}, DockAction::None, {}},
        {"top hidden, mouse on its left side", {500, -499, 280, 500}, {500, 0}, DockAction::None, {}},
        {"top hidden, mouse on its right side", {500, -499, 280, 500}, {780, 0}, DockAction::None, {}},
        {"top hidden, mouse inside", {500, -499, 280, 500}, {779, 0}, DockAction::Reveal, {500, 0}},
        // Near the top-right corner the right edge wins.
        {"top-right corner", {1630, 5, 280, 500}, {100, 900}, DockAction::Hide, {1919, 5}},
        // Left edge: the mouse's x is compared with the window's width.
        {"left, mouse away", {10, 300, 280, 500}, {600, 400}, DockAction::Hide, {-279, 300}},
        {"left, mouse over", {10, 300, 280, 500}, {280, 400}, DockAction::None, {}},
        {"left, mouse just right of its width",
         {10, 300, 280, 500},
         {281, 400},
         DockAction::Hide,
         {-279, 300}},
        {"left hidden, mouse at 9", {-279, 300, 280, 500}, {9, 400}, DockAction::Reveal, {0, 300}},
        {"left hidden, mouse at 10", {-279, 300, 280, 500}, {10, 400}, DockAction::None, {}},
        // Elsewhere, and the bottom edge, nothing.
        {"middle", {800, 300, 280, 500}, {0, 0}, DockAction::None, {}},
        {"bottom", {800, 1070, 280, 500}, {0, 0}, DockAction::None, {}},
    };
    for (const auto& c : cases) {
        const DockStep step = EdgeDockStep(1920, c.window, c.mouse);
        EXPECT_STREQ(Name(step.action), Name(c.action)) << c.what;
        if (c.action != DockAction::None) {
            EXPECT_EQ(step.position, c.position) << c.what;
        }
    }
}

TEST(EdgeDock, HidingAndRevealingGoBackAndForth) {
    // Hide, reveal, hide again: each step starts from where the last one put the window.
    wxRect window(1620, 300, 280, 500);
    DockStep step = EdgeDockStep(1920, window, {100, 100});
    ASSERT_EQ(step.action, DockAction::Hide);
    window.SetPosition(step.position);
    EXPECT_EQ(EdgeDockStep(1920, window, {100, 100}).action, DockAction::None); // stays hidden
    step = EdgeDockStep(1920, window, {1915, 450});
    ASSERT_EQ(step.action, DockAction::Reveal);
    window.SetPosition(step.position);
    EXPECT_EQ(window.GetPosition(), wxPoint(1640, 300));
    EXPECT_EQ(EdgeDockStep(1920, window, {1700, 450}).action, DockAction::None); // mouse over it
    EXPECT_EQ(EdgeDockStep(1920, window, {100, 450}).action, DockAction::Hide);
}

// The edge timer runs only where InEdgeZone holds: everywhere else no pointer position may make the
// step do anything, and in every zone (hidden windows included) some pointer position must.
TEST(EdgeDock, TheZoneIsExactlyWhereTheStepCanAct) {
    const struct {
        wxRect window;
        bool inZone;
    } cases[] = {
        {{800, 300, 280, 500}, false}, {{1619, 300, 280, 500}, false}, {{1620, 300, 280, 500}, true},
        {{1919, 300, 280, 500}, true}, {{500, 20, 280, 500}, false},   {{500, 19, 280, 500}, true},
        {{500, -499, 280, 500}, true}, {{20, 300, 280, 500}, false},   {{19, 300, 280, 500}, true},
        {{-279, 300, 280, 500}, true}, {{800, 1070, 280, 500}, false}, {{3000, 300, 280, 500}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InEdgeZone(1920, c.window), c.inZone) << c.window.x << "," << c.window.y;
        bool acts = false;
        for (int mx = -10; mx <= 1930; mx += 5)
            for (int my = -10; my <= 1090; my += 5)
                acts = acts || EdgeDockStep(1920, c.window, {mx, my}).action != DockAction::None;
        EXPECT_EQ(acts, c.inZone) << c.window.x << "," << c.window.y;
    }
}

TEST(EdgeDock, RevealRefreshesOnlyStaleDataWhenNoAlertKeepsRefreshing) {
    const wxDateTime now(16, wxDateTime::Dec, 2015, 10, 0, 0);
    const struct {
        const char* what;
        wxDateTime last;
        bool stale;
    } cases[] = {
        {"20 s ago", now - wxTimeSpan::Seconds(20), true},
        {"5 s ago", now - wxTimeSpan::Seconds(5), false},
        {"exactly 15 s ago", now - wxTimeSpan::Seconds(15), false},
        {"15.001 s ago", now - wxTimeSpan::Milliseconds(15001), true},
        {"never", wxDateTime(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RevealFindsStaleData(c.last, now), c.stale) << c.what;

    EXPECT_TRUE(EdgeTickWantsRefresh(true, false, false));
    EXPECT_TRUE(EdgeTickWantsRefresh(false, true, false));
    EXPECT_FALSE(EdgeTickWantsRefresh(false, false, false));
    EXPECT_FALSE(EdgeTickWantsRefresh(true, true, true)); // alerts refresh while docked anyway
}
