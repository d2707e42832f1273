// The main window's dialogs for the selected stock (the alert popups after a refresh:
// alert_alarms.cpp).
#include "ui/dialogs/form_cost.h"
#include "ui/dialogs/form_notification.h"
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
