#include "main_window_fixture.h"

#include <wx/weakref.h>

// The ways back to the main window besides the hotkey: the status icon's commands and the
// requests of a second start (tickora --toggle/--show/--hide).

namespace {

const char* const kOneStock = "[Stock]\nCode=sh600000\n[Preference]\nAutoRefresh=False\n"
                              "[UI]\nFormX=300\nFormY=200\nWidth=280\nHeight=500\n";

class WayBack : public MainWindow {};

} // namespace

TEST_F(WayBack, ToggleHidesAShownWindowAndBringsBackAHiddenOne) {
    Open(kOneStock);
    ASSERT_TRUE(WaitFor([&] { return frame_->IsShownOnScreen(); }));
    frame_->ToggleWindow({});
    EXPECT_FALSE(frame_->IsShown());
    frame_->ToggleWindow({});
    EXPECT_TRUE(frame_->IsShown());
    EXPECT_TRUE(WaitFor([&] { return frame_->IsShownOnScreen(); }));
    // Show and hide are idempotent: a second --show leaves the window shown.
    frame_->BringBack({});
    frame_->BringBack({});
    EXPECT_TRUE(frame_->IsShown());
    frame_->HideWindow();
    frame_->HideWindow();
    EXPECT_FALSE(frame_->IsShown());
}

TEST_F(WayBack, TheIconsMenuTogglesRefreshesAndQuits) {
    Open(kOneStock);
    ASSERT_TRUE(WaitFor([&] { return frame_->IsShownOnScreen(); }));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    FormMainTestAccess::IconCommand(*frame_, StatusIconCommand::Toggle);
    EXPECT_FALSE(frame_->IsShown());
    FormMainTestAccess::IconCommand(*frame_, StatusIconCommand::Toggle);
    EXPECT_TRUE(frame_->IsShown());

    const int requests = sim_.QuoteRequests();
    FormMainTestAccess::IconCommand(*frame_, StatusIconCommand::Refresh);
    EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));

    // 退出 closes the window the usual way: its layout is saved and the window goes.
    ASSERT_TRUE(WaitForPlacement());
    frame_->Move(320, 210);
    Pump(100);
    wxWeakRef<FormMain> window(frame_);
    FormMainTestAccess::IconCommand(*frame_, StatusIconCommand::Quit);
    ASSERT_TRUE(WaitFor([&] { return !window; }));
    frame_ = nullptr;
    const std::string ini = home_.Read("Tickora.ini");
    EXPECT_NE(ini.find("FormX=320\n"), std::string::npos) << ini;
}

TEST_F(WayBack, TheIconFollowsTheOptionAtOnce) {
    Open(kOneStock);
    const StatusIcon& icon = FormMainTestAccess::Icon(*frame_);
#ifdef __WXMSW__
    // Windows always has a notification area.
    EXPECT_TRUE(WaitFor([&] { return icon.IsShown(); }));
    Settings::Instance().SetTrayIcon(false);
    frame_->ApplyOptions();
    EXPECT_FALSE(icon.IsShown());
    Settings::Instance().SetTrayIcon(true);
    frame_->ApplyOptions();
    EXPECT_TRUE(icon.IsShown());
#else
    // No session bus in the tests, so no status area: no icon and nothing shown instead (the
    // end-to-end test brings a stand-in status area).
    Pump(300);
    EXPECT_FALSE(icon.IsShown());
    wxWindowList others;
    for (wxWindow* w : wxTopLevelWindows)
        if (w != frame_ && w->IsShown())
            others.push_back(w);
    EXPECT_TRUE(others.empty()) << "a window besides the main one: " << others.front()->GetLabel();
#endif
}
