// The main window's commands that open the add-stock and cost dialogs.
#include "form_add_stock_test_access.h"
#include "form_cost_test_access.h"
#include "form_notification_test_access.h"
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "stock_info_group_test_access.h"
#include "ui/dialogs/form_add_stock.h"
#include "ui/dialogs/form_cost.h"
#include "ui/dialogs/form_notification.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/main/app_shortcuts.h"

#include <wx/tooltip.h>
#include <wx/uiaction.h>

namespace {

// Settings text with a two-code watch list, so rows are sh600000 at index 0 and sz000001 at index
// 1.
const char kTwo[] = "[Stock]\nCode=sh600000,sz000001\n";

// Drives the add-stock dialog ShowModal was called for: a manual add of the code, or a cancel.
ModalAnswers::Answer AddManually(const char* code) {
    // The lambda captures only the pointer, so the string must outlive the dialog; the literals
    // passed here do. The result is the dialog's own return code after the click, so the caller
    // sees what the manual-add handler decided rather than a fixed value.
    return [code](wxDialog* dialog) -> int {
        auto* add = dynamic_cast<FormAddStock*>(dialog);
        // If some other dialog is shown, the expectation fails and wxID_CANCEL dismisses it
        // instead of driving it as an add dialog.
        EXPECT_NE(add, nullptr);
        if (!add)
            return wxID_CANCEL;
        FormAddStockTestAccess::CodeText(*add)->SetValue(code);
        // The click is built with the button's id and event object and processed on the button
        // itself, so no real mouse input or focus is needed.
        wxCommandEvent click(wxEVT_BUTTON, FormAddStockTestAccess::ManualAddButton(*add)->GetId());
        click.SetEventObject(FormAddStockTestAccess::ManualAddButton(*add));
        FormAddStockTestAccess::ManualAddButton(*add)->ProcessWindowEvent(click);
        return add->GetReturnCode();
    };
}

} // namespace

// The first answer adds a code already listed and must cause no quote request; the second adds a
// new one, which must be appended to the watch list and fetched into a third row.
TEST_F(MainWindow, AddCommandRefreshesOnlyWhenACodeWasAdded) {
    Open(kTwo);
    ASSERT_TRUE(WaitForRows(2));
    // Waiting for the startup fetch to end, then pumping, keeps a late startup request from
    // raising the baseline counted below.
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(100);

    int requests = sim_.QuoteRequests();
    {
        ModalAnswers answers({AddManually("600000")}); // listed already: ends with 0
        frame_->AddStocksCommand();
        EXPECT_TRUE(answers.AllAnswered());
    }
    // 300 ms of events gives any triggered refresh time to send its request; an unchanged count
    // shows none was sent.
    Pump(300);
    EXPECT_EQ(sim_.QuoteRequests(), requests);

    {
        ModalAnswers answers({AddManually("601318")});
        frame_->AddStocksCommand();
        EXPECT_TRUE(answers.AllAnswered());
    }
    // The typed bare "601318" is stored with its "sh" prefix and appended after the existing
    // codes.
    EXPECT_EQ(Settings::Instance().GetWatchList(), "sh600000,sz000001,sh601318");
    EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
    EXPECT_TRUE(WaitForRows(3));
}

TEST_F(MainWindow, AddShortcutOpensTheAddDialogAndClearsTheHint) {
    Open(); // the default list: the hint is shown
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_NE(QuoteList()->GetToolTip(), nullptr);
    bool opened = false;
    ModalAnswers answers({[&](wxDialog* dialog) -> int {
        opened = dynamic_cast<FormAddStock*>(dialog) != nullptr;
        return 0;
    }});
    // Bound on the app so the key press reaches HandleAppShortcut wherever focus lies; it is
    // unbound before the test ends so later tests see no extra handler.
    auto onKey = [this](wxKeyEvent& event) { HandleAppShortcut(event, frame_); };
    wxTheApp->Bind(wxEVT_KEY_DOWN, onKey);
    // Raising the frame and focusing the list lets the simulated keystroke arrive in this window.
    frame_->Raise();
    QuoteList()->SetFocus();
    Pump(200);
    wxUIActionSimulator sim;
    sim.Char(WXK_INSERT, wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_TRUE(WaitFor([&] { return opened; }));
    wxTheApp->Unbind(wxEVT_KEY_DOWN, onKey);
    // Opening the add dialog removes the hint tooltip that the default list had.
    EXPECT_EQ(QuoteList()->GetToolTip(), nullptr);
}

TEST_F(MainWindow, CostCommandOpensTheCostDialogForTheSelectedStock) {
    Open(kTwo);
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    frame_->SetCostCommand(); // no selection: nothing opens
    // Row 1 is sz000001, so the dialog must show that code's name.
    QuoteList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxString shown;
    ModalAnswers answers({[&](wxDialog* dialog) -> int {
        auto* cost = dynamic_cast<FormCost*>(dialog);
        EXPECT_NE(cost, nullptr);
        if (cost) {
            // InitDialog is called before reading, so the stock info group's title has been filled
            // in as it would be for a shown dialog.
            cost->InitDialog();
            shown = StockInfoGroupTestAccess::Title(*FormCostTestAccess::StockInfo(*cost));
        }
        return wxID_CANCEL;
    }});
    frame_->SetCostCommand();
    EXPECT_EQ(shown, wxString::FromUTF8("平安银行"));
}

TEST_F(MainWindow, AlertCommandOpensTheAlertDialogForTheSelectedStock) {
    Open(kTwo);
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    frame_->SetAlertsCommand(); // no selection: nothing opens
    // Row 0 is sh600000, whose name the alert dialog must show.
    QuoteList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxString shown;
    ModalAnswers answers({[&](wxDialog* dialog) -> int {
        auto* alerts = dynamic_cast<FormNotification*>(dialog);
        EXPECT_NE(alerts, nullptr);
        if (alerts) {
            alerts->InitDialog();
            shown = StockInfoGroupTestAccess::Title(*FormNotificationTestAccess::StockInfo(*alerts));
        }
        return 0;
    }});
    frame_->SetAlertsCommand();
    EXPECT_EQ(shown, wxString::FromUTF8("浦发银行"));
}
