/*
 * Binds the shortcut's accelerator text through keybinder with OnKey and this object, and keeps
 * the text so that Unregister unbinds the same combination.
 */
#include "platform/global_hotkey.h"

#include <keybinder.h>

namespace {

void EnsureKeybinder() {
    // keybinder_init runs once per process, on the first Register.
    static bool ready = false;
    if (!ready) {
        keybinder_init();
        ready = true;
    }
}

} // namespace

bool GlobalHotkey::Register(const Shortcut& shortcut, Callback callback) {
    // Any earlier binding goes first, so a failed Register leaves none.
    Unregister();
    const wxString accel = HotkeyAccelerator(shortcut);
    if (accel.empty())
        return false;
    EnsureKeybinder();
    const std::string text = accel.ToStdString();
    if (!keybinder_bind(text.c_str(), &GlobalHotkey::OnKey, this))
        return false;
    accelerator_ = text;
    shortcut_ = shortcut;
    callback_ = std::move(callback);
    return true;
}

void GlobalHotkey::Unregister() {
    if (accelerator_.empty())
        return;
    keybinder_unbind(accelerator_.c_str(), &GlobalHotkey::OnKey);
    accelerator_.clear();
    callback_ = nullptr;
}
