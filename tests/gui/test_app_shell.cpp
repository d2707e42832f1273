/*
 * These tests build the main window from stored settings and check its geometry, style flags and
 * icon, and what closing writes back; the last test checks where the settings file first appears.
 * In SetUp, the fixture installs a Settings backed by a temporary home. Open reads position, size
 * and style from Settings::Instance, so a test that writes its own ini installs Settings again
 * before calling Open. TearDown destroys any frame still open, pumps events, waits for refresh
 * threads and only then drops the Settings singleton.
 */
#include "form_main_test_access.h"
#include "gui_support.h"
#include "market/refresh_thread.h"
#include "store/settings.h"
#include "ui/main/form_main.h"
#include "ui/main/main_window_style.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <shlobj.h>
#endif

namespace {

// A private settings file installed as the program's settings for one test.
class MainWindowShell : public ::testing::Test {
protected:
    void SetUp() override {
        // This keeps the app's loop alive when the frame is destroyed in TearDown or CloseWindow.
        wxTheApp->SetExitOnFrameDelete(false);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
    }
    void TearDown() override {
        if (frame_)
            frame_->Destroy();
        Pump(50);
        // Refresh threads started by the window are waited for before the singleton goes, so none
        // is still running when Settings is destroyed.
        WaitForRefreshThreads();
        Settings::Destroy();
    }
    FormMain* Open() {
        Settings& s = Settings::Instance();
        // The style flags come from MainWindowStyle, built from the stored NoBorder and AlwaysTop
        // preferences.
        frame_ =
            new FormMain("Tickora", wxPoint(s.GetFormX(), s.GetFormY()), wxSize(s.GetWidth(), s.GetHeight()),
                         MainWindowStyle(s.GetNoBorder(), s.GetAlwaysTop()));
        frame_->Show();
        Pump(100);
        return frame_;
    }
    void CloseWindow() {
        frame_->Close(true);
        frame_ = nullptr; // the default close handler destroys it
        Pump(50);
    }
    TempHome home_;
    FormMain* frame_ = nullptr;
};

} // namespace

TEST_F(MainWindowShell, OpensAtStoredGeometryWithStoredStyle) {
    home_.Write("Tickora.ini", "[UI]\nFormX=230\nFormY=170\nWidth=300\nHeight=420\n"
                               "[Preference]\nNoBorder=True\nAlwaysTop=False\n");
    Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
    FormMain* f = Open();
    EXPECT_EQ(f->GetTitle(), "Tickora");
    // This waits instead of checking once, because the position can be adjusted after Show; the
    // streamed x value helps diagnose a failure.
    EXPECT_TRUE(WaitFor([&] { return f->GetPosition() == wxPoint(230, 170); })) << f->GetPosition().x;
    EXPECT_EQ(f->GetSize(), wxSize(300, 420));
    EXPECT_TRUE(f->HasFlag(wxBORDER_NONE));
    EXPECT_FALSE(f->HasFlag(wxCAPTION));
    EXPECT_FALSE(f->HasFlag(wxSTAY_ON_TOP));
    // With NoBorder=True the frame also leaves the taskbar.
    EXPECT_TRUE(f->HasFlag(wxFRAME_NO_TASKBAR));
    // A minimum size of 150x150 is expected here.
    EXPECT_EQ(f->GetMinSize(), wxSize(150, 150));
    ASSERT_FALSE(f->GetIcons().IsEmpty());
    EXPECT_EQ(f->GetIcons().GetIconByIndex(0).GetWidth(), 64);
}

// An empty settings file gives a frame with a caption, a close box and stay-on-top, but no
// minimize or maximize boxes.
TEST_F(MainWindowShell, DefaultStyleHasCaptionAndStaysOnTop) {
    FormMain* f = Open();
    EXPECT_TRUE(f->HasFlag(wxCAPTION));
    EXPECT_TRUE(f->HasFlag(wxCLOSE_BOX));
    EXPECT_TRUE(f->HasFlag(wxSTAY_ON_TOP));
    EXPECT_FALSE(f->HasFlag(wxMINIMIZE_BOX));
    EXPECT_FALSE(f->HasFlag(wxMAXIMIZE_BOX));
}

TEST_F(MainWindowShell, ClosingWithoutMovingWritesNoGeometry) {
    Open();
    CloseWindow();
    // Geometry is written only after a move, so an untouched window adds no [UI] section at all.
    EXPECT_EQ(home_.Read("Tickora.ini").find("[UI]"), std::string::npos) << home_.Read("Tickora.ini");
}

TEST_F(MainWindowShell, MovingThenClosingWritesPosition) {
    FormMain* f = Open();
    // A move before the placement has settled is undone by the placer.
    ASSERT_TRUE(WaitFor([&] { return FormMainTestAccess::Placer(*f).HasSettled(); }));
    f->Move(340, 260);
    ASSERT_TRUE(WaitFor([&] { return f->GetPosition() == wxPoint(340, 260); }));
    CloseWindow();
    const std::string text = home_.Read("Tickora.ini");
    EXPECT_NE(text.find("FormX=340\n"), std::string::npos) << text;
    EXPECT_NE(text.find("FormY=260\n"), std::string::npos) << text;
    // A move writes position only; the width and height keys stay absent.
    EXPECT_EQ(text.find("Width="), std::string::npos) << text;
}

// No Settings is installed here, so Instance() builds the default one, whose file lives under
// Documents/Velmora and is created only when a value is first set.
TEST(SettingsLocation, FileAppearsInDocumentsVelmoraOnFirstWrite) {
    TempHome home;
    Settings::Destroy();
#ifdef _WIN32
    // The user's own Documents folder (the test runs in a Wine prefix of its own).
    wchar_t* documents = nullptr;
    // On Windows the Documents folder is resolved through the shell and the path is freed with
    // CoTaskMemFree. A file left by an earlier run is removed first so that the existence check
    // means something.
    ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents), S_OK);
    const std::filesystem::path file = std::filesystem::path(documents) / "Velmora" / "Tickora.ini";
    CoTaskMemFree(documents);
    std::filesystem::remove(file);
#else
    const std::filesystem::path file = home.File("Documents/Velmora/Tickora.ini");
#endif
    Settings& s = Settings::Instance();
    EXPECT_FALSE(std::filesystem::exists(file));
    s.SetFrequency(12);
    EXPECT_TRUE(std::filesystem::exists(file));
    Settings::Destroy();
#ifdef _WIN32
    // The file lies outside the temporary home on Windows, so it is removed by hand.
    std::filesystem::remove(file);
#endif
}
