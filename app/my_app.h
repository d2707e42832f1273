#pragma once

#include <wx/app.h>
#include <wx/snglinst.h>

#include <memory>

class FormMain;

// The application object: refuses a second copy per user, checks the version, prepares the
// settings and the quote store, and opens the main window.
class MyApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;

private:
    void OnKeyDown(wxKeyEvent& event);

    std::unique_ptr<wxSingleInstanceChecker> checker_;
    FormMain* mainWindow_ = nullptr;
};

wxDECLARE_APP(MyApp);
