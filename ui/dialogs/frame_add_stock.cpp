#include "ui/dialogs/frame_add_stock.h"

#include "base/ui_text.h"
#include "platform/text_entry.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/logic/ui_texts.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

FrameAddStock::FrameAddStock(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : FrameDialog(parent, id, title, pos, size, style) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_notebook = new wxNotebook(this, wxID_ANY);

    // ---- 搜索添加 ----
    m_searchPage = new wxPanel(m_notebook, wxID_ANY);
    auto* searchSizer = new wxBoxSizer(wxVERTICAL);
    m_searchBox = new wxSearchCtrl(m_searchPage, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_PROCESS_ENTER);
    m_searchBox->ShowSearchButton(true);
    m_searchBox->ShowCancelButton(false);
    MakeMagnifierSearch(m_searchBox);
    searchSizer->Add(m_searchBox, 0, wxALL | wxEXPAND, kPadding);
    m_resultLabel = new wxStaticText(m_searchPage, wxID_ANY, "Search Result");
    searchSizer->Add(m_resultLabel, 0, wxLEFT | wxRIGHT | wxEXPAND, kPadding);
    m_resultList = new wxListCtrl(m_searchPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    // The list fills what the dialog's size leaves it; its own best size (every column and a
    // screenful of rows on Windows) would make the dialog half as wide again.
    m_resultList->SetMinSize(wxSize(200, 80));
    searchSizer->Add(m_resultList, 1, wxALL | wxEXPAND, kPadding);
    m_addSelectedButton = new wxButton(m_searchPage, wxID_ANY, T(kOkText));
    m_searchCancelButton = new wxButton(m_searchPage, wxID_ANY, T(kCancelText));
    searchSizer->Add(CentredButtonRow({m_addSelectedButton, m_searchCancelButton}), 0, wxEXPAND);
    m_searchPage->SetSizer(searchSizer);
    m_notebook->AddPage(m_searchPage, T("搜索添加"), true);

    // ---- 手动添加 ----
    m_manualPage = new wxPanel(m_notebook, wxID_ANY);
    auto* manualSizer = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, m_manualPage, T("输入代码"));
    group->SetMinSize(wxSize(-1, 100));
    wxStaticBox* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->Add(new wxStaticText(box, wxID_ANY, T("股票代码:")), 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    m_codeText = new NumberTextCtrl(box, wxSize(120, -1), wxTE_PROCESS_ENTER);
    grid->Add(m_codeText, 0, wxALL, kPadding);
    grid->Add(new wxStaticText(box, wxID_ANY, T("所属市场")), 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    const wxString markets[] = {T("上海证券交易所"), T("深证证券交易所")};
    m_marketChoice = new wxChoice(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, markets);
    // 120 pixels wide, or wider where the theme needs more to show a whole exchange name.
    m_marketChoice->SetMinSize(wxSize(std::max(120, m_marketChoice->GetBestSize().x), -1));
    m_marketChoice->SetSelection(0);
    grid->Add(m_marketChoice, 0, wxALL, kPadding);
    group->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    manualSizer->Add(group, 0, wxALL | wxEXPAND, kPadding);
    m_errorLabel = new wxStaticText(m_manualPage, wxID_ANY, "Error Message");
    m_errorLabel->SetForegroundColour(wxColour(255, 0, 0));
    manualSizer->Add(m_errorLabel, 0, wxLEFT | wxRIGHT | wxEXPAND, 2 * kPadding);
    manualSizer->AddStretchSpacer();
    m_manualAddButton = new wxButton(m_manualPage, wxID_ANY, T(kOkText));
    m_manualCancelButton = new wxButton(m_manualPage, wxID_ANY, T(kCancelText));
    manualSizer->Add(CentredButtonRow({m_manualAddButton, m_manualCancelButton}), 0, wxEXPAND);
    m_manualPage->SetSizer(manualSizer);
    m_notebook->AddPage(m_manualPage, T("手动添加"), false);

    sizer->Add(m_notebook, 1, wxEXPAND);
    SetSizer(sizer);
    GrowToFit();
    Layout();
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);

    Bind(wxEVT_CLOSE_WINDOW, &FrameAddStock::OnClose, this);
    m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &FrameAddStock::OnPageChanged, this);
    m_searchBox->Bind(wxEVT_SEARCH, &FrameAddStock::OnSearch, this);
    m_resultList->Bind(wxEVT_LIST_ITEM_DESELECTED, &FrameAddStock::OnResultDeselected, this);
    m_resultList->Bind(wxEVT_LIST_ITEM_SELECTED, &FrameAddStock::OnResultSelected, this);
    m_addSelectedButton->Bind(wxEVT_BUTTON, &FrameAddStock::OnAddSelectedClick, this);
    m_searchCancelButton->Bind(wxEVT_BUTTON, &FrameAddStock::OnCancelClick, this);
    m_manualAddButton->Bind(wxEVT_BUTTON, &FrameAddStock::OnManualAddClick, this);
    m_manualCancelButton->Bind(wxEVT_BUTTON, &FrameAddStock::OnCancelClick, this);
}
