#pragma once

#include "platform/window_manager.h"

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>

class wxTopLevelWindow;

// The one place that puts a top-level window at a rectangle (outer position, decorations
// included, and size) and makes it stick.
//
// A window manager may ignore the position a program asks for before its window is mapped and
// place the window itself (openbox puts new normal windows at its own place). Once the window is
// on the screen, a window that is not where it was asked to be is moved (and sized) there again,
// a couple of times at most; a window manager that refuses even that has the last word. The
// rectangle the window settled at is remembered, so that closing can tell a user's move from a
// window manager's placement.
class WindowPlacer : public wxEvtHandler {
public:
    explicit WindowPlacer(wxTopLevelWindow* window);
    ~WindowPlacer() override;
    WindowPlacer(const WindowPlacer&) = delete;
    WindowPlacer& operator=(const WindowPlacer&) = delete;

    // Puts the window at rect now and again once it is mapped (the next time it is shown, when it
    // is hidden now).
    void PlaceAt(const wxRect& rect);

    // Whether the placement has ended.
    bool HasSettled() const { return settled_; }
    // Whether the window was moved or resized after it settled (by the user, or by the program on
    // the user's behalf). False before it settled.
    bool MovedSinceSettled() const;

private:
    friend struct WindowPlacerTestAccess;

    void OnMapped();
    void OnTick(wxTimerEvent& event);
    void Settle();

    wxTopLevelWindow* window_;
    wxTimer timer_;
    wxRect target_;
    wxRect settledRect_;
    bool pending_ = false;
    bool settled_ = false;
    int corrections_ = 0;
    int stableTicks_ = 0;
    int elapsedMs_ = 0;
    WindowMapWatch mapWatch_;
};

// The rectangle a window stored at `stored` gets on the current displays: where it was when it has
// a pixel on one of them, else at (100, 100) on the primary display; never larger than its display.
wxRect FitToDisplays(const wxRect& stored);
