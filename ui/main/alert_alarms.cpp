#include "ui/main/alert_alarms.h"

#include "store/settings.h"
#include "ui/dialogs/form_notification_alarm.h"
#include "ui/logic/alert_evaluation.h"

namespace {

void RaiseAlarm(wxWindow* parent, const StockQuote& quote, const AlertCondition& condition,
                const wxString& text) {
    Settings::Instance().RemoveAlertType(quote.code, condition.type);
    auto* popup = new FormNotificationAlarm(parent);
    popup->SetAlarm(quote.code, condition, text);
    popup->Show();
}

} // namespace

void RaiseDueAlarms(wxWindow* parent, const StockQuote& quote) {
    Settings& settings = Settings::Instance();
    if (!settings.GetEnableAlarm())
        return;
    const AlertRecord record = settings.GetAlertRecord(quote.code);
    if (record.code.empty())
        return;
    // Every condition of the record as read here is tested, even after an earlier one fired.
    for (const FiredAlert& fired :
         EvaluateAlerts(quote, record, settings.GetCost(quote.code), wxDateTime::Now(), true))
        RaiseAlarm(parent, quote, fired.condition, fired.text);
}
