/*
 * Key presses and stored texts both end in ApplyKey. ApplyKey passes shortcut_ and the current
 * text to ApplyShortcutKey and keeps what it returns. AcceptsChange is not overridden, so any text
 * change that does not come from the program is undone.
 */
#include "shortcut_text_ctrl.h"

#include "ui/dialogs/input_ctrl_support.h"
#include "ui/logic/shortcut_input_rules.h"

ShortcutTextCtrl::ShortcutTextCtrl(wxWindow* parent) : GuardedTextCtrl(parent) {
    Bind(wxEVT_KEY_DOWN, &ShortcutTextCtrl::OnKeyDown, this);
}

void ShortcutTextCtrl::SetShortcut(const wxString& text) {
    const Shortcut shortcut = ReadShortcutText(text);
    ApplyKey(shortcut.modifiers, shortcut.keyCode);
}

wxString ShortcutTextCtrl::GetShortcut() const {
    return FormatShortcutText(shortcut_);
}

void ShortcutTextCtrl::ApplyKey(int modifiers, int keyCode) {
    const ShortcutEntry entry = ApplyShortcutKey(ShortcutEntry{shortcut_, GetValue()}, modifiers, keyCode);
    shortcut_ = entry.shortcut;
    // Setting the text only when it differs avoids an extra text event, and SetValue counts as the
    // program's own change.
    if (entry.text != GetValue())
        SetValue(entry.text);
    SetInsertionPointEnd();
}

void ShortcutTextCtrl::OnKeyDown(wxKeyEvent& event) {
    if (IsFocusTraversal(event)) {
        event.Skip();
        return;
    }
    // The key never reaches the native control, so it is recorded rather than typed.
    ApplyKey(KeyEventModifiers(event), event.GetKeyCode());
}
