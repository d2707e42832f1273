// The main window is never lost off-screen, and bringing it back writes nothing.
#include "form_main_test_access.h"
#include "gui_support.h"
#include "market/refresh_thread.h"
#include "store/settings.h"
#include "ui/main/form_main.h"
#include "ui/main/main_window_style.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>

namespace {

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override { wxTheApp->SetExitOnFrameDelete(false); }
    void TearDown() override {
        if (frame_)
            frame_->Destroy();
        Pump(50);
        WaitForRefreshThreads();
        Settings::Destroy();
    }
    FormMain* Open(const std::string& ini) {
        home_.Write("Tickora.ini", ini);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        Settings& s = Settings::Instance();
        frame_ =
            new FormMain("Tickora", wxPoint(s.GetFormX(), s.GetFormY()), wxSize(s.GetWidth(), s.GetHeight()),
                         MainWindowStyle(s.GetNoBorder(), s.GetAlwaysTop()));
        frame_->Show();
        return frame_;
    }
    void CloseWindow() {
        frame_->Close(true);
        frame_ = nullptr;
        Pump(50);
    }
    TempHome home_;
    FormMain* frame_ = nullptr;
};

} // namespace

TEST_F(WindowPlacement, WindowStoredOffEveryDisplayComesBackAndWritesNothing) {
    const std::string ini = "[UI]\nFormX=-99999\nFormY=100\nWidth=280\nHeight=400\n"
                            "[Preference]\nAutoRefresh=False\n[Stock]\nCode=sh000001,sz399001\n";
    FormMain* f = Open(ini);
    ASSERT_TRUE(WaitFor([&] { return FormMainTestAccess::Placer(*f).HasSettled(); }));
    EXPECT_EQ(f->GetRect(), wxRect(100, 100, 280, 400));
    CloseWindow();
    EXPECT_EQ(home_.Read("Tickora.ini"), ini);
}

TEST_F(WindowPlacement, WindowWithOnePixelOnScreenStaysWhereItWas) {
    FormMain* f = Open("[UI]\nFormX=1919\nFormY=200\n[Preference]\nAutoRefresh=False\n");
    ASSERT_TRUE(WaitFor([&] { return FormMainTestAccess::Placer(*f).HasSettled(); }));
    EXPECT_EQ(f->GetPosition(), wxPoint(1919, 200));
    EXPECT_FALSE(FormMainTestAccess::Placer(*f).MovedSinceSettled());
    // A move after it settled is the user's, and closing saves it.
    f->Move(1500, 210);
    ASSERT_TRUE(WaitFor([&] { return f->GetPosition() == wxPoint(1500, 210); }));
    EXPECT_TRUE(FormMainTestAccess::Placer(*f).MovedSinceSettled());
    CloseWindow();
    const std::string text = home_.Read("Tickora.ini");
    EXPECT_NE(text.find("FormX=1500\n"), std::string::npos) << text;
    EXPECT_NE(text.find("FormY=210\n"), std::string::npos) << text;
}
