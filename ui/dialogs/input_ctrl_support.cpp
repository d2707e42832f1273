/*
 * Helpers shared by the filtering fields. Both the modifier set and the focus test go through
 * ModifierSetOf, so they agree on which bit stands for which key.
 */
#include "input_ctrl_support.h"

#include "platform/text_entry.h"
#include "ui/logic/shortcut_input_rules.h"

#include <wx/event.h>
#include <wx/textctrl.h>

int KeyEventModifiers(const wxKeyEvent& event) {
    return ModifierSetOf(event.AltDown(), event.ControlDown(), event.ShiftDown(), event.MetaDown());
}

bool IsFocusTraversal(const wxKeyEvent& event) {
    return IsFocusTraversalKey(KeyEventModifiers(event), event.GetKeyCode());
}

void BlockPasting(wxTextCtrl* field) {
    // The empty handler never calls Skip, so the native menu and its Paste item never open.
    field->Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
    // The native entry accepts dropped text by itself.
    RefuseTextDrops(field);
}
