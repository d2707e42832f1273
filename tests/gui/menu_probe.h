#pragma once

// Looks at a pop-up menu while it is open. A pop-up runs its own loop until it closes, so these
// are called from a timer's handler, which runs inside that loop.

#include <wx/menu.h>
#include <wx/uiaction.h>

#ifdef __WXMSW__
#include <windows.h>
#else
#include <gtk/gtk.h>
#endif

#ifdef __WXMSW__
namespace menu_probe_detail {
// The system's pop-up menu window, while one is shown.
inline HWND ShownMenuWindow() {
    HWND window = ::FindWindowW(L"#32768", nullptr);
    return window && ::IsWindowVisible(window) ? window : nullptr;
}
inline int ItemPosition(wxMenu* menu, int id) {
    const HMENU handle = static_cast<HMENU>(menu->GetHMenu());
    for (int i = 0, n = ::GetMenuItemCount(handle); i < n; ++i)
        if (static_cast<int>(::GetMenuItemID(handle, i)) == id)
            return i;
    return -1;
}
} // namespace menu_probe_detail
#endif

// The menu's rectangle on screen while it is shown; an empty one otherwise.
inline wxRect ShownMenuRect(wxMenu* menu) {
#ifdef __WXMSW__
    (void)menu;
    RECT r;
    const HWND window = menu_probe_detail::ShownMenuWindow();
    if (!window || !::GetWindowRect(window, &r))
        return {};
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
#else
    GtkWidget* widget = menu->m_menu;
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    if (!gtk_widget_get_mapped(widget) || !window)
        return {};
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    return wxRect(x, y, gdk_window_get_width(window), gdk_window_get_height(window));
#endif
}

// Closes the shown menu without choosing anything.
inline void CancelShownMenu(wxMenu* menu) {
#ifdef __WXMSW__
    (void)menu;
    ::EndMenu();
#else
    gtk_menu_shell_cancel(GTK_MENU_SHELL(menu->m_menu));
#endif
}

// Whether the item can be chosen in the shown menu.
inline bool ShownItemEnabled(wxMenu* menu, int id) {
#ifdef __WXMSW__
    const UINT state = ::GetMenuState(static_cast<HMENU>(menu->GetHMenu()), id, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
#else
    return gtk_widget_get_sensitive(menu->FindItem(id)->GetMenuItem());
#endif
}

// Chooses the item in the shown menu: a click on it (Windows), its activation (GTK).
inline void ChooseShownItem(wxMenu* menu, int id) {
#ifdef __WXMSW__
    RECT r;
    const int position = menu_probe_detail::ItemPosition(menu, id);
    if (position < 0 || !::GetMenuItemRect(nullptr, static_cast<HMENU>(menu->GetHMenu()), position, &r))
        return;
    wxUIActionSimulator sim;
    sim.MouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    sim.MouseClick();
#else
    gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->m_menu), menu->FindItem(id)->GetMenuItem(), TRUE);
#endif
}
