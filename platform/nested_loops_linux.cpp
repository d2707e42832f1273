#include "platform/nested_loops.h"

#include <gtk/gtk.h>

void CancelSystemLoops() {
    // GTK's message and file dialogs are GtkDialogs (the toolkit's own dialogs are plain windows):
    // a cancel answer ends the loop that runs them. A pop-up menu sits in a pop-up window of its
    // own; cancelling it ends the loop that waits for it to close.
    GList* windows = gtk_window_list_toplevels();
    for (GList* l = windows; l; l = l->next) {
        GtkWidget* window = GTK_WIDGET(l->data);
        if (!gtk_widget_get_visible(window))
            continue;
        if (GTK_IS_DIALOG(window)) {
            gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
        } else if (gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_POPUP) {
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
            if (child && GTK_IS_MENU(child))
                gtk_menu_shell_cancel(GTK_MENU_SHELL(child));
        }
    }
    g_list_free(windows);
}
