/*
 * These tests cover the cost dialog for one stock. It shows the stock's quote, and its set, delete
 * and close buttons store or remove the cost, the shares and the buy date in settings, asking
 * about cost-based alerts when some exist. The fixture counts EVT_COST_CHANGED events that reach
 * the parent. Open installs settings from an ini string and publishes one quote. It then creates
 * the dialog and calls InitDialog, which fills the dialog as showing it would without blocking in
 * ShowModal. Clicks run handlers synchronously. Message boxes are answered and recorded by
 * ModalAnswers.
 */
#include "base/ui_text.h"
#include "dialog_fixture.h"
#include "form_cost_test_access.h"
#include "modal_answers.h"
#include "stock_info_group_test_access.h"
#include "ui/common/app_events.h"
#include "ui/dialogs/form_cost.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/holdings.h"

#include <wx/stattext.h>

#include <ctime>

namespace {

// This question is compared word for word, after T(), with the message the delete button shows.
const char kDeleteQuestion[] = "您为成本设置了预警，请确认是否一同删除基于成本的预警。\n\n"
                               "选择[是]一同删除，选择[否]只删除成本，选择[取消]保留成本和预警.";

class CostDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Every cost event must carry id 1; the counter lets each test check how many were sent.
        parent_->Bind(EVT_COST_CHANGED, [this](wxCommandEvent& e) {
            EXPECT_EQ(e.GetId(), 1);
            ++costEvents_;
        });
    }
    void TearDown() override {
        // A test may leave its dialog open, so it is destroyed before the base fixture tears down
        // the parent.
        if (dialog_)
            dialog_->Destroy();
        DialogTest::TearDown();
    }
    // The dialog for sh600000 (previous close 10.00, price 10.05), initialised as showing it would.
    FormCost* Open(const std::string& ini, double price = 10.05) {
        UseSettings(ini);
        // The quote has previous close 10.00 and the given price, so the change shown is (10.05 -
        // 10.00) / 10.00 = 0.50%.
        QuoteStore::Instance().Publish({Quote("sh600000", "浦发银行", 10.00, price)}, "");
        dialog_ = new FormCost(parent_, "sh600000");
        // Since the dialog is never shown modally, a return code of 0 below means it is still
        // open.
        dialog_->InitDialog();
        return dialog_;
    }
    void Click(wxButton* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    // Lets queued events arrive and returns how many cost events the parent got.
    int CostEvents() {
        Pump(50);
        return costEvents_;
    }
    FormCost* dialog_ = nullptr;
    int costEvents_ = 0;
};

// Types 6 and 7 count as cost alerts: answering yes removes both and leaves only the type 1
// condition. kWithCostAndLossAlert holds type 7 alone.
const char kWithCostAndProfitAlert[] = "[Stock]\nCode=sh600000\nCost=sh600000,9.5;\n"
                                       "Notification=sh600000:1,12.000,20151214093000;6,5.000,20151214093000;"
                                       "7,3.000,20151214093000;-\n";
const char kWithCostAndLossAlert[] =
    "[Stock]\nCode=sh600000\nCost=sh600000,9.5;\n"
    "Notification=sh600000:1,12.000,20151214093000;7,3.000,20151214093000;-\n";

} // namespace

TEST_F(CostDialog, OpensWithQuoteAndCost) {
    Open(kWithCostAndProfitAlert);
    EXPECT_EQ(dialog_->GetTitle(), T("股票成本"));
    EXPECT_TRUE(dialog_->HasFlag(wxSTAY_ON_TOP));
    StockInfoGroup* info = FormCostTestAccess::StockInfo(*dialog_);
    EXPECT_EQ(StockInfoGroupTestAccess::Title(*info), T("浦发银行"));
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::PrevClose)->GetLabel(), "10.00");
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::Price)->GetLabel(), "10.05");
    // This is 0.50% because (10.05 - 10.00) / 10.00 = 0.005.
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::Change)->GetLabel(), "0.50%");
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::Price)->GetForegroundColour(),
              *wxRED);
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::Change)->GetForegroundColour(),
              *wxRED);
    // low = prevClose
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::Low)->GetForegroundColour(),
              *wxBLACK);
    EXPECT_EQ(FormCostTestAccess::CostText(*dialog_)->GetValue(), "9.5");
    EXPECT_TRUE(FormCostTestAccess::DeleteCostButton(*dialog_)->IsEnabled());
    // The cost box accepts decimals, unlike the shares box checked in StoresAndDeletesTheHolding.
    EXPECT_TRUE(FormCostTestAccess::CostText(*dialog_)->allowDecimal);
}

TEST_F(CostDialog, NoTradeYetShowsEqualColourAndNoCostDisablesDelete) {
    // A price of 0 means no trade yet: the price shows 0.00 in the EqualColor from settings. With
    // no cost stored, delete is disabled.
    Open("[Stock]\nCode=sh600000\n[UI]\nEqualColor=green\n", 0);
    StockInfoGroup* info = FormCostTestAccess::StockInfo(*dialog_);
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::Price)->GetLabel(), "0.00");
    EXPECT_EQ(StockInfoGroupTestAccess::ValueText(*info, StockInfoGroup::Price)->GetForegroundColour(),
              wxColour("green"));
    EXPECT_EQ(FormCostTestAccess::CostText(*dialog_)->GetValue(), "");
    EXPECT_FALSE(FormCostTestAccess::DeleteCostButton(*dialog_)->IsEnabled());
}

TEST_F(CostDialog, SetReplaceAndRemoveByEmptyText) {
    const struct {
        const char* ini;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"[Stock]\nCode=sh600000\n", "12.5", "12.5"},
        {kWithCostAndProfitAlert, "10.", "10."},
        // An empty text removes the cost without a question; cost alerts stay.
        {kWithCostAndProfitAlert, "", ""},
    };
    for (const auto& c : cases) {
        costEvents_ = 0;
        Open(c.ini);
        // ChangeValue sets the text without raising an edit event, as if typed just before the
        // click.
        FormCostTestAccess::CostText(*dialog_)->ChangeValue(c.typed);
        Click(FormCostTestAccess::SetCostButton(*dialog_));
        EXPECT_EQ(Settings::Instance().GetCost("sh600000"), c.stored) << c.typed;
        EXPECT_EQ(dialog_->GetReturnCode(), wxID_OK) << c.typed;
        // Exactly one cost event is sent, even when the empty text removes the cost.
        EXPECT_EQ(CostEvents(), 1) << c.typed;
        // Setting or clearing the cost never touches alerts: the alerted ini keeps its three
        // conditions, and the plain one has none.
        EXPECT_EQ(Settings::Instance().GetAlertRecord("sh600000").conditions.size(),
                  std::string(c.ini) == kWithCostAndProfitAlert ? 3u : 0u);
        dialog_->Destroy();
        dialog_ = nullptr;
        // Settings is dropped so the next case's Open starts from that case's own ini.
        Settings::Destroy();
    }
}

// The text "1e3" is refused even though it parses as a number. An error box is shown, the stored
// cost stays 9.5, no event is sent and the dialog stays open.
TEST_F(CostDialog, CostWithAnExponentIsRefused) {
    Open(kWithCostAndProfitAlert);
    ModalAnswers answers({ModalAnswers::Code(wxID_OK)});
    FormCostTestAccess::CostText(*dialog_)->ChangeValue("1e3");
    Click(FormCostTestAccess::SetCostButton(*dialog_));
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].message, T("成本不正确"));
    EXPECT_EQ(answers.GetShown()[0].title, "Tickora");
    EXPECT_TRUE(answers.GetShown()[0].style & wxICON_ERROR);
    EXPECT_EQ(Settings::Instance().GetCost("sh600000"), "9.5");
    EXPECT_EQ(CostEvents(), 0);
    EXPECT_EQ(dialog_->GetReturnCode(), 0); // still open
}

TEST_F(CostDialog, DeleteAsksAboutCostAlerts) {
    const struct {
        const char* ini;
        int answer;
        const char* cost;
        size_t conditions; // left in the stock's record
        int events;
    } cases[] = {
        {kWithCostAndProfitAlert, wxID_CANCEL, "9.5", 3, 0}, // nothing changes, the dialog stays open
        {kWithCostAndProfitAlert, wxID_YES, "", 1, 1},       // cost and both kinds of cost alert go
        {kWithCostAndProfitAlert, wxID_NO, "", 3, 1},        // only the cost goes
        {kWithCostAndLossAlert, wxID_YES, "", 1, 1},         // a loss alert alone asks too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        costEvents_ = 0;
        Open(c.ini);
        // The one answer queued here becomes the result of the delete question.
        ModalAnswers answers({ModalAnswers::Code(c.answer)});
        Click(FormCostTestAccess::DeleteCostButton(*dialog_));
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_EQ(answers.GetShown()[0].message, T(kDeleteQuestion));
        EXPECT_EQ(answers.GetShown()[0].title, "Tickora");
        EXPECT_TRUE(answers.GetShown()[0].style & wxCANCEL);
        EXPECT_EQ(Settings::Instance().GetCost("sh600000"), c.cost) << c.answer;
        EXPECT_EQ(Settings::Instance().GetAlertRecord("sh600000").conditions.size(), c.conditions)
            << c.answer;
        EXPECT_EQ(CostEvents(), c.events) << c.answer;
        // The dialog ends with wxID_OK only when something was removed; cancel leaves it open with
        // return code 0.
        EXPECT_EQ(dialog_->GetReturnCode(), c.events ? wxID_OK : 0) << c.answer;
        dialog_->Destroy();
        dialog_ = nullptr;
        Settings::Destroy();
    }
}

TEST_F(CostDialog, DeleteWithOnlyPriceAlertsAsksNothing) {
    // Types 1 and 4 are not cost alerts, so delete removes the cost without a question. No
    // ModalAnswers is set up, so any message box would fail the test.
    Open("[Stock]\nCode=sh600000\nCost=sh600000,9.5;\nNotification=sh600000:1,12.000,20151214093000;"
         "4,5.000,20151214093000;-\n");
    Click(FormCostTestAccess::DeleteCostButton(*dialog_)); // an unexpected question fails the test
    EXPECT_EQ(Settings::Instance().GetCost("sh600000"), "");
    EXPECT_EQ(Settings::Instance().GetAlertRecord("sh600000").conditions.size(), 2u);
    EXPECT_EQ(CostEvents(), 1);
    // The removed cost leaves the Cost key written with an empty value.
    EXPECT_NE(home_.Read("Tickora.ini").find("Cost=\n"), std::string::npos);
}

TEST_F(CostDialog, CloseStoresNothing) {
    Open(kWithCostAndProfitAlert);
    // The typed value 1 is discarded: close returns wxID_CANCEL and stores nothing.
    FormCostTestAccess::CostText(*dialog_)->ChangeValue("1");
    Click(FormCostTestAccess::CloseButton(*dialog_));
    EXPECT_EQ(dialog_->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(Settings::Instance().GetCost("sh600000"), "9.5");
    EXPECT_EQ(CostEvents(), 0);
}

TEST_F(CostDialog, WithoutAQuoteClosesAtOnce) {
    UseSettings(kWithCostAndProfitAlert);
    const std::string before = home_.Read("Tickora.ini");
    // Only settings are loaded and no quote is published, so the dialog cancels itself within two
    // seconds.
    dialog_ = new FormCost(parent_, "sz000001"); // no quote for it
    dialog_->InitDialog();
    EXPECT_TRUE(WaitFor([&] { return dialog_->GetReturnCode() == wxID_CANCEL; }, 2000));
    // The title keeps its initial label because no quote filled it.
    EXPECT_EQ(StockInfoGroupTestAccess::Title(*FormCostTestAccess::StockInfo(*dialog_)), "Stok Info");
    EXPECT_EQ(CostEvents(), 0);
    // The settings file is compared byte for byte: nothing at all was written.
    EXPECT_EQ(home_.Read("Tickora.ini"), before);
}

// "设置成本" stores the cost, the shares held and today's buy date; "删除成本" removes all three.
TEST_F(CostDialog, StoresAndDeletesTheHolding) {
    // Today is taken from the clock as a Beijing date, because the published quote carries no date
    // of its own.
    const wxString today = DayText(BeijingDateOf(std::time(nullptr))); // the quote has no date
    Open("[Stock]\nCode=sh600000\n");
    // The shares box takes whole numbers only.
    EXPECT_FALSE(FormCostTestAccess::SharesText(*dialog_)->allowDecimal);
    EXPECT_EQ(FormCostTestAccess::SharesText(*dialog_)->GetValue(), "");
    EXPECT_FALSE(FormCostTestAccess::BoughtTodayCheck(*dialog_)->GetValue());
    FormCostTestAccess::CostText(*dialog_)->ChangeValue("9.5");
    FormCostTestAccess::SharesText(*dialog_)->ChangeValue("1200");
    FormCostTestAccess::BoughtTodayCheck(*dialog_)->SetValue(true);
    Click(FormCostTestAccess::SetCostButton(*dialog_));
    EXPECT_EQ(dialog_->GetReturnCode(), wxID_OK);
    EXPECT_EQ(CostEvents(), 1);
    dialog_->Destroy();
    dialog_ = nullptr;
    std::string ini = home_.Read("Tickora.ini");
    EXPECT_NE(ini.find("Cost=sh600000,9.5;"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Shares=sh600000,1200;"), std::string::npos) << ini;
    // The buy date is stored in DayText form for the stock.
    EXPECT_NE(ini.find("BoughtOn=sh600000," + today.ToStdString() + ";"), std::string::npos) << ini;

    // Opened again, the dialog shows what was stored; delete takes it all away.
    costEvents_ = 0;
    // A new dialog reads back the stored shares and ticks the bought-today box because the stored
    // date is today.
    dialog_ = new FormCost(parent_, "sh600000");
    dialog_->InitDialog();
    EXPECT_EQ(FormCostTestAccess::SharesText(*dialog_)->GetValue(), "1200");
    EXPECT_TRUE(FormCostTestAccess::BoughtTodayCheck(*dialog_)->GetValue());
    Click(FormCostTestAccess::DeleteCostButton(*dialog_));
    EXPECT_EQ(CostEvents(), 1);
    EXPECT_EQ(Settings::Instance().GetCost("sh600000"), "");
    EXPECT_EQ(Settings::Instance().GetShares("sh600000"), 0);
    EXPECT_EQ(Settings::Instance().GetBoughtOn("sh600000"), "");
    ini = home_.Read("Tickora.ini");
    // Delete keeps the Shares and BoughtOn keys in the file with empty values.
    EXPECT_NE(ini.find("Shares=\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("BoughtOn=\n"), std::string::npos) << ini;
}

// Shares alone enable "删除成本"; setting with the box cleared keeps the shares and drops the date.
TEST_F(CostDialog, SharesWithoutCostAndTheBoxCleared) {
    const std::string today = DayText(BeijingDateOf(std::time(nullptr))).ToStdString();
    Open("[Stock]\nCode=sh600000\nShares=sh600000,300;\nBoughtOn=sh600000," + today + ";\n");
    // Shares alone, with no cost, are enough to enable the delete button.
    EXPECT_TRUE(FormCostTestAccess::DeleteCostButton(*dialog_)->IsEnabled());
    EXPECT_TRUE(FormCostTestAccess::BoughtTodayCheck(*dialog_)->GetValue());
    FormCostTestAccess::BoughtTodayCheck(*dialog_)->SetValue(false);
    Click(FormCostTestAccess::SetCostButton(*dialog_));
    EXPECT_EQ(CostEvents(), 1);
    EXPECT_EQ(Settings::Instance().GetShares("sh600000"), 300);
    // With the box cleared, the buy date is dropped while the shares are kept, and the cost stays
    // empty because none was typed.
    EXPECT_EQ(Settings::Instance().GetBoughtOn("sh600000"), "");
    EXPECT_EQ(Settings::Instance().GetCost("sh600000"), "");
}
