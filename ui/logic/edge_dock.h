#pragma once

#include <wx/datetime.h>
#include <wx/gdicmn.h>

// One step of hiding a window at the left, top or right screen edge ("AutoDock") and bringing it
// back when the mouse comes to that edge. A hidden window keeps one pixel column (left, right) or
// one pixel row (top) on the screen; there is no bottom edge.
enum class DockAction {
    None,   // leave the window where it is
    Hide,   // move it to `position` and set its docked flag
    Reveal, // move it to `position` and clear its docked flag
};

enum class DockEdge { None, Left, Top, Right };

struct DockStep {
    DockAction action = DockAction::None;
    DockEdge edge = DockEdge::None;
    wxPoint position;
};

// screenWidth: width of the primary display; window: the window's position and size; mouse: the
// pointer on the screen. The first matching zone wins: right (its right edge within 20 pixels of
// the screen's), top (y < 20), left (x < 20).
DockStep EdgeDockStep(int screenWidth, const wxRect& window, const wxPoint& mouse);

// Whether EdgeDockStep can act on a window at this place for any mouse position: it is in one of
// the three zones (a hidden window is in the zone of its edge). Elsewhere the step is always None,
// so nothing needs to watch the mouse.
bool InEdgeZone(int screenWidth, const wxRect& window);

// A window brought back finds the shown quotes stale when more than 15 seconds have passed since
// the last successful refresh, or when there has been none.
bool RevealFindsStaleData(const wxDateTime& lastRefreshTime, const wxDateTime& now);

// Whether the edge timer must start a forced refresh: a window was just brought back to stale data
// and no alerts keep refreshing alive (those refresh while docked anyway).
bool EdgeTickWantsRefresh(bool mainRevealedStale, bool detailRevealedStale, bool alertsKeepAlive);
