#include "shortcut_text.h"

#include "base/quote_format.h"

#include <wx/defs.h>

namespace {

bool IsDigit(int keyCode) {
    return keyCode >= '0' && keyCode <= '9';
}
bool IsUpperLetter(int keyCode) {
    return keyCode >= 'A' && keyCode <= 'Z';
}
bool IsLowerLetter(int keyCode) {
    return keyCode >= 'a' && keyCode <= 'z';
}
bool IsFunctionKey(int keyCode) {
    return keyCode >= WXK_F1 && keyCode <= WXK_F12;
}

// A named key outside the digit, letter and function-key ranges: its name on screen, its X keysym
// name and its Windows virtual key.
struct SpecialKey {
    int keyCode;
    const char* name;
    const char* gtkName;
    int virtualKey;
};

constexpr SpecialKey kSpecialKeys[] = {
    {WXK_TAB, "Tab", "Tab", 9},        {WXK_DELETE, "Del", "Delete", 46}, {WXK_END, "End", "End", 35},
    {WXK_HOME, "Home", "Home", 36},    {WXK_LEFT, "Left", "Left", 37},    {WXK_UP, "Up", "Up", 38},
    {WXK_RIGHT, "Right", "Right", 39}, {WXK_DOWN, "Down", "Down", 40},    {WXK_INSERT, "Ins", "Insert", 45},
};

const SpecialKey* FindSpecialKey(int keyCode) {
    for (const auto& key : kSpecialKeys)
        if (key.keyCode == keyCode)
            return &key;
    return nullptr;
}

} // namespace

int ModifierSetOf(bool alt, bool ctrl, bool shift, bool win) {
    return (alt ? kModifierAlt : 0) | (ctrl ? kModifierCtrl : 0) | (shift ? kModifierShift : 0) |
           (win ? kModifierWin : 0);
}

wxString ModifierText(int modifiers) {
    switch (modifiers) {
    case kModifierAlt:
        return "Alt + ";
    case kModifierCtrl:
        return "Ctrl + ";
    case kModifierCtrl | kModifierAlt:
        return "Ctrl + Alt + ";
    case kModifierShift:
        return "Shift + ";
    case kModifierWin:
        return "Win + ";
    default:
        return wxString();
    }
}

wxString KeyName(int keyCode) {
    if (IsDigit(keyCode) || IsUpperLetter(keyCode))
        return wxString(wxUniChar(keyCode));
    if (IsLowerLetter(keyCode))
        return wxString(wxUniChar(keyCode - 'a' + 'A'));
    if (IsFunctionKey(keyCode))
        return wxString::Format("F%d", keyCode - WXK_F1 + 1);
    if (const SpecialKey* key = FindSpecialKey(keyCode))
        return key->name;
    return wxString();
}

int ToVirtualKey(int keyCode) {
    if (IsDigit(keyCode) || IsUpperLetter(keyCode))
        return keyCode;
    if (IsLowerLetter(keyCode))
        return keyCode - 32;
    if (IsFunctionKey(keyCode))
        return keyCode - WXK_F1 + 112;
    if (const SpecialKey* key = FindSpecialKey(keyCode))
        return key->virtualKey;
    return -1;
}

Shortcut ReadShortcutText(const wxString& text) {
    Shortcut shortcut;
    shortcut.modifiers = ParseLeadingInt(text.Left(1));
    if (text.length() > 2)
        shortcut.keyCode = ParseLeadingInt(text.Mid(2));
    return shortcut;
}

std::optional<Shortcut> ParseShortcutText(const wxString& text) {
    if (text.length() <= 3)
        return std::nullopt;
    return ReadShortcutText(text);
}

wxString FormatShortcutText(const Shortcut& shortcut) {
    if (shortcut.modifiers == 0 || shortcut.keyCode == 0)
        return wxString();
    return wxString::Format("%i,%i", shortcut.modifiers, shortcut.keyCode);
}

wxString HotkeyAccelerator(const Shortcut& shortcut) {
    wxString key;
    if (IsDigit(shortcut.keyCode) || IsLowerLetter(shortcut.keyCode))
        key = wxUniChar(shortcut.keyCode);
    else if (IsUpperLetter(shortcut.keyCode))
        key = wxUniChar(shortcut.keyCode - 'A' + 'a'); // X keysym names of letters are lower case
    else if (IsFunctionKey(shortcut.keyCode))
        key = wxString::Format("F%d", shortcut.keyCode - WXK_F1 + 1);
    else if (const SpecialKey* special = FindSpecialKey(shortcut.keyCode))
        key = special->gtkName;
    else
        return wxString();

    wxString accelerator;
    if (shortcut.modifiers & kModifierCtrl)
        accelerator += "<Ctrl>";
    if (shortcut.modifiers & kModifierAlt)
        accelerator += "<Alt>";
    if (shortcut.modifiers & kModifierShift)
        accelerator += "<Shift>";
    if (shortcut.modifiers & kModifierWin)
        accelerator += "<Super>";
    return accelerator + key;
}
