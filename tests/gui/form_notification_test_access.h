#pragma once

#include "ui/dialogs/form_notification.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

// The alert settings dialog's controls that the tests look at (FormNotification befriends this
// type). A condition's row is found by its type, 1 (股价超过) to 7 (损失超过).
struct FormNotificationTestAccess {
    static StockInfoGroup* StockInfo(const FormNotification& d) { return d.m_stockInfo; }
    static wxNotebook* Notebook(const FormNotification& d) { return d.m_notebook; }
    static wxCheckBox* Check(const FormNotification& d, int type) { return d.m_checks[type - 1]; }
    static NumberTextCtrl* Value(const FormNotification& d, int type) { return d.m_values[type - 1]; }
    static wxStaticText* CostInfo(const FormNotification& d) { return d.m_costInfo; }
    static wxButton* CostSetupButton(const FormNotification& d) { return d.m_costSetupButton; }
    static wxButton* ApplyButton(const FormNotification& d) { return d.m_applyButton; }
    static wxButton* OkButton(const FormNotification& d) { return d.m_okButton; }
    static wxButton* CancelButton(const FormNotification& d) { return d.m_cancelButton; }
};
