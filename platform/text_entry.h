#pragma once

class wxSearchCtrl;
class wxTextCtrl;

// Native text-entry behaviours the toolkit does not reach.

// Takes away the entry's own acceptance of dropped text (GTK entries take drops by themselves;
// Windows edit controls take none).
void RefuseTextDrops(wxTextCtrl* field);

// Makes the search field's magnifier run the search (wxEVT_SEARCH) and keeps it free of a clear
// button. GTK's search entry shows the magnifier as a picture only and adds a clear button of its
// own whenever the text changes; the Windows search field already behaves so.
void MakeMagnifierSearch(wxSearchCtrl* box);
