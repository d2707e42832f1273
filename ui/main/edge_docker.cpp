#include "ui/main/edge_docker.h"

#include "platform/edge_strut.h"
#include "store/settings.h"
#include "ui/logic/edge_dock.h"

#include <wx/gdicmn.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace {

StrutSide SideOf(DockEdge edge) {
    switch (edge) {
    case DockEdge::Left:
        return StrutSide::Left;
    case DockEdge::Right:
        return StrutSide::Right;
    case DockEdge::Top:
        return StrutSide::Top;
    case DockEdge::None:
        break;
    }
    return StrutSide::Clear;
}

} // namespace

bool EdgeDocker::Step(wxTopLevelWindow* window, bool& docked) {
    if (holdUntilPointerOver_) {
        if (!window->GetRect().Contains(wxGetMousePosition()))
            return false;
        holdUntilPointerOver_ = false;
    }
    const DockStep step =
        EdgeDockStep(wxGetDisplaySize().GetWidth(), window->GetRect(), wxGetMousePosition());
    switch (step.action) {
    case DockAction::None:
        return false;
    case DockAction::Hide:
        // A window manager that still holds the window back would get the same request ten
        // times a second; once is enough.
        if (docked && hideRequested_ && hideX_ == step.position.x && hideY_ == step.position.y)
            return false;
        if (!hideRequested_)
            shownAt_ = window->GetPosition();
        ReserveScreenEdge(window, SideOf(step.edge), wxRect(step.position, window->GetSize()));
        window->Move(step.position);
        hideRequested_ = true;
        hideX_ = step.position.x;
        hideY_ = step.position.y;
        docked = true;
        return false;
    case DockAction::Reveal:
        ReserveScreenEdge(window, StrutSide::Clear, wxRect());
        window->Move(step.position);
        hideRequested_ = false;
        docked = false;
        return RevealFindsStaleData(Settings::Instance().lastRefreshTime, wxDateTime::Now());
    }
    return false;
}

void EdgeDocker::StopHiding(wxTopLevelWindow* window, bool& docked) {
    if (!hideRequested_)
        return;
    ReserveScreenEdge(window, StrutSide::Clear, wxRect());
    window->Move(shownAt_);
    hideRequested_ = false;
    docked = false;
}

void EdgeDocker::BringBack(wxTopLevelWindow* window, bool& docked) {
    StopHiding(window, docked);
    holdUntilPointerOver_ = true;
}

void EdgeDocker::ReleaseEdge(wxTopLevelWindow* window) {
    if (!hideRequested_)
        return;
    ReserveScreenEdge(window, StrutSide::Clear, wxRect());
    hideRequested_ = false;
}
