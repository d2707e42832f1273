#include "ui/dialogs/dialog_support.h"

#include <wx/dialog.h>

#include <algorithm>

void EndDialogWith(wxDialog* dialog, int code) {
    if (dialog->IsModal()) {
        dialog->EndModal(code);
    } else {
        dialog->SetReturnCode(code);
        dialog->Hide();
    }
}

void EndDialogSoon(wxDialog* dialog, int code) {
    // CallAfter is dropped with the dialog if it is destroyed first.
    dialog->CallAfter([dialog, code] { EndDialogWith(dialog, code); });
}

void GrowToFit(wxDialog* dialog) {
    const wxSize designed = dialog->GetSize();
    const wxSize needed = dialog->GetBestSize();
    dialog->SetSize(wxSize(std::max(designed.x, needed.x), std::max(designed.y, needed.y)));
}
