#pragma once

#include <wx/string.h>

#include <optional>

// Keyboard shortcuts as the settings keep them: "%i,%i" of a modifier set and a toolkit key code.
// The modifier bits equal the Windows hotkey flags, so stored values stay interchangeable.
enum ModifierBit : int {
    kModifierAlt = 1,
    kModifierCtrl = 2,
    kModifierShift = 4,
    kModifierWin = 8,
};

struct Shortcut {
    int modifiers = 0;
    int keyCode = 0;

    bool operator==(const Shortcut&) const = default;
};

// The modifier set of a key event's Alt, Ctrl, Shift and Win (meta) states.
int ModifierSetOf(bool alt, bool ctrl, bool shift, bool win);

// "Ctrl + Alt + " and the like; "" for a set that has no text (0, 5, 6, 7, 9 to 15).
wxString ModifierText(int modifiers);
// "Home", "A", "F5", ...; "" for a key without a name.
wxString KeyName(int keyCode);
// The Windows virtual-key code of a named key, -1 for any other key.
int ToVirtualKey(int keyCode);

// Reads any stored text: the modifier set is the first character alone, the key code the text
// from the third character on, each read as wtoi does (no digits give 0).
Shortcut ReadShortcutText(const wxString& text);
// The rule of the hotkey and the application shortcuts: only texts longer than three characters
// hold a shortcut; shorter ones give nothing.
std::optional<Shortcut> ParseShortcutText(const wxString& text);
// "%i,%i" when both parts are non-zero, otherwise "" (no shortcut).
wxString FormatShortcutText(const Shortcut& shortcut);

// The GTK accelerator text keybinder takes, such as "<Ctrl><Alt>Home"; "" for a key without a
// name (which cannot be registered, as ToVirtualKey gives -1 for it).
wxString HotkeyAccelerator(const Shortcut& shortcut);
