#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Hides one top-level window at a screen edge and brings it back, one EdgeDockStep per edge-timer
// tick.
//
// Window managers keep ordinary windows partly on the screen: openbox leaves a tenth of a window
// that asks to go to x = W - 1 visible, and none may leave the top. Windows that reserve a strip
// of the screen's edge (a panel's "strut") are exempt on that side, so while a window is hidden it
// reserves its own one-pixel column or row at that edge and gives it back when it comes back, or
// when edge hiding ends otherwise (AutoDock turned off, the window going away).
// Without a window manager the reservation changes nothing.
class EdgeDocker {
public:
    // One step for the window; `docked` is its flag in the settings (mainDocked, detailDocked).
    // True when it has just brought the window back to quotes older than 15 seconds.
    bool Step(wxTopLevelWindow* window, bool& docked);
    // Edge hiding ends for this window (AutoDock turned off): a hidden window gives back its edge
    // strip, goes back where it was before it hid and its docked flag is cleared. Nothing happens
    // to a window that is not hidden.
    void StopHiding(wxTopLevelWindow* window, bool& docked);
    // The window is asked for from outside (a second start, the status icon): a hidden window
    // comes back where it was, gives its strip back and stays out until the pointer has been over
    // it once; then edge hiding goes on as before.
    void BringBack(wxTopLevelWindow* window, bool& docked);
    // The window is going away: its edge strip is given back; it is not moved.
    void ReleaseEdge(wxTopLevelWindow* window);

private:
    bool hideRequested_ = false; // a hide was asked and not yet followed by a reveal: the strip is held
    int hideX_ = 0, hideY_ = 0;
    wxPoint shownAt_; // where the window was when it hid
    bool holdUntilPointerOver_ = false;
};
