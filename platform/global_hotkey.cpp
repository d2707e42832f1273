#include "platform/global_hotkey.h"

// Both platforms report a press here: keybinder with the key's text, Windows' hotkey window
// without it.
void GlobalHotkey::OnKey(const char*, void* self) {
    auto* hotkey = static_cast<GlobalHotkey*>(self);
    if (hotkey->callback_)
        hotkey->callback_(hotkey->shortcut_);
}
