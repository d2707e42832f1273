#include "ui/dialogs/form_add_stock.h"

#include "base/ui_text.h"
#include "market/search_thread.h"
#include "store/settings.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/logic/add_stock_rules.h"
#include "ui/logic/market_settings.h"
#include "ui/logic/ui_texts.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>

FormAddStock::FormAddStock(wxWindow* parent) : FrameAddStock(parent) {
    SetTitle(T("添加股票"));
    m_resultList->InsertColumn(0, T("市场"), wxLIST_FORMAT_CENTRE, 80);
    m_resultList->InsertColumn(1, T(kCodeHeading), wxLIST_FORMAT_CENTRE, 80);
    m_resultList->InsertColumn(2, T(kNameHeading), wxLIST_FORMAT_CENTRE, 150);
    m_resultLabel->SetLabel(T("搜索结果:"));
    m_searchBox->SetDescriptiveText(T("请输入代码或拼音,按回车键搜索"));
    m_errorLabel->SetLabel(wxEmptyString);
    m_addSelectedButton->Disable();
    m_codeText->Bind(wxEVT_TEXT, &FormAddStock::OnCodeTextChanged, this);
    m_codeText->Bind(wxEVT_TEXT_ENTER, &FormAddStock::OnManualAddClick, this);
    m_codeText->allowDecimal = false;
    m_codeText->SetMaxLength(6);
    Bind(EVT_SEARCH_DONE, &FormAddStock::OnSearchDone, this);
}

FormAddStock::~FormAddStock() {
    // A search still out must not post to a dialog that is gone.
    DetachSearchOwner(this);
    m_codeText->Unbind(wxEVT_TEXT, &FormAddStock::OnCodeTextChanged, this);
    m_codeText->Unbind(wxEVT_TEXT_ENTER, &FormAddStock::OnManualAddClick, this);
}

void FormAddStock::OnPageChanged(wxBookCtrlEvent& event) {
    if (event.GetSelection() == 1)
        m_codeText->SetFocus();
    event.Skip();
}

void FormAddStock::OnSearch(wxCommandEvent&) {
    const wxString key = m_searchBox->GetValue();
    if (key.empty())
        return;
    // A newer search supersedes any search still out: its answer will be dropped.
    const int serial = ++searchSerial_;
    if (!StartSearch(this, serial, key, NetworkOptionsOf(Settings::Instance()))) {
        SetSearching(false);
        ShowUnexpectedError();
        return;
    }
    SetSearching(true);
}

void FormAddStock::OnSearchDone(wxThreadEvent& event) {
    const SearchOutcome outcome = event.GetPayload<SearchOutcome>();
    if (outcome.serial != searchSerial_)
        return;
    SetSearching(false);
    if (outcome.unexpected) {
        ShowUnexpectedError();
        return;
    }
    try {
        ShowSearchOutcome(outcome);
    } catch (...) {
        ShowUnexpectedError();
    }
}

void FormAddStock::ShowSearchOutcome(const SearchOutcome& outcome) {
    m_resultLabel->SetLabel(SearchOutcomeText(outcome.stocks.size(), outcome.error));
    m_resultList->DeleteAllItems();
    m_addSelectedButton->Disable();
    for (const StockQuote& stock : outcome.stocks) {
        const SearchResultRow row = ResultRowOf(stock);
        const long at = m_resultList->InsertItem(m_resultList->GetItemCount(), row.market);
        m_resultList->SetItem(at, 1, row.digits);
        m_resultList->SetItem(at, 2, row.name);
    }
    m_searchPage->Layout();
}

void FormAddStock::SetSearching(bool searching) {
    searching_ = searching;
    SetCursor(searching ? wxCursor(wxCURSOR_WAIT) : wxNullCursor);
    m_resultList->SetCursor(searching ? wxCursor(wxCURSOR_WAIT) : wxNullCursor);
}

void FormAddStock::OnResultSelected(wxListEvent& event) {
    m_addSelectedButton->Enable();
    event.Skip();
}

void FormAddStock::OnResultDeselected(wxListEvent& event) {
    if (m_resultList->GetSelectedItemCount() == 0)
        m_addSelectedButton->Disable();
    event.Skip();
}

void FormAddStock::OnAddSelectedClick(wxCommandEvent&) {
    if (m_resultList->GetSelectedItemCount() == 0) {
        wxMessageBox(T("请选择您要添加的股票"), wxMessageBoxCaptionStr, wxOK, nullptr);
        return;
    }
    try {
        std::vector<StockCode> codes;
        for (long row = m_resultList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
             row = m_resultList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            codes.push_back(
                StockCodeOfRow(m_resultList->GetItemText(row, 0), m_resultList->GetItemText(row, 1)));
        const bool added = Settings::Instance().AddStocks(codes);
        Finish(added ? 1 : 0);
    } catch (...) {
        ShowUnexpectedError();
    }
}

void FormAddStock::OnManualAddClick(wxCommandEvent&) {
    const wxString code = m_codeText->GetValue();
    const wxString error = ManualCodeError(code);
    if (!error.empty()) {
        m_errorLabel->SetLabel(error);
        m_manualPage->Layout();
        return;
    }
    const bool added =
        Settings::Instance().AddStocks({ManualStockCode(code, m_marketChoice->GetSelection())});
    Finish(added ? 1 : 0);
}

void FormAddStock::OnCodeTextChanged(wxCommandEvent& event) {
    m_marketChoice->SetSelection(MarketChoiceFor(m_codeText->GetValue()));
    event.Skip();
}

void FormAddStock::OnCancelClick(wxCommandEvent&) {
    Finish(0);
}

void FormAddStock::ShowUnexpectedError() {
    wxMessageBox(T("有错误发生"), "Tickora", wxOK | wxICON_INFORMATION, this);
}
