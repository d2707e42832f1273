// The options and About dialogs as the main window opens them, and what it does with the result.
#include "base/quote_format.h"
#include "main_window_fixture.h"
#include "option_dialog_support.h"
#include "quote_list_ctrl_test_access.h"
#include "ui/dialogs/form_about.h"

#include <wx/clrpicker.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>

namespace {

class OptionsWiring : public MainWindow {
protected:
    // Finds the item by its label in the options menu and sends the frame the same wxEVT_MENU a
    // click would; a missing label fails the test and returns before any event is sent.
    void RunOptionsMenuItem(const char* label) {
        wxMenu* menu = FormMainTestAccess::OptionsMenu(*frame_);
        const int id = menu->FindItem(wxString::FromUTF8(label));
        ASSERT_NE(id, wxNOT_FOUND) << label;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }
    // Builds the dialog directly, with the general page and the same title and size the menu uses,
    // so tests can set its controls without a modal loop; InitDialog loads the controls from the
    // current settings.
    FormOption* OpenOptions() {
        options_ =
            new FormOption(frame_, FormOption::PageGeneral, wxString::FromUTF8("设置"), wxSize(500, 400));
        options_->InitDialog();
        return options_;
    }
    // The dialog is destroyed only when a test opened one, since options_ stays null otherwise.
    void TearDown() override {
        if (options_)
            options_->Destroy();
        MainWindow::TearDown();
    }
    FormOption* options_ = nullptr;
};

const char* const kThree = "[Stock]\nCode=sh600000,sz000001,sh601318\n";

} // namespace

TEST_F(OptionsWiring, MenuOpensTheGeneralPageAndTheStatusLinkTheNetworkPage) {
    Open(kThree);
    int page = -1;
    wxString title;
    wxSize size;
    // ExpectOptionsDialog records the page, title and size of the modal dialog the menu item
    // opens, then dismisses it.
    wxTEST_DIALOG(RunOptionsMenuItem("选项..."), ExpectOptionsDialog(&page, &title, &size));
    EXPECT_EQ(page, 0);
    EXPECT_EQ(title, wxString::FromUTF8("设置"));
    EXPECT_EQ(size, wxSize(500, 400));

    // Reset first so that, if the link opens no dialog, page stays -1 and the check below fails.
    page = -1;
    wxHyperlinkCtrl* link = FormMainTestAccess::AdjustSettingsLink(*frame_);
    // A hyperlink event built with the link's own id and URL, as a click on the status line's link
    // would send.
    wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
    wxTEST_DIALOG(link->GetEventHandler()->ProcessEvent(click), ExpectOptionsDialog(&page));
    EXPECT_EQ(page, 4);
}

TEST_F(OptionsWiring, MenuOpensTheAboutDialog) {
    Open(kThree);
    // The About dialog must open modally; it is dismissed with return code 0.
    wxTEST_DIALOG(RunOptionsMenuItem("关于..."), wxExpectDismissableModal<FormAbout>(0));
}

TEST_F(OptionsWiring, ApplyWithoutChangesWritesNothingButTheWindowAppliesTheSettings) {
    Open(kThree);
    ASSERT_TRUE(WaitForRows(3));
    // Changed behind the window's back: only an apply shows it.
    Settings::Instance().SetShowPrice(false);
    Pump(50);
    ASSERT_GT(QuoteList()->GetColumnWidth(3), 0);
    // Snapshot of the settings file, to show that Apply with no edits leaves it byte for byte the
    // same.
    const std::string before = home_.Read("Tickora.ini");
    OpenOptions();
    Click(options_, "应用");
    ASSERT_TRUE(WaitFor([&] { return QuoteList()->GetColumnWidth(3) == 0; }));
    EXPECT_EQ(home_.Read("Tickora.ini"), before);
}

TEST_F(OptionsWiring, OkStoresTheChangesAndTheListShowsThemWithoutFetching) {
    Open(kThree);
    ASSERT_TRUE(WaitForRows(3));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(100);
    // Counted only after every refresh thread has finished, so a later difference can come only
    // from the options.
    const int requests = sim_.QuoteRequests();
    // Three distinct colours, so each row's text colour tells which setting was applied.
    const wxColour up(1, 2, 3), down(4, 5, 6), equal(7, 8, 9);

    OpenOptions();
    Control<wxSpinCtrl>(options_, "Frequency")->SetValue(30);
    Control<wxColourPickerCtrl>(options_, "UpColor")->SetColour(up);
    Control<wxColourPickerCtrl>(options_, "DownColor")->SetColour(down);
    Control<wxColourPickerCtrl>(options_, "EqualColor")->SetColour(equal);
    Control<wxCheckBox>(options_, "ShowPrice")->SetValue(false);
    Click(options_, "确定");
    // OK closes the dialog with return code 1.
    EXPECT_EQ(options_->GetReturnCode(), 1);

    const std::string ini = home_.Read("Tickora.ini");
    for (const char* line : {"Frequency=30\n", "UpColor=rgb(1, 2, 3)\n", "ShowPrice=False\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << ini;
    // A frequency of 30 seconds becomes a refresh timer interval of 30000 milliseconds.
    ASSERT_TRUE(WaitFor([&] { return FormMainTestAccess::RefreshTimer(*frame_).GetInterval() == 30000; }));
    EXPECT_EQ(QuoteList()->GetColumnWidth(3), 0);
    wxListCtrl* list = QuoteList();
    ASSERT_EQ(list->GetItemCount(), 3);
    for (long row = 0; row < 3; ++row) {
        const double change = ParseNumber(Cell(list, row, 4));
        // The colour follows the sign of the change in column 4: above zero up, below zero down,
        // exactly zero equal.
        const wxColour& expected = change > 0 ? up : (change < 0 ? down : equal);
        EXPECT_EQ(QuoteListCtrlTestAccess::RowTextColour(*QuoteList(), row), expected)
            << row << " " << Cell(list, row, 4);
    }
    // Applying the options redraws from the quotes already held, so the simulator sees no new
    // quote request.
    EXPECT_EQ(sim_.QuoteRequests(), requests);
}
