#include "platform/window_manager.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cmath>

namespace {

GtkWidget* WidgetOf(wxTopLevelWindow* window) {
    return GTK_WIDGET(window->GetHandle());
}

} // namespace

bool HasWindowManager() {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen || !GDK_IS_X11_SCREEN(screen))
        return true; // be patient where we cannot tell
    const char* name = gdk_x11_screen_get_window_manager_name(screen);
    return name && g_strcmp0(name, "unknown") != 0;
}

bool IsWindowOnScreen(wxTopLevelWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(WidgetOf(window));
    return gdkWindow && gdk_window_is_viewable(gdkWindow);
}

wxPoint PointerAtCurrentEvent() {
    if (GdkEvent* event = gtk_get_current_event()) {
        gdouble x = 0, y = 0;
        const bool known = gdk_event_get_root_coords(event, &x, &y);
        gdk_event_free(event);
        if (known)
            return wxPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
    return wxGetMousePosition();
}

void BringToFront(wxTopLevelWindow* window, const std::string& activationToken) {
    window->Show(true);
    GtkWindow* gtkWindow = GTK_WINDOW(WidgetOf(window));
    // The token carries the time of the user's act that asked for the window; without one the
    // server's time now stands in, which window managers take as a fresh request too.
    if (!activationToken.empty()) {
        gtk_window_set_startup_id(gtkWindow, activationToken.c_str());
        return;
    }
    guint32 time = GDK_CURRENT_TIME;
    if (GdkWindow* gdkWindow = gtk_widget_get_window(WidgetOf(window));
        gdkWindow && GDK_IS_X11_WINDOW(gdkWindow))
        time = gdk_x11_get_server_time(gdkWindow);
    gtk_window_present_with_time(gtkWindow, time);
}

void SetWorkspaceHints(wxTopLevelWindow* window, bool sticky) {
    GtkWindow* gtkWindow = GTK_WINDOW(WidgetOf(window));
    gtk_window_set_skip_pager_hint(gtkWindow, TRUE);
    if (sticky)
        gtk_window_stick(gtkWindow);
    else
        gtk_window_unstick(gtkWindow);
}

struct WindowMapWatch::Watch {
    GtkWidget* widget = nullptr;
    gulong handler = 0;
    std::function<void()> onMapped;

    static gboolean OnMapEvent(GtkWidget*, GdkEvent*, gpointer self) {
        static_cast<Watch*>(self)->onMapped();
        return FALSE; // let GTK and the toolkit handle the event too
    }
};

WindowMapWatch::WindowMapWatch(wxTopLevelWindow* window, std::function<void()> onMapped)
    : watch_(std::make_unique<Watch>()) {
    watch_->widget = WidgetOf(window);
    watch_->onMapped = std::move(onMapped);
    // "map-event" arrives when the X server has mapped the window, after a window manager placed it.
    watch_->handler =
        g_signal_connect_after(watch_->widget, "map-event", G_CALLBACK(&Watch::OnMapEvent), watch_.get());
}

WindowMapWatch::~WindowMapWatch() {
    if (watch_->handler)
        g_signal_handler_disconnect(watch_->widget, watch_->handler);
}
