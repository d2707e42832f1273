#pragma once

#include <wx/textctrl.h>

// A text field that takes digits and at most one decimal point, and nothing pasted.
class NumberTextCtrl : public wxTextCtrl {
public:
    NumberTextCtrl(wxWindow* parent, const wxSize& size = wxDefaultSize, long style = 0);

    // Whether a decimal point may be typed; the code and port fields turn it off.
    bool allowDecimal = true;

private:
    void OnKeyDown(wxKeyEvent& event);
};
