#include "ui/dialogs/form_notification_alarm.h"

#include "market/quote_store.h"
#include "store/settings.h"
#include "ui/common/price_colour.h"
#include "ui/dialogs/bell_icon.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/alarm_until.h"
#include "ui/logic/quote_lookup.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

FormNotificationAlarm::FormNotificationAlarm(wxWindow* parent) : FrameNotificationAlarm(parent) {}

void FormNotificationAlarm::SetAlarm(const StockCode& code, const AlertCondition& condition,
                                     const wxString& text) {
    code_ = code;
    condition_ = condition;
    text_ = text;
}

void FormNotificationAlarm::OnInitDialog(wxInitDialogEvent&) {
    SetIcon(BellIcon());
    // Lower-right corner of the primary screen's whole area (it may cover a panel); every popup
    // goes to the same place, the newest on top. Placed again after mapping when a window manager
    // put it somewhere else.
    const wxRect screen = wxDisplay().GetGeometry();
    const wxSize size = GetSize();
    placer_.PlaceAt(wxRect(wxPoint(screen.GetRight() + 1 - size.x, screen.GetBottom() + 1 - size.y), size));

    const auto quote = FindQuote(QuoteStore::Instance().GetQuotes(), code_);
    if (!quote) {
        CallAfter([this] { Close(); });
        return;
    }
    m_stockInfo->Fill(*quote);
    m_triggerTime->SetLabel(wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S"));
    m_conditionText->SetLabel(text_);
    m_conditionText->SetForegroundColour(ColourFromSetting(Settings::Instance().GetUpColor()));
    m_minutes->SetValue(5);
    Layout();
}

void FormNotificationAlarm::Rearm(const wxDateTime& until) {
    AlertCondition condition = condition_;
    condition.until = until;
    Settings::Instance().AddAlertCondition(code_, condition);
}

void FormNotificationAlarm::OnDismissClick(wxCommandEvent&) {
    Close();
}

void FormNotificationAlarm::OnNotTodayClick(wxCommandEvent&) {
    Rearm(NotTodayUntil(wxDateTime::Now()));
    Close();
}

void FormNotificationAlarm::OnRemindLaterClick(wxCommandEvent&) {
    Rearm(RemindLaterUntil(wxDateTime::Now(), m_minutes->GetValue()));
    Close();
}

void FormNotificationAlarm::OnClose(wxCloseEvent&) {
    // Nothing refers to a popup once it is shown; a day of alerts must not pile up hidden windows.
    Destroy();
}
