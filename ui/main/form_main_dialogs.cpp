// The main window's dialogs for the selected stock, and the alert popups after a refresh.
#include "store/settings.h"
#include "ui/dialogs/form_cost.h"
#include "ui/dialogs/form_notification.h"
#include "ui/dialogs/form_notification_alarm.h"
#include "ui/logic/alert_evaluation.h"
#include "ui/main/form_main.h"

void FormMain::SetCostCommand() {
    const long row = SelectedRow();
    if (row < 0)
        return;
    // The dialog announces a stored change itself with EVT_COST_CHANGED.
    FormCost dialog(this, m_quoteList->GetItemText(row, 0));
    dialog.ShowModal();
}

void FormMain::SetAlertsCommand() {
    const long row = SelectedRow();
    if (row < 0)
        return;
    FormNotification dialog(this);
    dialog.SetStockCode(m_quoteList->GetItemText(row, 0));
    dialog.ShowModal();
}

void FormMain::EvaluateAlerts(const StockQuote& quote) {
    Settings& settings = Settings::Instance();
    if (!settings.GetEnableAlarm())
        return;
    const AlertRecord record = settings.GetAlertRecord(quote.code);
    if (record.code.empty())
        return;
    // Every condition of the record as read here is tested, even after an earlier one fired.
    for (const FiredAlert& fired :
         ::EvaluateAlerts(quote, record, settings.GetCost(quote.code), wxDateTime::Now(), true))
        RaiseAlarm(quote, fired.condition, fired.text);
}

void FormMain::RaiseAlarm(const StockQuote& quote, const AlertCondition& condition, const wxString& text) {
    Settings::Instance().RemoveAlertType(quote.code, condition.type);
    auto* popup = new FormNotificationAlarm(this);
    popup->SetAlarm(quote.code, condition, text);
    popup->Show();
}
