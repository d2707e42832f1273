#pragma once

#include "platform/shortcut_text.h"

#include "ui/dialogs/guarded_text_ctrl.h"

// Captures a key combination such as Ctrl + Alt + Home, shows it as text and gives it back in the
// stored form "modifiers,keyCode".
class ShortcutTextCtrl : public GuardedTextCtrl {
public:
    explicit ShortcutTextCtrl(wxWindow* parent);

    // Reads a stored shortcut text and applies it as a key press would.
    void SetShortcut(const wxString& text);
    // "3,313" and the like; "" while the combination is incomplete or cleared.
    wxString GetShortcut() const;
    // One key press: Backspace clears; see ApplyShortcutKey.
    void ApplyKey(int modifiers, int keyCode);

private:
    void OnKeyDown(wxKeyEvent& event);

    Shortcut shortcut_;
};
