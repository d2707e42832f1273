#pragma once

class wxTopLevelWindow;

// Hides one top-level window at a screen edge and brings it back, one EdgeDockStep per edge-timer
// tick.
//
// Window managers keep ordinary windows partly on the screen: openbox leaves a tenth of a window
// that asks to go to x = W - 1 visible, and none may leave the top. Windows that reserve a strip
// of the screen's edge (a panel's "strut") are exempt on that side, so while a window is hidden it
// reserves its own one-pixel column or row at that edge and gives it back when it comes back.
// Without a window manager the reservation changes nothing.
class EdgeDocker {
public:
    // One step for the window; `docked` is its flag in the settings (mainDocked, detailDocked).
    // True when it has just brought the window back to quotes older than 15 seconds.
    bool Step(wxTopLevelWindow* window, bool& docked);

private:
    bool hideRequested_ = false; // a hide was asked and not yet followed by a reveal
    int hideX_ = 0, hideY_ = 0;
};
