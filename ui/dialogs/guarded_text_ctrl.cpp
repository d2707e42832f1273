#include "guarded_text_ctrl.h"

#include <algorithm>

GuardedTextCtrl::GuardedTextCtrl(wxWindow* parent, const wxSize& size, long style)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size, style) {
    Bind(wxEVT_TEXT, &GuardedTextCtrl::OnTextChanged, this);
}

bool GuardedTextCtrl::AcceptsChange(const wxString&, const wxString&) const {
    return false;
}

void GuardedTextCtrl::DoSetValue(const wxString& value, int flags) {
    accepted_ = value;
    settingValue_ = true;
    wxTextCtrl::DoSetValue(value, flags);
    settingValue_ = false;
}

void GuardedTextCtrl::OnTextChanged(wxCommandEvent& event) {
    const wxString now = GetValue();
    if (settingValue_ || now == accepted_ || AcceptsChange(accepted_, now)) {
        accepted_ = now;
        event.Skip();
        return;
    }
    // Undone with an event of its own, so that whoever follows the field sees the text it keeps
    // and never the refused one.
    const long caret = std::min<long>(GetInsertionPoint(), static_cast<long>(accepted_.length()));
    SetValue(accepted_);
    SetInsertionPoint(caret);
}
