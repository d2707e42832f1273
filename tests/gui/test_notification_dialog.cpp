/*
 * Tests of the stock alert dialog for sh600000, driven without showing it modally. Open installs
 * settings from an ini text, publishes one quote, builds the dialog and runs InitDialog, which
 * loads the stored alert rows and the cost line. Click and Tick send the same events a real click
 * or tick would, so the dialog's own handlers run. Record then reads back what Settings holds, and
 * home_ shows what reached the file. The cost dialog and the error message are modal, so
 * ModalAnswers supplies their answers.
 */
#include "base/ui_text.h"
#include "dialog_fixture.h"
#include "form_cost_test_access.h"
#include "form_notification_test_access.h"
#include "modal_answers.h"
#include "stock_info_group_test_access.h"
#include "ui/dialogs/form_cost.h"
#include "ui/dialogs/form_notification.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"

namespace {

// The same moment as the timestamp field in kPriceAbove, so a test can check that an unchanged row
// keeps its stored until time.
const wxDateTime kStoredUntil(14, wxDateTime::Dec, 2015, 9, 30, 0);
const char kPriceAbove[] = "[Stock]\nCode=sh600000\nNotification=sh600000:1,12.500,20151214093000;-\n";

class AlertDialog : public DialogTest {
protected:
    // Destroy rather than delete lets wxWidgets free the dialog once pending events are done; the
    // check covers a test that never builds it.
    void TearDown() override {
        if (dialog_)
            dialog_->Destroy();
        DialogTest::TearDown();
    }
    // The dialog for sh600000 (previous close 10.00, price 10.5), initialised as showing it would.
    FormNotification* Open(const std::string& ini) {
        // Settings must be in place before the dialog exists, because InitDialog reads the alert
        // record and the cost from them.
        UseSettings(ini);
        // With a previous close of 10.00 and a price of 10.5, the cost test's 10 yields (10.5 −
        // 10) / 10 = 5%.
        QuoteStore::Instance().Publish({Quote("sh600000", "浦发银行", 10.00, 10.5)}, "");
        dialog_ = new FormNotification(parent_);
        dialog_->SetStockCode("sh600000");
        dialog_->InitDialog();
        return dialog_;
    }
    // Processing a wxEVT_BUTTON with the button's id on the button itself reaches the dialog's
    // bound handler, as a mouse click would.
    void Click(wxButton* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    // The box is set before the event is sent, so a handler that reads either GetValue or the
    // event's int sees the same state.
    void Tick(int type, bool ticked) {
        wxCheckBox* box = FormNotificationTestAccess::Check(*dialog_, type);
        box->SetValue(ticked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(ticked);
        box->ProcessWindowEvent(event);
    }
    // Reads from the Settings singleton, so it shows what Ok or Apply stored, not what the
    // controls show.
    static AlertRecord Record() { return Settings::Instance().GetAlertRecord("sh600000"); }
    FormNotification* dialog_ = nullptr;
};

} // namespace

TEST_F(AlertDialog, OpensWithTheStoredConditionAndNoCost) {
    Open(kPriceAbove);
    EXPECT_EQ(dialog_->GetTitle(), T("股票预警"));
    EXPECT_FALSE(dialog_->HasFlag(wxSTAY_ON_TOP));
    ASSERT_FALSE(dialog_->GetIcons().IsEmpty());
    // A width of 16 checks that the small icon is the first one in the bundle.
    EXPECT_EQ(dialog_->GetIcons().GetIconByIndex(0).GetWidth(), 16); // the bell
    EXPECT_EQ(FormNotificationTestAccess::Notebook(*dialog_)->GetSelection(), 0);
    EXPECT_EQ(StockInfoGroupTestAccess::Title(*FormNotificationTestAccess::StockInfo(*dialog_)),
              T("浦发银行"));
    EXPECT_TRUE(FormNotificationTestAccess::Check(*dialog_, PriceAbove)->GetValue());
    EXPECT_EQ(FormNotificationTestAccess::Value(*dialog_, PriceAbove)->GetValue(), "12.500");
    EXPECT_TRUE(FormNotificationTestAccess::Value(*dialog_, PriceAbove)->IsEnabled());
    for (int type = PriceEquals; type <= LossAbove; ++type) {
        EXPECT_FALSE(FormNotificationTestAccess::Check(*dialog_, type)->GetValue()) << type;
        EXPECT_FALSE(FormNotificationTestAccess::Value(*dialog_, type)->IsEnabled()) << type;
    }
    EXPECT_EQ(FormNotificationTestAccess::CostInfo(*dialog_)->GetLabel(), T("未设置"));
    EXPECT_EQ(FormNotificationTestAccess::CostInfo(*dialog_)->GetForegroundColour(), *wxLIGHT_GREY);
    EXPECT_TRUE(FormNotificationTestAccess::CostSetupButton(*dialog_)->IsShown());

    // Unchanged, "确定" keeps the until time.
    Click(FormNotificationTestAccess::OkButton(*dialog_));
    // Ok ends the dialog with return code 1; Apply and Cancel leave it at 0.
    EXPECT_EQ(dialog_->GetReturnCode(), 1);
    const AlertRecord record = Record();
    ASSERT_EQ(record.conditions.size(), 1u);
    EXPECT_EQ(record.conditions[0].until, kStoredUntil);
    // The file line is byte for byte the one written in kPriceAbove, until time included.
    EXPECT_NE(home_.Read("Tickora.ini").find("Notification=sh600000:1,12.500,20151214093000;-\n"),
              std::string::npos);
}

// A changed value gets a new until time, the moment of Apply, so the condition counts from then
// on. The second Apply must restamp it again, not keep the first stamp.
TEST_F(AlertDialog, ChangedValueIsActiveAtOnceEvenWhenAppliedTwice) {
    Open(kPriceAbove);
    FormNotificationTestAccess::Value(*dialog_, PriceAbove)->ChangeValue("13");
    for (int i = 0; i < 2; ++i) {
        const wxDateTime before = wxDateTime::Now();
        Click(FormNotificationTestAccess::ApplyButton(*dialog_));
        const AlertRecord record = Record();
        ASSERT_EQ(record.conditions.size(), 1u);
        EXPECT_DOUBLE_EQ(record.conditions[0].value, 13);
        // The until time must fall between just before the click and just after it.
        EXPECT_GE(record.conditions[0].until, before) << i;
        EXPECT_LE(record.conditions[0].until, wxDateTime::Now()) << i;
    }
    EXPECT_EQ(dialog_->GetReturnCode(), 0); // "应用" keeps the dialog open
}

// RiseAbove is ticked but left empty, so it is dropped. LossAbove gets 4.5 and is kept. Stored
// rows follow the dialog's row order, so PriceAbove comes before LossAbove.
TEST_F(AlertDialog, TickingEnablesTheFieldAndAnEmptyTickedRowIsDropped) {
    Open(kPriceAbove);
    Tick(RiseAbove, true);
    EXPECT_TRUE(FormNotificationTestAccess::Value(*dialog_, RiseAbove)->IsEnabled());
    Tick(LossAbove, true);
    FormNotificationTestAccess::Value(*dialog_, LossAbove)->ChangeValue("4.5");
    Click(FormNotificationTestAccess::OkButton(*dialog_));
    const AlertRecord record = Record();
    ASSERT_EQ(record.conditions.size(), 2u);
    EXPECT_EQ(record.conditions[0].type, PriceAbove);
    EXPECT_EQ(record.conditions[1].type, LossAbove);
    EXPECT_DOUBLE_EQ(record.conditions[1].value, 4.5);
}

// With no box ticked, Ok removes the whole record: Record comes back with an empty code, and no
// "sh600000:" entry is left in the file.
TEST_F(AlertDialog, ClearingEveryBoxRemovesTheRecord) {
    Open(std::string(kPriceAbove) + "[Other]\nKeep=1\n");
    Tick(PriceAbove, false);
    EXPECT_FALSE(FormNotificationTestAccess::Value(*dialog_, PriceAbove)->IsEnabled());
    // The field keeps its text.
    EXPECT_EQ(FormNotificationTestAccess::Value(*dialog_, PriceAbove)->GetValue(), "12.500");
    Click(FormNotificationTestAccess::OkButton(*dialog_));
    EXPECT_TRUE(Record().code.empty());
    EXPECT_EQ(home_.Read("Tickora.ini").find("sh600000:"), std::string::npos);
}

// Cancel discards the edited 13; the stored 12.5 stands.
TEST_F(AlertDialog, CancelStoresNothing) {
    Open(kPriceAbove);
    FormNotificationTestAccess::Value(*dialog_, PriceAbove)->ChangeValue("13");
    Click(FormNotificationTestAccess::CancelButton(*dialog_));
    EXPECT_EQ(dialog_->GetReturnCode(), 0);
    EXPECT_DOUBLE_EQ(Record().conditions[0].value, 12.5);
}

TEST_F(AlertDialog, CostSetupSetsACostAndTheLineShowsIt) {
    Open(kPriceAbove);
    // Answers the cost dialog when it opens. The answer enters 10, presses its set button and
    // returns the dialog's own return code, so the cost is stored by FormCost's handler.
    ModalAnswers answers({[](wxDialog* dialog) -> int {
        auto* cost = dynamic_cast<FormCost*>(dialog);
        EXPECT_NE(cost, nullptr);
        if (!cost)
            return wxID_CANCEL;
        cost->InitDialog();
        // The cost dialog is parented to the alert dialog's parent, not to the alert dialog.
        EXPECT_EQ(cost->GetParent(), dialog->GetParent()); // the alert dialog's own parent
        // With no cost stored yet, the delete button starts disabled.
        EXPECT_FALSE(FormCostTestAccess::DeleteCostButton(*cost)->IsEnabled());
        FormCostTestAccess::CostText(*cost)->ChangeValue("10");
        wxCommandEvent click(wxEVT_BUTTON, FormCostTestAccess::SetCostButton(*cost)->GetId());
        click.SetEventObject(FormCostTestAccess::SetCostButton(*cost));
        FormCostTestAccess::SetCostButton(*cost)->ProcessWindowEvent(click);
        return cost->GetReturnCode();
    }});
    Click(FormNotificationTestAccess::CostSetupButton(*dialog_));
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(Settings::Instance().GetCost("sh600000"), "10");
    EXPECT_EQ(FormNotificationTestAccess::CostInfo(*dialog_)->GetLabel(), "10.00 (5.00%)");
    // Price 10.5 over the cost.
    EXPECT_EQ(FormNotificationTestAccess::CostInfo(*dialog_)->GetForegroundColour(), *wxRED);
    // Once a cost exists, the line shows it and the setup button is hidden.
    EXPECT_FALSE(FormNotificationTestAccess::CostSetupButton(*dialog_)->IsShown());
    EXPECT_DOUBLE_EQ(Record().conditions[0].value, 12.5); // alert rows untouched
}

// A stored cost of 0 is still a cost: the line shows it with 100.00%, and no setup button appears.
TEST_F(AlertDialog, CostOfZeroShowsAHundredPercent) {
    Open("[Stock]\nCode=sh600000\nCost=sh600000,0;\n");
    EXPECT_EQ(FormNotificationTestAccess::CostInfo(*dialog_)->GetLabel(), "0.00 (100.00%)");
    EXPECT_FALSE(FormNotificationTestAccess::CostSetupButton(*dialog_)->IsShown());
}

// No quote is published here, so InitDialog cannot fill the dialog; it shows a message and ends.
TEST_F(AlertDialog, WithoutAQuoteTellsAndEnds) {
    UseSettings(kPriceAbove);
    const std::string before = home_.Read("Tickora.ini");
    ModalAnswers answers({ModalAnswers::Code(wxID_OK)});
    dialog_ = new FormNotification(parent_);
    dialog_->SetStockCode("sh600000"); // the store holds no quote
    // Setting -1 first makes the later check of 0 prove that the dialog ended itself.
    dialog_->SetReturnCode(-1);
    dialog_->InitDialog();
    // Waits up to 3000 ms because the message may come after InitDialog has returned.
    ASSERT_TRUE(WaitFor([&] { return answers.AllAnswered(); }, 3000));
    EXPECT_EQ(answers.GetShown()[0].message, T("有错误发生,暂退出预警设置"));
    EXPECT_EQ(answers.GetShown()[0].title, "Tickora");
    EXPECT_TRUE(answers.GetShown()[0].style & wxICON_INFORMATION);
    EXPECT_EQ(dialog_->GetReturnCode(), 0);
    // Nothing is written when the dialog gives up: the file is unchanged.
    EXPECT_EQ(home_.Read("Tickora.ini"), before);
}
