#include "platform/text_entry.h"

#include <wx/srchctrl.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

namespace {

extern "C" void OnSearchIconPress(GtkEntry*, GtkEntryIconPosition position, GdkEvent*, gpointer data) {
    if (position != GTK_ENTRY_ICON_PRIMARY)
        return;
    auto* box = static_cast<wxSearchCtrl*>(data);
    wxCommandEvent event(wxEVT_SEARCH, box->GetId());
    event.SetEventObject(box);
    event.SetString(box->GetValue());
    box->ProcessWindowEvent(event);
}

extern "C" void OnSearchTextChanged(GtkEditable* editable, gpointer) {
    gtk_entry_set_icon_from_icon_name(GTK_ENTRY(editable), GTK_ENTRY_ICON_SECONDARY, nullptr);
}

} // namespace

void RefuseTextDrops(wxTextCtrl* field) {
    if (auto* widget = static_cast<GtkWidget*>(field->GetHandle()))
        gtk_drag_dest_unset(widget);
}

void MakeMagnifierSearch(wxSearchCtrl* box) {
    GtkEntry* entry = GTK_ENTRY(box->GetHandle());
    gtk_entry_set_icon_sensitive(entry, GTK_ENTRY_ICON_PRIMARY, TRUE);
    gtk_entry_set_icon_activatable(entry, GTK_ENTRY_ICON_PRIMARY, TRUE);
    g_signal_connect(entry, "icon-press", G_CALLBACK(OnSearchIconPress), box);
    g_signal_connect_after(entry, "changed", G_CALLBACK(OnSearchTextChanged), nullptr);
}
