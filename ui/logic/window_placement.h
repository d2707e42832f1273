#pragma once

#include <cstddef>
#include <vector>

// A rectangle on the screen: outer position (decorations included) and size, in pixels.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// Where a window stored at `stored` goes on the current displays (primary: index into displays),
// so that it is never lost off-screen (a monitor unplugged, a damaged settings file):
// - a size larger than the display the window is mostly on (the primary when none) is clamped to it;
// - a window with at least one pixel on a display keeps its stored position (a window hidden at a
//   screen edge keeps one pixel there);
// - a window with no pixel on any display goes to (100, 100) on the primary display, moved in
//   as far as needed for it to fit.
// Without displays the stored rectangle is returned as it is.
ScreenRect PlaceOnDisplays(const ScreenRect& stored, const std::vector<ScreenRect>& displays,
                           std::size_t primary);
