#include "ui/dialogs/form_cost.h"

#include "base/ui_text.h"
#include "market/quote_store.h"
#include "store/settings.h"
#include "ui/common/app_events.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/holdings.h"
#include "ui/logic/quote_lookup.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>

#include <ctime>

namespace {

bool HasCostAlerts(const AlertRecord& record) {
    if (record.code.empty())
        return false;
    for (const AlertCondition& c : record.conditions)
        if (c.type == ProfitAbove || c.type == LossAbove)
            return true;
    return false;
}

} // namespace

FormCost::FormCost(wxWindow* parent, const StockCode& code) : FrameCost(parent), code_(code) {}

void FormCost::OnInitDialog(wxInitDialogEvent&) {
    const auto quote = FindQuote(QuoteStore::Instance().GetQuotes(), code_);
    if (!quote) {
        FinishSoon();
        return;
    }
    m_stockInfo->Fill(*quote);
    Settings& settings = Settings::Instance();
    const wxString cost = settings.GetCost(code_);
    m_costText->ChangeValue(cost);
    const long long shares = settings.GetShares(code_);
    m_sharesText->ChangeValue(shares > 0 ? SharesText(shares) : wxString());
    m_boughtTodayCheck->SetValue(IsBoughtToday(settings.GetBoughtOn(code_), *quote, std::time(nullptr)));
    m_deleteCostButton->Enable(!cost.empty() || shares > 0);
    m_costText->SetFocus();
}

void FormCost::OnSetCostClick(wxCommandEvent&) {
    Settings& settings = Settings::Instance();
    const wxString cost = m_costText->GetValue();
    // Only a plain number is stored: a separator of the record would add costs nobody set.
    if (cost.Contains("E") || cost.Contains("e") || (!cost.empty() && !IsCostText(cost))) {
        wxMessageBox(T("成本不正确"), "Tickora", wxOK | wxICON_ERROR, this);
        return;
    }
    // Whole shares only (the field takes digits alone); an empty field holds none.
    const auto shares = ParseShareCount(m_sharesText->GetValue());
    if (!shares) {
        wxMessageBox(T("股数不正确"), "Tickora", wxOK | wxICON_ERROR, this);
        return;
    }
    settings.SetCost(code_, cost);
    // A buy date means something only beside shares. It is the session of the quote shown, so
    // that the list reads it back as bought today for as long as it shows that session.
    const bool boughtToday = *shares > 0 && m_boughtTodayCheck->GetValue();
    const auto quote = FindQuote(QuoteStore::Instance().GetQuotes(), code_);
    const StockQuote shown = quote ? *quote : StockQuote();
    settings.SetHolding(code_, *shares,
                        boughtToday ? BoughtTodayText(shown, std::time(nullptr)) : wxString());
    PostCostChanged();
    Finish(wxID_OK);
}

void FormCost::OnDeleteCostClick(wxCommandEvent&) {
    Settings& settings = Settings::Instance();
    if (HasCostAlerts(settings.GetAlertRecord(code_))) {
        const int answer = wxMessageBox(T("您为成本设置了预警，请确认是否一同删除基于成本的预警。\n\n"
                                          "选择[是]一同删除，选择[否]只删除成本，选择[取消]保留成本和预警."),
                                        "Tickora", wxYES_NO | wxCANCEL, this);
        if (answer == wxCANCEL)
            return;
        if (answer == wxYES) {
            settings.RemoveAlertType(code_, ProfitAbove);
            settings.RemoveAlertType(code_, LossAbove);
        }
    }
    settings.SetCost(code_, wxString());
    settings.SetHolding(code_, 0, wxString());
    PostCostChanged();
    Finish(wxID_OK);
}

void FormCost::OnCloseClick(wxCommandEvent&) {
    Finish(wxID_CANCEL);
}

void FormCost::PostCostChanged() {
    if (wxWindow* parent = GetParent())
        wxQueueEvent(parent->GetEventHandler(), new wxCommandEvent(EVT_COST_CHANGED, 1));
}
