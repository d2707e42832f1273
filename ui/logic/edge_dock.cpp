#include "ui/logic/edge_dock.h"

namespace {

constexpr int kZone = 20;       // how close to an edge a window must be to dock there
constexpr int kRevealBand = 10; // how close to the edge the mouse must come to bring it back

DockStep Make(DockAction action, DockEdge edge, int x, int y) {
    return DockStep{action, edge, wxPoint(x, y)};
}

} // namespace

DockStep EdgeDockStep(int W, const wxRect& window, const wxPoint& mouse) {
    const int x = window.x, y = window.y, w = window.width, h = window.height;
    const int mx = mouse.x, my = mouse.y;
    const int right = x + w;

    if (right >= W - kZone) {
        if (x == W - 1) {
            if (mx > W - kRevealBand && y < my && my < y + h)
                return Make(DockAction::Reveal, DockEdge::Right, W - w, y);
            return {};
        }
        if (mx >= x && y <= my && my <= y + h)
            return {};
        return Make(DockAction::Hide, DockEdge::Right, W - 1, y);
    }
    if (y < kZone) {
        if (y == 1 - h) {
            if (my < kRevealBand && x < mx && mx < x + w)
                return Make(DockAction::Reveal, DockEdge::Top, x, 0);
            return {};
        }
        if (my <= y + h && x <= mx && mx <= right)
            return {};
        return Make(DockAction::Hide, DockEdge::Top, x, 1 - h);
    }
    if (x < kZone) {
        if (x == 1 - w) {
            if (mx < kRevealBand && y < my && my < y + h)
                return Make(DockAction::Reveal, DockEdge::Left, 0, y);
            return {};
        }
        // The mouse's x is compared with the window's width: a window docked at the left starts at 0.
        if (mx <= w && y <= my && my <= y + h)
            return {};
        return Make(DockAction::Hide, DockEdge::Left, 1 - w, y);
    }
    return {};
}

bool InEdgeZone(int W, const wxRect& window) {
    return window.x + window.width >= W - kZone || window.y < kZone || window.x < kZone;
}

bool RevealFindsStaleData(const wxDateTime& lastRefreshTime, const wxDateTime& now) {
    if (!lastRefreshTime.IsValid())
        return true;
    return (now - lastRefreshTime).GetMilliseconds() > 15000;
}

bool EdgeTickWantsRefresh(bool mainRevealedStale, bool detailRevealedStale, bool alertsKeepAlive) {
    return !alertsKeepAlive && (mainRevealedStale || detailRevealedStale);
}
