#pragma once

#include "ui/main/edge_docker.h"

#include <wx/event.h>
#include <wx/timer.h>

#include <functional>

class WindowPlacer;
class wxTopLevelWindow;

// Edge hiding (AutoDock) of the main window and the detail window: the edge timer runs while a
// shown window sits in an edge zone (every move, resize, show or hide of either window, and a
// change of the displays, looks again), and each tick lets the window's docker hide it at the edge
// or bring it back.
class EdgeHiding : public wxEvtHandler {
public:
    // main: the main window, settled once its placer says so. refreshWanted: a tick brought a
    // window back to stale quotes (or alerts want fresh ones).
    EdgeHiding(wxTopLevelWindow& main, const WindowPlacer& mainPlacer, std::function<void()> refreshWanted);
    // Gives the edge strips back and watches nothing any more.
    ~EdgeHiding() override;
    EdgeHiding(const EdgeHiding&) = delete;
    EdgeHiding& operator=(const EdgeHiding&) = delete;

    // Starts watching the main window's place (Update after each change).
    void Start();
    // The detail window from its first use on, with its placer; nullptr when it goes away (its
    // strip is given back).
    void SetDetail(wxTopLevelWindow* detail, const WindowPlacer* detailPlacer);
    // Runs the edge timer while AutoDock is on and a shown window is in an edge zone; stops it
    // otherwise.
    void Update();
    // AutoDock was turned off: hidden windows come back where they were and give their strips back.
    void StopHiding();
    // The main window is asked for from outside: back where it was if hidden at an edge.
    void BringBackMain();
    // The window is closing: nothing is done any more.
    void Stop() { stopped_ = true; }

private:
    friend struct EdgeHidingTestAccess;

    void OnTick(wxTimerEvent& event);
    void Watch(wxWindow* window);
    void StopWatching(wxWindow* window);
    template <class Event> void OnPlaceChanged(Event& event) {
        Update();
        event.Skip();
    }

    wxTopLevelWindow& main_;
    const WindowPlacer& mainPlacer_;
    wxTopLevelWindow* detail_ = nullptr;
    const WindowPlacer* detailPlacer_ = nullptr;
    std::function<void()> refreshWanted_;
    EdgeDocker mainDocker_;
    EdgeDocker detailDocker_;
    wxTimer timer_{this};
    bool watching_ = false;
    bool stopped_ = false;
};
