#include "app/my_app.h"

#include "app/settings.h"
#include "app/version_check.h"
#include "market/quote_store.h"
#include "market/refresh_thread.h"
#include "market/search_thread.h"
#include "platform/url_opener.h"
#include "ui/main/app_shortcuts.h"
#include "ui/main/form_main.h"

#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

long MainWindowStyle(bool noBorder, bool alwaysTop) {
    long style = wxFRAME_NO_TASKBAR | wxTAB_TRAVERSAL | wxCLIP_CHILDREN;
    if (alwaysTop)
        style |= wxSTAY_ON_TOP;
    if (noBorder)
        style |= wxBORDER_NONE;
    else
        style |= wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
    return style;
}

bool MyApp::OnInit() {
    if (!wxApp::OnInit())
        return false;

    checker_ = std::make_unique<wxSingleInstanceChecker>();
    checker_->Create(wxString::Format("Halvic-%s", wxGetUserId()));
    if (checker_->IsAnotherRunning()) {
        wxMessageBox(wxString::FromUTF8("您已经打开了Tickora,请不要重复打开"), "Tickora",
                     wxOK | wxICON_INFORMATION);
        return false;
    }

    if (CheckVersion() == VersionCheckResult::Outdated) {
        wxMessageBox(wxString::FromUTF8("您的版本过低，请下载最新的版本。"), "Tickora",
                     wxOK | wxICON_INFORMATION);
        OpenUrl(DownloadPageUrl());
        return false;
    }

    wxImage::AddHandler(new wxPNGHandler);

    Settings& settings = Settings::Instance();
    QuoteStore::Instance();

    mainWindow_ = new FormMain("Tickora", wxPoint(settings.GetFormX(), settings.GetFormY()),
                               wxSize(settings.GetWidth(), settings.GetHeight()),
                               MainWindowStyle(settings.GetNoBorder(), settings.GetAlwaysTop()));
    mainWindow_->Show();
    Bind(wxEVT_KEY_DOWN, &MyApp::OnKeyDown, this);
    return true;
}

void MyApp::OnKeyDown(wxKeyEvent& event) {
    HandleAppShortcut(event, mainWindow_);
}

int MyApp::OnExit() {
    // A refresh still waiting for the network uses the settings and the store: let it end first.
    Unbind(wxEVT_KEY_DOWN, &MyApp::OnKeyDown, this);
    mainWindow_ = nullptr;
    WaitForRefreshThreads();
    WaitForSearchThreads();
    checker_.reset();
    Settings::Destroy();
    QuoteStore::Instance().Clear();
    QuoteStore::Destroy();
    return 0;
}
