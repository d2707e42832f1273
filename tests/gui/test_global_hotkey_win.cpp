// The Windows hotkey: registered for a hidden window of the GlobalHotkey object. The press itself is
// posted as the WM_HOTKEY message Windows sends (Wine does not deliver real hotkeys reliably).
#include "global_hotkey_test_access.h"
#include "gui_support.h"
#include "platform/global_hotkey.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <windows.h>

#include <optional>

namespace {

// The hidden window the hotkey belongs to, found by its title; nullptr when there is none.
HWND HotkeyWindow() {
    return FindWindowW(nullptr, L"Tickora hotkey");
}

void Press(HWND window, int modifiers, int virtualKey) {
    PostMessageW(window, WM_HOTKEY, 1001, MAKELPARAM(modifiers, virtualKey));
}

TEST(GlobalHotkeyWin, PressReachesTheCallbackOnTheGuiThread) {
    std::optional<Shortcut> pressed;
    DWORD pressedOn = 0;
    {
        GlobalHotkey hotkey;
        ASSERT_TRUE(hotkey.Register({3, 313}, [&](const Shortcut& s) {
            pressed = s;
            pressedOn = GetCurrentThreadId();
        }));
        EXPECT_TRUE(GlobalHotkeyTestAccess::IsRegistered(hotkey));
        const HWND window = HotkeyWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(IsWindowVisible(window));
        Press(window, MOD_CONTROL | MOD_ALT, VK_HOME);
        ASSERT_TRUE(WaitFor([&] { return pressed.has_value(); }));
        EXPECT_EQ(*pressed, (Shortcut{3, 313}));
        EXPECT_EQ(pressedOn, GetCurrentThreadId());
    }
    // Gone with its owner.
    EXPECT_TRUE(WaitFor([] { return HotkeyWindow() == nullptr; }));
}

TEST(GlobalHotkeyWin, CombinationIsFreeAgainAfterUnregister) {
    GlobalHotkey first, second;
    ASSERT_TRUE(first.Register({3, 'Q'}, [](const Shortcut&) {}));
    // Windows gives a combination to one window at a time.
    EXPECT_FALSE(second.Register({3, 'Q'}, [](const Shortcut&) {}));
    EXPECT_FALSE(GlobalHotkeyTestAccess::IsRegistered(second));
    first.Unregister();
    EXPECT_FALSE(GlobalHotkeyTestAccess::IsRegistered(first));
    EXPECT_TRUE(second.Register({3, 'q'}, [](const Shortcut&) {})); // the same key, as a lower-case code
    second.Unregister();
    EXPECT_TRUE(WaitFor([] { return HotkeyWindow() == nullptr; }));
}

TEST(GlobalHotkeyWin, KeyWithoutAVirtualKeyIsNotRegistered) {
    GlobalHotkey hotkey;
    int calls = 0;
    EXPECT_FALSE(hotkey.Register({3, 366}, [&](const Shortcut&) { ++calls; })); // Page Up has no entry
    EXPECT_FALSE(GlobalHotkeyTestAccess::IsRegistered(hotkey));
    EXPECT_TRUE(WaitFor([] { return HotkeyWindow() == nullptr; }));
}

TEST(GlobalHotkeyWin, UnregisteredHotkeyCallsNothing) {
    GlobalHotkey hotkey;
    int calls = 0;
    ASSERT_TRUE(hotkey.Register({2, WXK_F5}, [&](const Shortcut&) { ++calls; }));
    const HWND window = HotkeyWindow();
    ASSERT_NE(window, nullptr);
    hotkey.Unregister();
    Press(window, MOD_CONTROL, VK_F5); // a press already on its way when the hotkey went
    // Once the window is gone the message has been handled or dropped.
    ASSERT_TRUE(WaitFor([] { return HotkeyWindow() == nullptr; }));
    EXPECT_EQ(calls, 0);
}

// When the program closes every top-level window on its way out, the hidden one goes too; the
// GlobalHotkey that owned it must not reach for it afterwards.
TEST(GlobalHotkeyWin, HiddenWindowClosedFromOutsideIsLetGo) {
    GlobalHotkey hotkey;
    ASSERT_TRUE(hotkey.Register({3, 313}, [](const Shortcut&) {}));
    for (wxWindow* window : wxTopLevelWindows)
        if (static_cast<wxTopLevelWindow*>(window)->GetTitle() == "Tickora hotkey")
            window->Close(true);
    ASSERT_TRUE(WaitFor([] { return HotkeyWindow() == nullptr; }));
    EXPECT_FALSE(GlobalHotkeyTestAccess::IsRegistered(hotkey));
    hotkey.Unregister(); // nothing left to do, and nothing to crash on
}

} // namespace
