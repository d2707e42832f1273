// Alerts evaluated after each refresh of the main window, and the popups they open.
#include "base/ui_text.h"
#include "form_notification_alarm_test_access.h"
#include "main_window_fixture.h"
#include "stock_info_group_test_access.h"
#include "ui/dialogs/form_notification_alarm.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/alarm_until.h"
#include "ui/main/alert_alarms.h"
#include "window_placer_test_access.h"

#include <wx/display.h>
#include <wx/frame.h>

namespace {

// sh600000 (about 7.5 yuan in the simulator) with a price condition that always holds.
const char kOneAlert[] =
    "[Stock]\nCode=sh600000,sz000001\n"
    "Notification=sh600000:1,0.010,20151214093000;-sz000001:1,99999.000,20151214093000;-\n";

// The alert popups open now (one being deleted no longer counts).
std::vector<FormNotificationAlarm*> Popups() {
    std::vector<FormNotificationAlarm*> popups;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<FormNotificationAlarm*>(w); p && !p->IsBeingDeleted())
            popups.push_back(p);
    return popups;
}

class AlarmPopup : public MainWindow {
protected:
    void Click(wxButton* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    static AlertRecord Record(const char* code) { return Settings::Instance().GetAlertRecord(code); }
};

} // namespace

// Opens a watch list of two stocks where only sh600000's condition holds, then checks three
// things: the fired condition leaves settings and the file, the popup's contents, and the popup's
// final place.
TEST_F(AlarmPopup, FiringRemovesTheConditionAndOpensAPopupAtTheLowerRight) {
    Open(kOneAlert);
    ASSERT_TRUE(WaitForRows(2));
    // Exactly one popup is expected because sz000001's threshold of 99999 is never reached at the
    // simulated price.
    ASSERT_TRUE(WaitFor([] { return Popups().size() == 1; }));
    // Gives queued events time to run, so a second popup or a late settings write would show up in
    // the checks below.
    Pump(200);
    EXPECT_TRUE(Record("sh600000").code.empty()); // its only condition fired
    // The file keeps sz000001's entry alone: the condition that fired is removed from the stored
    // Notification line as well as from the in-memory record.
    EXPECT_NE(home_.Read("Tickora.ini").find("Notification=sz000001:1,99999.000,20151214093000;-\n"),
              std::string::npos);

    FormNotificationAlarm* popup = Popups()[0];
    EXPECT_EQ(popup->GetTitle(), T("预警触发"));
    EXPECT_TRUE(popup->HasFlag(wxSTAY_ON_TOP));
    EXPECT_FALSE(popup->IsModal());
    ASSERT_FALSE(popup->GetIcons().IsEmpty());
    EXPECT_EQ(popup->GetIcons().GetIconByIndex(0).GetWidth(), 16); // the bell
    EXPECT_EQ(StockInfoGroupTestAccess::Title(*FormNotificationAlarmTestAccess::StockInfo(*popup)),
              T("浦发银行"));
    EXPECT_EQ(FormNotificationAlarmTestAccess::ConditionText(*popup)->GetLabel(), T("股价超过0.010元"));
    EXPECT_EQ(FormNotificationAlarmTestAccess::ConditionText(*popup)->GetForegroundColour(), *wxRED);
    wxDateTime shown;
    EXPECT_TRUE(shown.ParseFormat(FormNotificationAlarmTestAccess::TriggerTime(*popup)->GetLabel(),
                                  "%Y-%m-%d %H:%M:%S"));
    // The trigger time is taken from the label and must lie within 30 seconds of now in either
    // direction, which leaves room for a slow run.
    EXPECT_LE(std::abs((wxDateTime::Now() - shown).GetSeconds().ToLong()), 30);
    // The minutes box starts at 5 with a range of 0 to 40000; the remind-later tests below use 0
    // and the default 5.
    EXPECT_EQ(FormNotificationAlarmTestAccess::Minutes(*popup)->GetValue(), 5);
    EXPECT_EQ(FormNotificationAlarmTestAccess::Minutes(*popup)->GetMin(), 0);
    EXPECT_EQ(FormNotificationAlarmTestAccess::Minutes(*popup)->GetMax(), 40000);
    const wxRect screen = wxDisplay().GetGeometry();
    const wxSize size = popup->GetSize();
    // The position is read only after the placer has settled, because placement can still move the
    // window before then.
    ASSERT_TRUE(WaitFor([&] { return FormNotificationAlarmTestAccess::Placer(*popup).HasSettled(); }));
    // The expected corner is the display's full geometry minus the popup size. For example, a
    // 1920x1080 screen and a 300x200 popup give (1620, 880).
    EXPECT_EQ(popup->GetPosition(), wxPoint(screen.width - size.x, screen.height - size.y));
    EXPECT_EQ(WindowPlacerTestAccess::SettledRect(FormNotificationAlarmTestAccess::Placer(*popup)),
              popup->GetRect());
}

// A single stock with two conditions, type 1 and type 3, that both hold at the simulated price
// yields one popup for each condition.
TEST_F(AlarmPopup, TwoFiringsGiveTwoPopupsAtTheSamePlace) {
    Open("[Stock]\nCode=sh600000\nNotification=sh600000:1,0.010,20151214093000;3,99999.000,20151214093000;-"
         "\n");
    ASSERT_TRUE(WaitForRows(1));
    ASSERT_TRUE(WaitFor([] { return Popups().size() == 2; }));
    Pump(200);
    const auto popups = Popups();
    ASSERT_TRUE(WaitFor([&] {
        return FormNotificationAlarmTestAccess::Placer(*popups[0]).HasSettled() &&
               FormNotificationAlarmTestAccess::Placer(*popups[1]).HasSettled();
    }));
    // Both popups land on the same corner; the second is not offset from the first.
    EXPECT_EQ(popups[0]->GetPosition(), popups[1]->GetPosition());
    // The labels are compared as a set because Popups() follows wxTopLevelWindows order, not the
    // order in which the conditions fired.
    std::set<wxString> texts{FormNotificationAlarmTestAccess::ConditionText(*popups[0])->GetLabel(),
                             FormNotificationAlarmTestAccess::ConditionText(*popups[1])->GetLabel()};
    EXPECT_EQ(texts, (std::set<wxString>{T("股价超过0.010元"), T("股价低于99999.000元")}));
    // Once both conditions have fired, the stock has no record left.
    EXPECT_TRUE(Record("sh600000").code.empty());
}

TEST_F(AlarmPopup, RemindAfterZeroMinutesFiresAgainAtTheNextRefresh) {
    Open(kOneAlert);
    ASSERT_TRUE(WaitFor([] { return Popups().size() == 1; }));
    FormNotificationAlarm* popup = Popups()[0];
    // With zero minutes the stored until time is the click time itself, so the condition is due
    // again at once.
    FormNotificationAlarmTestAccess::Minutes(*popup)->SetValue(0);
    const wxDateTime before = wxDateTime::Now();
    Click(FormNotificationAlarmTestAccess::RemindLaterButton(*popup));
    const AlertRecord record = Record("sh600000");
    ASSERT_EQ(record.conditions.size(), 1u);
    EXPECT_EQ(record.conditions[0].type, PriceAbove);
    EXPECT_DOUBLE_EQ(record.conditions[0].value, 0.01);
    // The until time is only bounded by the clock readings taken before and after the click, so
    // the test does not depend on the exact instant of the click.
    EXPECT_GE(record.conditions[0].until, before);
    EXPECT_LE(record.conditions[0].until, wxDateTime::Now());
    EXPECT_TRUE(WaitFor([] { return Popups().empty(); })); // closed popups are destroyed

    // The condition was written back with an until time already past, so this forced refresh
    // re-evaluates it and opens a new popup.
    RefreshNow();
    EXPECT_TRUE(WaitFor([] { return Popups().size() == 1; }));
}

TEST_F(AlarmPopup, RemindLaterAndNotTodayStoreTheirUntilTimes) {
    Open(kOneAlert);
    ASSERT_TRUE(WaitFor([] { return Popups().size() == 1; }));
    const wxDateTime before = wxDateTime::Now();
    Click(FormNotificationAlarmTestAccess::RemindLaterButton(*Popups()[0])); // the default 5 minutes
    AlertRecord record = Record("sh600000");
    ASSERT_EQ(record.conditions.size(), 1u);
    // Both bounds come from RemindLaterUntil itself, applied to the times before and after the
    // click; this checks the stored value without restating the rule.
    EXPECT_GE(record.conditions[0].until, RemindLaterUntil(before, 5));
    EXPECT_LE(record.conditions[0].until, RemindLaterUntil(wxDateTime::Now(), 5));
    ASSERT_TRUE(WaitFor([] { return Popups().empty(); }));

    // Not due for five minutes: the next refresh fires nothing.
    RefreshNow();
    // Checked right after the refresh with no wait, on the assumption that RefreshNow has already
    // let any popup appear.
    EXPECT_TRUE(Popups().empty());

    // A popup of its own for "今天不再提醒".
    Settings::Instance().RemoveAlertType("sh600000", 0);
    // The popup is built by hand with the main frame as parent; SetAlarm gives it the stock, the
    // condition with an unset until time, and the label to show.
    auto* popup = new FormNotificationAlarm(frame_);
    popup->SetAlarm("sh600000", AlertCondition{PriceAbove, 0.01, wxDateTime()}, T("股价超过0.010元"));
    popup->Show();
    Click(FormNotificationAlarmTestAccess::NotTodayButton(*popup));
    record = Record("sh600000");
    ASSERT_EQ(record.conditions.size(), 1u);
    // This is an exact comparison, unlike the bounds used for remind-later.
    EXPECT_EQ(record.conditions[0].until, NotTodayUntil(wxDateTime::Now()));
    EXPECT_EQ(record.conditions[0].until.Format("%H:%M:%S"), "00:00:01");
    EXPECT_TRUE(WaitFor([] { return Popups().empty(); }));
}

// Of the two popups, one is dismissed with its button and the other closed as by the close box;
// neither puts its condition back.
TEST_F(AlarmPopup, DismissAndTheCloseBoxStoreNothing) {
    Open("[Stock]\nCode=sh600000\nNotification=sh600000:1,0.010,20151214093000;3,99999.000,20151214093000;-"
         "\n");
    ASSERT_TRUE(WaitFor([] { return Popups().size() == 2; }));
    Click(FormNotificationAlarmTestAccess::DismissButton(*Popups()[0]));
    Popups()[1]->Close(); // as the close box does
    EXPECT_TRUE(WaitFor([] { return Popups().empty(); }));
    EXPECT_TRUE(Record("sh600000").code.empty());
    // With both conditions fired and none stored again, the Notification line is written with an
    // empty value.
    EXPECT_NE(home_.Read("Tickora.ini").find("Notification=\n"), std::string::npos);
}

TEST_F(AlarmPopup, NothingFiresWithAlarmsOff) {
    Open(std::string(kOneAlert) + "[Preference]\nEnableAlarm=0\n");
    ASSERT_TRUE(WaitForRows(2));
    // Waiting until no refresh thread is running means the quotes were fully handled; the pump
    // then lets any alert evaluation that would follow run before the check.
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(300);
    EXPECT_TRUE(Popups().empty());
    // With alarms off, the condition is never evaluated, so it stays in the record.
    EXPECT_EQ(Record("sh600000").conditions.size(), 1u);
}

TEST_F(AlarmPopup, WithoutAQuoteThePopupClosesAtOnce) {
    Open(kOneAlert);
    ASSERT_TRUE(WaitFor([] { return Popups().size() == 1; }));
    // The popup opened by the refresh is closed first, so the wait below concerns only the
    // hand-made one.
    Popups()[0]->Close();
    ASSERT_TRUE(WaitFor([] { return Popups().empty(); }));
    auto* popup = new FormNotificationAlarm(frame_);
    // sh688981 is not in the watch list, so there is no quote for it.
    popup->SetAlarm("sh688981", AlertCondition{PriceAbove, 1, wxDateTime()}, T("股价超过1.000元"));
    popup->Show();
    EXPECT_TRUE(WaitFor([] { return Popups().empty(); }));
    // Closing because no quote is available stores no record for the stock.
    EXPECT_TRUE(Record("sh688981").code.empty());
}

namespace {

// Alarms raised straight from a quote over a bare frame, without the main window or a refresh.
class DueAlarms : public ::testing::Test {
protected:
    // SetExitOnFrameDelete(false) stops destroying the parent frame from ending the app's loop,
    // and destroying QuoteStore clears quotes left by earlier tests.
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        QuoteStore::Destroy();
        parent_ = new wxFrame(nullptr, wxID_ANY, "parent");
    }
    // The parent is destroyed and the pump lets deferred deletions run before the singletons are
    // reset, so each test starts with empty stores.
    void TearDown() override {
        parent_->Destroy();
        Pump(50);
        QuoteStore::Destroy();
        Settings::Destroy();
    }
    TempHome home_;
    wxFrame* parent_ = nullptr;
};

} // namespace

TEST_F(DueAlarms, OnlyAConditionThatHoldsWithAlarmsOnOpensAPopupAndLeavesTheRecord) {
    struct Case {
        const char* what;
        const char* preference;
        const char* code;
        double price;
        size_t popups;
        size_t conditionsLeft; // of the quote's stock
    };
    const Case cases[] = {
        {"alarms off", "[Preference]\nEnableAlarm=0\n", "sh600000", 7.5, 0, 1},
        {"condition does not hold", "", "sz000001", 9, 0, 1},
        {"no alert for the stock", "", "sh601318", 50, 0, 0},
        {"condition holds", "", "sh600000", 7.5, 1, 0},
    };
    // Each case rewrites the file and installs a fresh Settings, so a condition removed by an
    // earlier case is present again.
    for (const Case& c : cases) {
        home_.Write("Tickora.ini", std::string(kOneAlert) + c.preference);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        StockQuote quote;
        quote.code = c.code;
        quote.name = c.code;
        // The quote's name is its code, and its previous close equals its price.
        quote.price = quote.prevClose = c.price;
        QuoteStore::Instance().Publish({quote}, wxString()); // a popup without its quote closes
        // The alarms are raised directly from one quote with the bare frame as parent; no main
        // window refresh is involved.
        RaiseDueAlarms(parent_, quote);
        const std::vector<FormNotificationAlarm*> popups = Popups();
        EXPECT_EQ(popups.size(), c.popups) << c.what;
        for (FormNotificationAlarm* popup : popups) {
            EXPECT_EQ(popup->GetParent(), parent_) << c.what;
            // The popups are destroyed here so they do not count toward the next case; the wait
            // below covers their deferred deletion.
            popup->Destroy();
        }
        // The alarms-off and condition-does-not-hold cases keep their one condition. A stock
        // without alerts has zero conditions. A fired condition leaves zero.
        EXPECT_EQ(Settings::Instance().GetAlertRecord(c.code).conditions.size(), c.conditionsLeft) << c.what;
        ASSERT_TRUE(WaitFor([] { return Popups().empty(); }));
    }
}
