#include "ui/main/edge_docker.h"

#include "app/settings.h"
#include "ui/logic/edge_dock.h"

#include <wx/gdicmn.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

namespace {

void MarkUnplaced(wxTopLevelWindow* window, bool hidden) {
    GtkWidget* widget = window->GetHandle();
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (gdkWindow)
        gdk_window_set_type_hint(gdkWindow,
                                 hidden ? GDK_WINDOW_TYPE_HINT_SPLASHSCREEN : GDK_WINDOW_TYPE_HINT_NORMAL);
}

} // namespace

bool EdgeDocker::Step(wxTopLevelWindow* window, bool& docked) {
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
        MarkUnplaced(window, true);
        window->Move(step.position);
        hideRequested_ = true;
        hideX_ = step.position.x;
        hideY_ = step.position.y;
        docked = true;
        return false;
    case DockAction::Reveal:
        MarkUnplaced(window, false);
        window->Move(step.position);
        hideRequested_ = false;
        docked = false;
        return RevealFindsStaleData(Settings::Instance().lastRefreshTime, wxDateTime::Now());
    }
    return false;
}
