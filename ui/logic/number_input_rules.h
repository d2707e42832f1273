#pragma once

#include <wx/string.h>

// The state of a number field a key press is judged against.
struct NumberFieldState {
    wxString text;
    bool hasSelection = false;
    bool allowDecimal = true;
};

// Whether a key-down reaches a number field: editing keys always; digits while the text is
// shorter than 8 characters or some text is selected; a decimal point as a digit, and only when
// decimals are allowed, after the first character and once. With Shift held a digit or period key
// types a symbol on most layouts, so it is refused.
bool NumberKeyAllowed(const NumberFieldState& field, int keyCode, bool shift);

// Whether a change of a number field's text that did not come from a typed key (a paste, an input
// method, a drop) may stand: the text keeps to digits and at most one decimal point (none when
// decimals are off), and grows past 8 characters never.
bool NumberTextChangeAllowed(const wxString& before, const wxString& after, bool allowDecimal);
