#include "ui/dialogs/form_notification.h"

#include "base/quote_format.h"
#include "base/ui_text.h"
#include "market/quote_store.h"
#include "store/settings.h"
#include "ui/common/price_colour.h"
#include "ui/dialogs/form_cost.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/alert_settings_rules.h"
#include "ui/logic/quote_lookup.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

FormNotification::FormNotification(wxWindow* parent) : FrameNotification(parent) {}

void FormNotification::OnInitDialog(wxInitDialogEvent&) {
    held_ = Settings::Instance().GetAlertRecord(code_);
    if (held_.code == code_) {
        const AlertRows rows = RowsOfRecord(held_);
        for (int i = 0; i < kRows; ++i) {
            m_checks[i]->SetValue(rows[i].ticked);
            if (rows[i].ticked)
                m_values[i]->ChangeValue(rows[i].text);
        }
    }
    for (int type = PriceAbove; type <= LossAbove; ++type)
        FollowCheck(type);

    const auto quote = FindQuote(QuoteStore::Instance().GetQuotes(), code_);
    if (!quote) {
        // Told once the dialog is up; the dialog then ends without storing anything.
        CallAfter([this] {
            wxMessageBox(T("有错误发生,暂退出预警设置"), "Tickora", wxOK | wxICON_INFORMATION, this);
            Finish(0);
        });
        return;
    }
    m_stockInfo->Fill(*quote);
    FillCostLine();
}

void FormNotification::FollowCheck(int type) {
    const bool ticked = m_checks[type - 1]->GetValue();
    m_values[type - 1]->Enable(ticked);
    if (ticked)
        m_values[type - 1]->SetFocus();
}

void FormNotification::OnPriceAboveCheck(wxCommandEvent&) {
    FollowCheck(PriceAbove);
}
void FormNotification::OnPriceEqualsCheck(wxCommandEvent&) {
    FollowCheck(PriceEquals);
}
void FormNotification::OnPriceBelowCheck(wxCommandEvent&) {
    FollowCheck(PriceBelow);
}
void FormNotification::OnRiseAboveCheck(wxCommandEvent&) {
    FollowCheck(RiseAbove);
}
void FormNotification::OnFallAboveCheck(wxCommandEvent&) {
    FollowCheck(FallAbove);
}
void FormNotification::OnProfitAboveCheck(wxCommandEvent&) {
    FollowCheck(ProfitAbove);
}
void FormNotification::OnLossAboveCheck(wxCommandEvent&) {
    FollowCheck(LossAbove);
}

void FormNotification::FillCostLine() {
    const auto quote = FindQuote(QuoteStore::Instance().GetQuotes(), code_);
    const double price = quote ? quote->price : 0;
    const wxString cost = Settings::Instance().GetCost(code_);
    m_costInfo->SetLabel(CostLineText(cost, price));
    if (cost.empty()) {
        m_costInfo->SetForegroundColour(*wxLIGHT_GREY);
        m_costSetupButton->Show();
    } else {
        ApplyPriceColour(m_costInfo, ParseNumber(cost), price);
        m_costSetupButton->Hide();
    }
    m_costPage->Layout();
}

void FormNotification::OnCostSetupClick(wxCommandEvent&) {
    FormCost dialog(GetParent(), code_);
    dialog.ShowModal();
    FillCostLine();
}

void FormNotification::OnApplyClick(wxCommandEvent&) {
    AlertRows rows;
    for (int i = 0; i < kRows; ++i)
        rows[i] = {m_checks[i]->GetValue(), m_values[i]->GetValue()};
    const std::vector<AlertCondition> conditions = ConditionsOfRows(rows, held_, wxDateTime::Now());
    Settings& settings = Settings::Instance();
    if (conditions.empty())
        settings.RemoveAlertType(code_, 0);
    else
        settings.SetAlertRecord(AlertRecord{code_, conditions});
}

void FormNotification::OnOkClick(wxCommandEvent& event) {
    OnApplyClick(event);
    Finish(1);
}

void FormNotification::OnCancelClick(wxCommandEvent&) {
    Finish(0);
}
