#include "platform/text_entry.h"

#include <wx/srchctrl.h>

void RefuseTextDrops(wxTextCtrl*) {
    // A Windows edit control is no drop target unless one is registered for it.
}

void MakeMagnifierSearch(wxSearchCtrl* box) {
    box->ShowSearchButton(true);
    box->ShowCancelButton(false);
}
