#pragma once

#include "platform/global_hotkey.h"

// Whether a hotkey holds its combination, for the tests (GlobalHotkey befriends this type).
struct GlobalHotkeyTestAccess {
    static bool IsRegistered(const GlobalHotkey& h) { return !h.accelerator_.empty(); }
};
