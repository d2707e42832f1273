#include "form_main_test_access.h"
#include "gui_support.h"
#include "market/refresh_thread.h"
#include "store/settings.h"
#include "ui/main/form_main.h"
#include "ui/main/main_window_style.h"
#include "ui/main/show_hide_hotkey.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace {

// Presses a key combination through XTest, as a keyboard would.
void PressCombination(std::initializer_list<KeySym> keys) {
    Display* display = gdk_x11_get_default_xdisplay();
    for (KeySym k : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, k), True, CurrentTime);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, CurrentTime);
    XFlush(display);
}

bool NumLockOn() {
    Display* display = gdk_x11_get_default_xdisplay();
    unsigned int state = 0;
    XkbGetIndicatorState(display, XkbUseCoreKbd, &state);
    return state & 2; // the Num Lock indicator
}

class Hotkey : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        Settings& s = Settings::Instance();
        frame_ = new FormMain("Tickora", wxPoint(100, 100), wxSize(280, 500),
                              MainWindowStyle(s.GetNoBorder(), s.GetAlwaysTop()));
        frame_->Show();
        Pump(200);
    }
    void TearDown() override {
        frame_->Destroy();
        Pump(50);
        WaitForRefreshThreads();
        Settings::Destroy();
    }
    TempHome home_;
    FormMain* frame_ = nullptr;
};

} // namespace

TEST_F(Hotkey, CtrlAltHomeHidesAndShowsTheMainWindow) {
    ASSERT_TRUE(FormMainTestAccess::IsHotkeyRegistered(*frame_));
    PressCombination({XK_Control_L, XK_Alt_L, XK_Home});
    EXPECT_TRUE(WaitFor([&] { return !frame_->IsShown(); }));
    PressCombination({XK_Control_L, XK_Alt_L, XK_Home});
    EXPECT_TRUE(WaitFor([&] { return frame_->IsShown(); }));
    // Another combination does nothing.
    PressCombination({XK_Control_L, XK_Home});
    Pump(300);
    EXPECT_TRUE(frame_->IsShown());
}

TEST_F(Hotkey, WorksWithNumLockOn) {
    const bool wasOn = NumLockOn();
    if (!wasOn)
        PressCombination({XK_Num_Lock});
    ASSERT_TRUE(WaitFor([] { return NumLockOn(); }));
    PressCombination({XK_Control_L, XK_Alt_L, XK_Home});
    const bool hid = WaitFor([&] { return !frame_->IsShown(); });
    PressCombination({XK_Control_L, XK_Alt_L, XK_Home});
    const bool showed = WaitFor([&] { return frame_->IsShown(); });
    if (!wasOn)
        PressCombination({XK_Num_Lock});
    EXPECT_TRUE(hid);
    EXPECT_TRUE(showed);
}

TEST_F(Hotkey, ShortTextLeavesTheOldRegistration) {
    Settings::Instance().SetHide("3,");
    frame_->ApplyOptions();
    PressCombination({XK_Control_L, XK_Alt_L, XK_Home});
    EXPECT_TRUE(WaitFor([&] { return !frame_->IsShown(); }));
    frame_->Show();
    // A new combination replaces the old one at once.
    Settings::Instance().SetHide("6,312"); // Ctrl+Shift+End
    frame_->ApplyOptions();
    PressCombination({XK_Control_L, XK_Alt_L, XK_Home});
    Pump(300);
    EXPECT_TRUE(frame_->IsShown());
    PressCombination({XK_Control_L, XK_Shift_L, XK_End});
    EXPECT_TRUE(WaitFor([&] { return !frame_->IsShown(); }));
}

namespace {

// Counts the presses of a show/hide hotkey of its own, without the main window.
struct CountedHotkey {
    int presses = 0;
    ShowHideHotkey hotkey{[this] { ++presses; }};
};

} // namespace

TEST(ShowHideHotkeyAlone, RunsForItsCombinationAndTakesANewOneOnlyWhenTheTextNamesOne) {
    CountedHotkey hide;
    // Another combination that says when the presses before it have been handled.
    CountedHotkey sentinel;
    sentinel.hotkey.Register("3,84"); // Ctrl+Alt+T
    ASSERT_TRUE(ShowHideHotkeyTestAccess::IsRegistered(sentinel.hotkey));
    int sentinelPresses = 0;
    // Presses a combination, then the sentinel's, and waits until the sentinel's is handled.
    auto pressThenSentinel = [&](std::initializer_list<KeySym> keys) {
        PressCombination(keys);
        PressCombination({XK_Control_L, XK_Alt_L, XK_t});
        ++sentinelPresses;
        return WaitFor([&] { return sentinel.presses == sentinelPresses; });
    };

    hide.hotkey.Register("3,313"); // Ctrl+Alt+Home
    ASSERT_TRUE(ShowHideHotkeyTestAccess::IsRegistered(hide.hotkey));
    ASSERT_TRUE(pressThenSentinel({XK_Control_L, XK_Alt_L, XK_Home}));
    EXPECT_EQ(hide.presses, 1);
    ASSERT_TRUE(pressThenSentinel({XK_Control_L, XK_Home}));
    EXPECT_EQ(hide.presses, 1); // another combination

    // Texts that name no combination, or the same one, keep the grab as it is.
    hide.hotkey.Update("3,");
    hide.hotkey.Register("");
    hide.hotkey.Update("3,313");
    ASSERT_TRUE(pressThenSentinel({XK_Control_L, XK_Alt_L, XK_Home}));
    EXPECT_EQ(hide.presses, 2);

    // A new combination replaces the old one.
    hide.hotkey.Update("6,312"); // Ctrl+Shift+End
    ASSERT_TRUE(pressThenSentinel({XK_Control_L, XK_Alt_L, XK_Home}));
    EXPECT_EQ(hide.presses, 2);
    ASSERT_TRUE(pressThenSentinel({XK_Control_L, XK_Shift_L, XK_End}));
    EXPECT_EQ(hide.presses, 3);

    hide.hotkey.Unregister();
    EXPECT_FALSE(ShowHideHotkeyTestAccess::IsRegistered(hide.hotkey));
    ASSERT_TRUE(pressThenSentinel({XK_Control_L, XK_Shift_L, XK_End}));
    EXPECT_EQ(hide.presses, 3);
}
