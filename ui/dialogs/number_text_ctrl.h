#pragma once

#include "ui/dialogs/guarded_text_ctrl.h"

// A text field that takes digits and at most one decimal point, and nothing pasted: keys are
// filtered as they are typed, and any other change that would break the rule is undone.
class NumberTextCtrl : public GuardedTextCtrl {
public:
    NumberTextCtrl(wxWindow* parent, const wxSize& size = wxDefaultSize, long style = 0);

    // Whether a decimal point may be typed; the code and port fields turn it off.
    bool allowDecimal = true;

private:
    bool AcceptsChange(const wxString& before, const wxString& after) const override;
    void OnKeyDown(wxKeyEvent& event);
};
