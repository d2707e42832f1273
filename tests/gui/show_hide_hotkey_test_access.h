#pragma once

#include "global_hotkey_test_access.h"
#include "ui/main/show_hide_hotkey.h"

// Whether the show/hide hotkey holds its combination (ShowHideHotkey befriends this type).
struct ShowHideHotkeyTestAccess {
    static bool IsRegistered(const ShowHideHotkey& h) {
        return GlobalHotkeyTestAccess::IsRegistered(h.hotkey_);
    }
};
