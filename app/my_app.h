#pragma once

#include <wx/app.h>
#include <wx/snglinst.h>
#include <wx/weakref.h>

#include <memory>

class InstanceListener;
struct InstanceMessage;

class FormMain;

// The application object: refuses a second copy per user, checks the version, prepares the
// settings and the quote store, and opens the main window.
class MyApp : public wxApp {
public:
    MyApp();
    ~MyApp() override;
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;

private:
    void OnKeyDown(wxKeyEvent& event);
    // A request from a second start (tickora --toggle, a plain second start, ...).
    void OnInstanceMessage(const InstanceMessage& message);

    std::unique_ptr<wxSingleInstanceChecker> checker_;
    std::unique_ptr<InstanceListener> listener_;
    wxWeakRef<FormMain> mainWindow_; // cleared when the window is destroyed
};

wxDECLARE_APP(MyApp);
