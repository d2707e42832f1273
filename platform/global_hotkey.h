#pragma once

#include "platform/shortcut_text.h"

#include <functional>
#include <string>

class wxWindow;

// A system-wide key combination (keybinder on X11: the key is grabbed for every Caps Lock /
// Num Lock state; Windows: RegisterHotKey for a hidden window of its own). The callback runs on the
// GUI thread.
class GlobalHotkey {
public:
    using Callback = std::function<void(const Shortcut&)>;

    GlobalHotkey() = default;
    GlobalHotkey(const GlobalHotkey&) = delete;
    GlobalHotkey& operator=(const GlobalHotkey&) = delete;
    ~GlobalHotkey() { Unregister(); }

    // Grabs the combination; false when it has no key name or another program holds it.
    bool Register(const Shortcut& shortcut, Callback callback);
    void Unregister();

private:
    friend struct GlobalHotkeyTestAccess;

    static void OnKey(const char* keystring, void* self);

    std::string accelerator_; // the registered combination as text; empty when none is
    Shortcut shortcut_;
    Callback callback_;
    wxWindow* window_ = nullptr; // Windows: the hidden window the hotkey belongs to
};
