#include "ui/dialogs/frame_cost.h"

#include "base/ui_text.h"
#include "ui/dialogs/number_text_ctrl.h"
#include "ui/dialogs/stock_info_group.h"
#include "ui/logic/ui_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

FrameCost::FrameCost(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : FrameDialog(parent, id, title, pos, size, style) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_stockInfo = new StockInfoGroup(this);
    sizer->Add(m_stockInfo, 0, wxEXPAND);

    auto* costPanel = new wxPanel(this, wxID_ANY);
    auto* costGroup = new wxStaticBoxSizer(wxHORIZONTAL, costPanel, T("成本"));
    wxStaticBox* box = costGroup->GetStaticBox();
    // Cost over shares held, the bought-today box beside the shares.
    auto* grid = new wxFlexGridSizer(2, 3, 0, 0);
    grid->Add(new wxStaticText(box, wxID_ANY, T("设置买入成本: ")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
              kPadding);
    m_costText = new NumberTextCtrl(box, wxSize(100, -1));
    grid->Add(m_costText, 0, wxALL, kPadding);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(box, wxID_ANY, T("持有股数: ")), 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    m_sharesText = new NumberTextCtrl(box, wxSize(100, -1));
    m_sharesText->allowDecimal = false;
    grid->Add(m_sharesText, 0, wxALL, kPadding);
    m_boughtTodayCheck = new wxCheckBox(box, wxID_ANY, T("今日买入"));
    grid->Add(m_boughtTodayCheck, 0, wxALL | wxALIGN_CENTER_VERTICAL, kPadding);
    costGroup->Add(grid, 0);
    auto* costSizer = new wxBoxSizer(wxVERTICAL);
    costSizer->Add(costGroup, 1, wxEXPAND);
    costPanel->SetSizer(costSizer);
    sizer->Add(costPanel, 0, wxEXPAND);

    sizer->AddStretchSpacer();
    m_deleteCostButton = new wxButton(this, wxID_ANY, T("删除成本"));
    m_setCostButton = new wxButton(this, wxID_ANY, T("设置成本"));
    m_closeButton = new wxButton(this, wxID_ANY, T(kCloseText));
    sizer->Add(CentredButtonRow({m_deleteCostButton, m_setCostButton, m_closeButton}), 0, wxEXPAND);
    SetSizer(sizer);
    GrowToFit();
    Layout();
    CentreOnParent(wxBOTH);

    Bind(wxEVT_INIT_DIALOG, &FrameCost::OnInitDialog, this);
    m_deleteCostButton->Bind(wxEVT_BUTTON, &FrameCost::OnDeleteCostClick, this);
    m_setCostButton->Bind(wxEVT_BUTTON, &FrameCost::OnSetCostClick, this);
    m_closeButton->Bind(wxEVT_BUTTON, &FrameCost::OnCloseClick, this);
}
