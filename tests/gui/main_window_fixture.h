#pragma once

#include "form_main_test_access.h"
#include "gui_support.h"
#include "market/quote_store.h"
#include "market/refresh_thread.h"
#include "marketsim_process.h"
#include "store/settings.h"
#include "ui/main/form_main.h"
#include "ui/main/main_window_style.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

inline wxString Cell(wxListCtrl* list, long row, int column) {
    return list->GetItemText(row, column);
}

// The main window against the local market simulator, with a private settings file.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        ASSERT_TRUE(sim_.Ok());
        QuoteStore::Destroy();
    }
    void TearDown() override {
        if (frame_)
            frame_->Destroy();
        Pump(50);
        WaitForRefreshThreads();
        QuoteStore::Destroy();
        Settings::Destroy();
    }
    FormMain* Open(const std::string& ini = "") {
        if (!ini.empty())
            home_.Write("Tickora.ini", ini);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        Settings& s = Settings::Instance();
        frame_ =
            new FormMain("Tickora", wxPoint(s.GetFormX(), s.GetFormY()), wxSize(s.GetWidth(), s.GetHeight()),
                         MainWindowStyle(s.GetNoBorder(), s.GetAlwaysTop()));
        frame_->Show();
        return frame_;
    }
    // Waits until the window placer has put the window at its place (and stopped watching it):
    // a move before that is undone by the placer and never counts as the user's.
    bool WaitForPlacement() {
        return WaitFor([&] { return FormMainTestAccess::Placer(*frame_).HasSettled(); });
    }
    QuoteListCtrl* QuoteList() const { return FormMainTestAccess::QuoteList(*frame_); }
    bool WaitForRows(int rows) {
        return WaitFor([&] { return QuoteList()->GetItemCount() == rows; });
    }
    // Runs one refresh to its end (its completion event handled).
    void RefreshNow() {
        const int requests = sim_.QuoteRequests();
        frame_->StartRefresh(true);
        ASSERT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
        ASSERT_TRUE(WaitFor([&] { return RunningRefreshThreads() == 0; }));
        Pump(100);
    }
    TempHome home_;
    MarketSim sim_{home_.Path()};
    FormMain* frame_ = nullptr;
};
