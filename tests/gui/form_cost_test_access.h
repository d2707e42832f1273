#pragma once

#include "ui/dialogs/form_cost.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"

#include <wx/button.h>
#include <wx/checkbox.h>

// The cost dialog's controls that the tests look at (FormCost befriends this type).
struct FormCostTestAccess {
    static StockInfoGroup* StockInfo(const FormCost& d) { return d.m_stockInfo; }
    static NumberTextCtrl* CostText(const FormCost& d) { return d.m_costText; }
    static NumberTextCtrl* SharesText(const FormCost& d) { return d.m_sharesText; }
    static wxCheckBox* BoughtTodayCheck(const FormCost& d) { return d.m_boughtTodayCheck; }
    static wxButton* DeleteCostButton(const FormCost& d) { return d.m_deleteCostButton; }
    static wxButton* SetCostButton(const FormCost& d) { return d.m_setCostButton; }
    static wxButton* CloseButton(const FormCost& d) { return d.m_closeButton; }
};
