/*
 * Turns a settings text into a shortcut and grabs it system-wide; a press runs the stored callback
 * only when it matches the combination taken last, and Update grabs again only for a changed
 * combination.
 */
#include "ui/main/show_hide_hotkey.h"

#include <utility>

ShowHideHotkey::ShowHideHotkey(std::function<void()> pressed) : pressed_(std::move(pressed)) {}

void ShowHideHotkey::Register(const wxString& text) {
    const auto shortcut = ParseShortcutText(text);
    if (!shortcut)
        return;
    shortcut_ = *shortcut;
    // A combination another program holds simply does not work.
    hotkey_.Register(*shortcut, [this](const Shortcut& pressed) { OnHotkey(pressed); });
}

void ShowHideHotkey::Update(const wxString& text) {
    // A text that names no combination, or names the same one, keeps the current grab.
    if (auto shortcut = ParseShortcutText(text); shortcut && *shortcut != shortcut_)
        Register(text);
}

void ShowHideHotkey::OnHotkey(const Shortcut& pressed) {
    if (pressed == shortcut_)
        pressed_();
}
