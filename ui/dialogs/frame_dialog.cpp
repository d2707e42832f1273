/*
 * Holds the layout and ending helpers shared by the program's dialogs; Finish works whether or not
 * a modal loop runs, and FinishSoon defers it to the event loop.
 */
#include "ui/dialogs/frame_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

wxBoxSizer* FrameDialog::CentredButtonRow(std::initializer_list<wxButton*> buttons) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    for (wxButton* button : buttons)
        row->Add(button, 0, wxALL, kPadding);
    row->AddStretchSpacer();
    return row;
}

void FrameDialog::GrowToFit() {
    const wxSize designed = GetSize();
    const wxSize needed = GetBestSize();
    // Each axis is kept apart: a designed 400x350 and a best 380x420 give 400x420.
    SetSize(wxSize(std::max(designed.x, needed.x), std::max(designed.y, needed.y)));
}

void FrameDialog::Finish(int result) {
    if (IsModal()) {
        EndModal(result);
    } else {
        SetReturnCode(result);
        Hide();
    }
}

void FrameDialog::FinishSoon(int result) {
    // CallAfter is dropped with the dialog if it is destroyed first.
    CallAfter([this, result] { Finish(result); });
}
