#pragma once

#include "platform/global_hotkey.h"

#include <wx/string.h>

#include <functional>

// The show/hide hotkey: the combination a settings text names, grabbed system-wide; a press of it
// runs the callback, a press of any other combination nothing.
class ShowHideHotkey {
public:
    explicit ShowHideHotkey(std::function<void()> pressed);

    // Grabs the combination the text names (a combination another program holds simply does not
    // work); a text that names none leaves everything as it is.
    void Register(const wxString& text);
    // Grabs again only when the text names another combination than the one taken.
    void Update(const wxString& text);
    void Unregister() { hotkey_.Unregister(); }

private:
    friend struct ShowHideHotkeyTestAccess;
    void OnHotkey(const Shortcut& pressed);

    std::function<void()> pressed_;
    Shortcut shortcut_; // the combination taken last
    GlobalHotkey hotkey_;
};
