/*
 * Keeps a field numeric in two ways. OnKeyDown filters typed keys through NumberKeyAllowed, and
 * every other change goes to GuardedTextCtrl, which asks AcceptsChange. Both read allowDecimal at
 * the moment of the call.
 */
#include "number_text_ctrl.h"

#include "ui/dialogs/input_ctrl_support.h"
#include "ui/logic/number_input_rules.h"

NumberTextCtrl::NumberTextCtrl(wxWindow* parent, const wxSize& size, long style)
    : GuardedTextCtrl(parent, size, style) {
    Bind(wxEVT_KEY_DOWN, &NumberTextCtrl::OnKeyDown, this);
    BlockPasting(this);
}

void NumberTextCtrl::OnKeyDown(wxKeyEvent& event) {
    if (IsFocusTraversal(event)) {
        event.Skip();
        return;
    }
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // from != to tells the rule whether some text is selected, since a typed key replaces a
    // selection.
    const NumberFieldState field{GetValue(), from != to, allowDecimal};
    // A refused key is dropped without Skip, so the native control never inserts it.
    if (NumberKeyAllowed(field, event.GetKeyCode(), event.ShiftDown()))
        event.Skip();
}

bool NumberTextCtrl::AcceptsChange(const wxString& before, const wxString& after) const {
    return NumberTextChangeAllowed(before, after, allowDecimal);
}
