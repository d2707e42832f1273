// Runs the GUI tests inside a real wx main loop: under X on Linux, under Wine (and X) for the
// Windows build. Lists tests without touching the toolkit so that test discovery works without a
// display.
#include "gui_support.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/modalhook.h>

#include <cstring>

namespace {

// Fails the running test and cancels any modal dialog nobody expected, so that it can never
// block the run. Tests that expect one use wxTEST_DIALOG, which sits in front of this hook.
class UnexpectedDialogHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetTitle().utf8_str().data();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void AssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line) << "wx assertion in " << func.utf8_str().data() << ": "
                                                 << cond.utf8_str().data() << " " << msg.utf8_str().data();
}

} // namespace

class GuiTestApp : public wxApp {
public:
    bool OnInit() override {
        wxImage::AddHandler(new wxPNGHandler);
        wxSetAssertHandler(AssertHandler);
        hook_.Register();
        CallAfter([this] {
            result_ = RUN_ALL_TESTS();
            ExitMainLoop();
        });
        return true;
    }
    int OnRun() override {
        wxApp::OnRun();
        return result_;
    }
    int OnExit() override {
        hook_.Unregister();
        return wxApp::OnExit();
    }

private:
    UnexpectedDialogHook hook_;
    int result_ = 1;
};

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
#ifdef __WXGTK__
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
#endif
    // Nothing answers on port 1: windows that refresh never reach the internet.
    for (const char* host : {"TICKORA_SINA_HOST", "TICKORA_NETEASE_HOST", "TICKORA_TENCENT_HOST",
                             "TICKORA_SUGGEST_HOST", "TICKORA_MAKER_HOST"})
        setenv(host, "127.0.0.1:1", 0);
#ifdef __WXGTK__
    if (!std::getenv("DISPLAY")) {
        fprintf(stderr, "gui_tests need an X display (DISPLAY is not set)\n");
        return 1;
    }
#endif
    return wxEntry(argc, argv);
}
