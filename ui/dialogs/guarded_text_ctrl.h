#pragma once

#include <wx/textctrl.h>

// A text field whose text changes only in ways the field accepts. The key filters of the derived
// fields see typed keys only; text can also arrive by a middle-click paste of the X primary
// selection, an input method's commit or a drop. Every change that does not come from the program
// itself is judged by AcceptsChange and undone when refused.
class GuardedTextCtrl : public wxTextCtrl {
public:
    GuardedTextCtrl(wxWindow* parent, const wxSize& size = wxDefaultSize, long style = 0);

protected:
    // Whether the user's change from before to after may stand. By default none may: the field
    // sets its own text from its key handler.
    virtual bool AcceptsChange(const wxString& before, const wxString& after) const;

    // Every text the program sets (SetValue, ChangeValue, Clear) is accepted as it is.
    void DoSetValue(const wxString& value, int flags) override;

private:
    void OnTextChanged(wxCommandEvent& event);

    wxString accepted_;
    bool settingValue_ = false;
};
