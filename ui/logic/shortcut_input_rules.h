#pragma once

#include "platform/shortcut_text.h"

#include <wx/string.h>

// What a shortcut field holds: the captured shortcut and the text on screen.
struct ShortcutEntry {
    Shortcut shortcut;
    wxString text;
};

// One key press in a shortcut field. Backspace clears it; a set of modifiers without a text
// empties the value but leaves the text; a named set shows its text, followed by the key's name
// when the key has one (only then is the key kept).
ShortcutEntry ApplyShortcutKey(const ShortcutEntry& entry, int modifiers, int keyCode);

// Tab and Shift+Tab move the focus between fields: the filtering fields let them through, as a
// dialog takes them before any field sees them on other systems.
bool IsFocusTraversalKey(int modifiers, int keyCode);
