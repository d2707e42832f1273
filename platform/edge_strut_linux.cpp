/*
 * Writes or deletes the X11 strut properties on the window's own X window, so the window manager
 * keeps the window at the screen edge. For a GDK window that is not an X11 window, it does
 * nothing.
 */
#include "platform/edge_strut.h"

#include <wx/toplevel.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

// The edge strip a hidden window keeps: _NET_WM_STRUT_PARTIAL (left, right, top, bottom, then the
// start and end of each) and the older _NET_WM_STRUT (the first four).
void ReserveScreenEdge(wxTopLevelWindow* window, StrutSide side, const wxRect& at) {
    GtkWidget* widget = window->GetHandle();
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow))
        return;
    Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
    const Window xid = GDK_WINDOW_XID(gdkWindow);
    const Atom partial = XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False);
    const Atom strut = XInternAtom(display, "_NET_WM_STRUT", False);
    if (side == StrutSide::Clear) {
        XDeleteProperty(display, xid, partial);
        XDeleteProperty(display, xid, strut);
        return;
    }
    // All twelve start at zero, so an edge or span not set below reserves nothing. Xlib takes
    // format-32 data as an array of long.
    long values[12] = {};
    switch (side) {
    case StrutSide::Left:
        values[0] = 1;
        values[4] = at.y;
        // The end is inclusive: a window at y 100 with height 50 reserves rows 100 to 149.
        values[5] = at.y + at.height - 1;
        break;
    case StrutSide::Right:
        values[1] = 1;
        values[6] = at.y;
        values[7] = at.y + at.height - 1;
        break;
    case StrutSide::Top:
        values[2] = 1;
        values[8] = at.x;
        values[9] = at.x + at.width - 1;
        break;
    case StrutSide::Clear:
        break;
    }
    XChangeProperty(display, xid, partial, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(values), 12);
    // The older property takes only the first four values, the width of each edge.
    XChangeProperty(display, xid, strut, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(values), 4);
}
