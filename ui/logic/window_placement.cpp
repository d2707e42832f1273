#include "ui/logic/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace {

// Sizes and positions come from a settings file: compute in 64 bits so no sum wraps round.
std::int64_t Overlap(std::int64_t a0, std::int64_t aLength, std::int64_t b0, std::int64_t bLength) {
    return std::max<std::int64_t>(0, std::min(a0 + aLength, b0 + bLength) - std::max(a0, b0));
}

std::int64_t SharedArea(const ScreenRect& a, const ScreenRect& b) {
    return Overlap(a.x, std::max(1, a.width), b.x, b.width) *
           Overlap(a.y, std::max(1, a.height), b.y, b.height);
}

} // namespace

ScreenRect PlaceOnDisplays(const ScreenRect& stored, const std::vector<ScreenRect>& displays,
                           size_t primary) {
    if (displays.empty())
        return stored;
    primary = std::min(primary, displays.size() - 1);

    size_t home = primary;
    std::int64_t best = 0;
    for (size_t i = 0; i < displays.size(); ++i)
        if (const std::int64_t area = SharedArea(stored, displays[i]); area > best) {
            best = area;
            home = i;
        }

    ScreenRect placed = stored;
    placed.width = std::min(placed.width, displays[home].width);
    placed.height = std::min(placed.height, displays[home].height);
    for (const ScreenRect& display : displays)
        if (SharedArea(placed, display) > 0)
            return placed;

    const ScreenRect& p = displays[primary];
    placed.width = std::min(stored.width, p.width);
    placed.height = std::min(stored.height, p.height);
    placed.x = std::max(p.x, std::min(p.x + 100, p.x + p.width - placed.width));
    placed.y = std::max(p.y, std::min(p.y + 100, p.y + p.height - placed.height));
    return placed;
}
