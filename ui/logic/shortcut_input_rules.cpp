#include "shortcut_input_rules.h"

#include <wx/defs.h>

ShortcutEntry ApplyShortcutKey(const ShortcutEntry& entry, int modifiers, int keyCode) {
    if (keyCode == WXK_BACK)
        return ShortcutEntry();
    const wxString prefix = ModifierText(modifiers);
    if (prefix.empty())
        return ShortcutEntry{Shortcut(), entry.text};
    const wxString name = KeyName(keyCode);
    if (name.empty())
        return ShortcutEntry{Shortcut{modifiers, 0}, prefix};
    return ShortcutEntry{Shortcut{modifiers, keyCode}, prefix + name};
}

bool IsFocusTraversalKey(int modifiers, int keyCode) {
    return keyCode == WXK_TAB && (modifiers == 0 || modifiers == kModifierShift);
}
