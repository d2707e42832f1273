#include "ui/dialogs/form_cost.h"

#include "base/ui_text.h"
#include "market/quote_store.h"
#include "store/settings.h"
#include "ui/common/app_events.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/quote_lookup.h"

#include <wx/button.h>
#include <wx/msgdlg.h>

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
    const wxString cost = Settings::Instance().GetCost(code_);
    m_costText->ChangeValue(cost);
    m_deleteCostButton->Enable(!cost.empty());
    m_costText->SetFocus();
}

void FormCost::OnSetCostClick(wxCommandEvent&) {
    const wxString cost = m_costText->GetValue();
    // Only a plain number is stored: a separator of the record would add costs nobody set.
    if (cost.Contains("E") || cost.Contains("e") || !Settings::Instance().SetCost(code_, cost)) {
        wxMessageBox(T("成本不正确"), "Tickora", wxOK | wxICON_ERROR, this);
        return;
    }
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
