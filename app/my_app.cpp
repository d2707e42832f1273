#include "app/my_app.h"

#include "app/command_line.h"
#include "app/version_check.h"
#include "base/ui_text.h"
#include "market/minute_thread.h"
#include "market/quote_store.h"
#include "market/refresh_thread.h"
#include "market/search_thread.h"
#include "platform/instance_channel.h"
#include "platform/url_opener.h"
#include "store/settings.h"
#include "store/settings_paths.h"
#include "ui/main/app_shortcuts.h"
#include "ui/main/form_main.h"
#include "ui/main/main_window_style.h"

#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define TICKORA_QUIET_ASSERTS 1
// A release build never shows the toolkit's assertion dialog to a user: the report goes to
// standard error and the program goes on. Debug and sanitizer builds keep the loud default.
void LogAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
               const wxString& msg) {
    std::fprintf(stderr, "Tickora: toolkit assertion failed in %s (%s:%d): %s %s\n", func.utf8_str().data(),
                 file.utf8_str().data(), line, cond.utf8_str().data(), msg.utf8_str().data());
}
#endif

} // namespace

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

void MyApp::OnInitCmdLine(wxCmdLineParser& parser) {
    DescribeCommandLine(parser);
}

bool MyApp::OnInit() {
#ifdef TICKORA_QUIET_ASSERTS
    wxSetAssertHandler(LogAssert);
#endif
    if (!wxApp::OnInit())
        return false;

    checker_ = std::make_unique<wxSingleInstanceChecker>();
    checker_->Create(wxString::Format("Halvic-%s", wxGetUserId()));
    if (checker_->IsAnotherRunning()) {
        // The running copy comes to the front; the message then says why no second one opens.
        SendToRunningInstance({InstanceCommand::Show, ActivationTokenOfThisStart()});
        wxMessageBox(T("您已经打开了Tickora,请不要重复打开"), "Tickora", wxOK | wxICON_INFORMATION);
        return false;
    }

    if (CheckVersion() == VersionCheckResult::Outdated) {
        wxMessageBox(T("您的版本过低，请下载最新的版本。"), "Tickora", wxOK | wxICON_INFORMATION);
        OpenUrl(DownloadPageUrl());
        return false;
    }

    wxImage::AddHandler(new wxPNGHandler);

    // Only one instance runs for this user now: temporary files beside the settings file are
    // what a crash or power loss during a write left behind.
    IniFile::RemoveLeftoverTempFiles(SettingsFilePath());
    Settings& settings = Settings::Instance();
    QuoteStore::Instance();

    mainWindow_ = new FormMain("Tickora", wxPoint(settings.GetFormX(), settings.GetFormY()),
                               wxSize(settings.GetWidth(), settings.GetHeight()),
                               MainWindowStyle(settings.GetNoBorder(), settings.GetAlwaysTop()));
    mainWindow_->Show();
    Bind(wxEVT_KEY_DOWN, &MyApp::OnKeyDown, this);
    // Requests arrive inside the desktop's own event handling: they are carried out afterwards.
    listener_ = std::make_unique<InstanceListener>([this](const InstanceMessage& message) {
        CallAfter([this, message] { OnInstanceMessage(message); });
    });
    return true;
}

void MyApp::OnInstanceMessage(const InstanceMessage& message) {
    if (!mainWindow_)
        return;
    switch (message.command) {
    case InstanceCommand::Show:
        mainWindow_->BringBack(message.activationToken);
        break;
    case InstanceCommand::Hide:
        mainWindow_->HideWindow();
        break;
    case InstanceCommand::Toggle:
        mainWindow_->ToggleWindow(message.activationToken);
        break;
    case InstanceCommand::Refresh:
        mainWindow_->StartRefresh(true);
        break;
    case InstanceCommand::Quit:
        mainWindow_->QuitCommand();
        break;
    }
}

void MyApp::OnKeyDown(wxKeyEvent& event) {
    HandleAppShortcut(event, mainWindow_);
}

int MyApp::OnExit() {
    Unbind(wxEVT_KEY_DOWN, &MyApp::OnKeyDown, this);
    mainWindow_ = nullptr;
    listener_.reset();
    // The window is gone: a new start must be accepted at once, even while a refresh still
    // waits for a hung server (up to its time-out). The new start owns the file from then on, so
    // this copy writes nothing more (closing the window has already said so; this covers any
    // other way out).
    Settings::Instance().StopWriting();
    checker_.reset();
    // That refresh uses the store: let it end before the store goes; it may still publish its
    // quotes, but its answer reaches no window, so the watch list is not rewritten.
    WaitForRefreshThreads();
    WaitForSearchThreads();
    WaitForMinuteThreads();
    Settings::Destroy();
    QuoteStore::Instance().Clear();
    QuoteStore::Destroy();
    return 0;
}
