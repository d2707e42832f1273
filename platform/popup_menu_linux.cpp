#include "platform/popup_menu.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

// Once the menu window is on the screen (GTK has sized and placed it below the point), lift it
// by its own height.
void PlaceMenuAboveAnchor(GtkWidget* toplevel, gpointer data) {
    const wxPoint anchor = *static_cast<const wxPoint*>(data);
    GdkWindow* window = gtk_widget_get_window(toplevel);
    if (window)
        gdk_window_move(window, anchor.x, std::max(0, anchor.y - gdk_window_get_height(window)));
}

} // namespace

void PopupMenuAbove(wxWindow* owner, wxMenu* menu, const wxPoint& anchor) {
    // GTK knows the menu's height only once it has placed the menu, so the menu window is moved up
    // at that moment.
    wxPoint at = anchor;
    GtkWidget* toplevel = gtk_widget_get_toplevel(menu->m_menu);
    const gulong handler = g_signal_connect_after(toplevel, "map", G_CALLBACK(PlaceMenuAboveAnchor), &at);
    owner->PopupMenu(menu, owner->ScreenToClient(anchor));
    g_signal_handler_disconnect(toplevel, handler);
}
