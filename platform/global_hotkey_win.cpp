#include "platform/global_hotkey.h"

#include <wx/frame.h>

#include <utility>

namespace {

constexpr int kHotkeyId = 1001;

// A frame that is never shown and only receives the hotkey. It does not keep the program running
// once the real windows are gone, and it tells its owner when it goes away.
class HotkeyWindow : public wxFrame {
public:
    HotkeyWindow(std::function<void()> pressed, std::function<void()> gone)
        : wxFrame(nullptr, wxID_ANY, "Tickora hotkey", wxDefaultPosition, wxDefaultSize, wxFRAME_NO_TASKBAR),
          pressed_(std::move(pressed)), gone_(std::move(gone)) {
        Bind(
            wxEVT_HOTKEY,
            [this](wxKeyEvent&) {
                if (pressed_)
                    pressed_();
            },
            kHotkeyId);
    }
    ~HotkeyWindow() override {
        if (gone_)
            gone_();
    }

    bool ShouldPreventAppExit() const override { return false; }

    // The owner lets go: no more calls either way.
    void Release() {
        pressed_ = nullptr;
        gone_ = nullptr;
    }

private:
    std::function<void()> pressed_;
    std::function<void()> gone_;
};

} // namespace

// The modifier bits are the hotkey flags of Windows and of wx (wxMOD_ALT 1, wxMOD_CONTROL 2,
// wxMOD_SHIFT 4, wxMOD_WIN 8); the key goes to the registration as its virtual-key code.
bool GlobalHotkey::Register(const Shortcut& shortcut, Callback callback) {
    Unregister();
    const int virtualKey = ToVirtualKey(shortcut.keyCode);
    if (virtualKey < 0)
        return false;
    auto* window = new HotkeyWindow([this] { OnKey(nullptr, this); },
                                    [this] {
                                        window_ = nullptr;
                                        accelerator_.clear();
                                        callback_ = nullptr;
                                    });
    if (!window->RegisterHotKey(kHotkeyId, shortcut.modifiers & 0xF, virtualKey)) {
        window->Release();
        window->Destroy();
        return false;
    }
    window_ = window;
    accelerator_ = wxString::Format("%d,%d", shortcut.modifiers, shortcut.keyCode).ToStdString();
    shortcut_ = shortcut;
    callback_ = std::move(callback);
    return true;
}

void GlobalHotkey::Unregister() {
    if (!window_)
        return;
    auto* window = static_cast<HotkeyWindow*>(window_);
    window_ = nullptr;
    window->UnregisterHotKey(kHotkeyId);
    window->Release();
    window->Destroy();
    accelerator_.clear();
    callback_ = nullptr;
}
